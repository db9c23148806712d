#pragma once
// A game state as the explorer keys it: which of the world's controls are shown, the ten
// progress flags and what the password prompt holds. Everything else stays as the first
// "play" left it, and Game checks that on every capture, so a key restores a state exactly.

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "core/form1.h"
#include "core/locations.h"
#include "core/roles.h"

namespace kvartulin::explorer {

constexpr bool IsLocationPanel(Id id) {
  for (const LocationSpec& l : kLocations)
    if (l.panel == id) return true;
  return false;
}

// The places and the inventory box, whose pictures come and go like the places' ones.
constexpr bool InWorld(Id id) {
  for (Id c = id; c != Id::Form1; c = Spec(c).container)
    if (IsLocationPanel(c) || c == InventoryBox) return true;
  return false;
}

// Backgrounds, labels and boxes of the world never change, so only these kinds are keyed.
constexpr bool Tracked(Id id) {
  const Kind kind = Spec(id).kind;
  return InWorld(id) && (kind == Kind::Picture || kind == Kind::Button || kind == Kind::Panel);
}

inline constexpr std::size_t kTrackedCount = [] {
  std::size_t n = 0;
  for (const ControlSpec& c : kLayout) n += Tracked(c.id) ? 1 : 0;
  return n;
}();

inline constexpr std::array<Id, kTrackedCount> kTracked = [] {
  std::array<Id, kTrackedCount> ids{};
  std::size_t n = 0;
  for (const ControlSpec& c : kLayout)
    if (Tracked(c.id)) ids[n++] = c.id;
  return ids;
}();
static_assert(kTrackedCount <= 64, "the shown controls no longer fit one word of the key");

// What Edit4 holds; the prompt keeps it between visits. The wrong text is shorter than
// any password, so it can never be right.
enum class Typed : std::uint8_t { Empty, Right, Wrong };
inline constexpr std::string_view kWrongPassword = "12345";

struct StateKey {
  std::uint64_t shown = 0;     // bit i: kTracked[i] is visible
  std::uint16_t progress = 0;  // bit i: progress flag i is 1; bits 10-11: Typed
  bool operator==(const StateKey&) const = default;
};

struct StateKeyHash {
  std::size_t operator()(const StateKey& key) const noexcept {
    std::uint64_t h = key.shown ^ (std::uint64_t{key.progress} * 0x9E3779B97F4A7C15ULL);
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ULL;
    h ^= h >> 29;
    return static_cast<std::size_t>(h);
  }
};

class SilentSound : public SoundChannels {
 public:
  void Play(Id) override {}
  void Stop(Id) override {}
};

// One window's state, driven by keys: load a key, run handlers, capture the result.
class Game {
 public:
  // Right after the lock's "Вход" and the first "play".
  Game();

  TForm1& Form() { return form_; }
  const TForm1& Form() const { return form_; }
  const StateKey& Start() const { return start_; }

  void Load(const StateKey& key);
  StateKey Capture();

  // Controls outside the key that changed, flags that left 0 and 1, texts of Edit4 the key
  // cannot hold: while this is empty every key restored its state exactly.
  const std::set<std::string>& Faults() const { return faults_; }

 private:
  SilentSound sound_;
  TForm1 form_;
  std::bitset<kControlCount> tracked_;
  std::bitset<kControlCount> untouched_;  // the start's visibility, tracked bits cleared
  StateKey start_;
  std::set<std::string> faults_;
};

}  // namespace kvartulin::explorer
