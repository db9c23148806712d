#pragma once
// Why the sound could not be opened at start-up.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kvartulin {

// what() is the media system's own message, ending in a full stop.
class SoundOpenError : public std::runtime_error {
 public:
  enum class Cause : std::uint8_t { Device, File, Module };
  SoundOpenError(Cause cause, std::string message);
  Cause cause() const { return cause_; }
  // The kind of error, in the player's language.
  std::string_view KindName() const;

 private:
  Cause cause_;
};

}  // namespace kvartulin
