#pragma once
// What the picture decoders hand back, with no toolkit in sight.

#include <cstdint>
#include <string>
#include <vector>

namespace kvartulin {

// 24-bit RGB, top row first, rows of exactly width * 3 bytes.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
};

// A value, or why there is none: the decoders report a broken file to their caller rather
// than ending the program.
template <class T>
struct Outcome {
  T value{};
  std::string error;  // empty on success

  explicit operator bool() const { return error.empty(); }
};

}  // namespace kvartulin
