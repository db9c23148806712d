// A room's recurring events are each made anew, so that over a long stay no step, key, tick
// or clink comes back exactly as before.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "tools/sounds/loudness.h"
#include "tools/sounds/sound_events.h"

namespace kvartulin::sounds {
namespace {

TEST(SoundEvents, NoTwoAlike) {
  Random random(7);
  const struct {
    const char* what;
    std::function<Buffer()> make;
  } kEvents[] = {
      {"footstep", [&] { return Footstep(random, 0.5); }},
      {"key", [&] { return TypingClick(random); }},
      {"clock's tick", [&] { return ClockTick(random, false); }},
      {"hanger's clink", [&] { return Clink(random, 1100); }},
  };
  for (const auto& event : kEvents) {
    const Buffer first = event.make();
    const Buffer second = event.make();
    float difference = 0;
    for (std::size_t i = 0; i < std::min(first.size(), second.size()); ++i)
      difference = std::max(difference, std::abs(first[i] - second[i]));
    EXPECT_GT(difference, Peak(first) / 20) << event.what;
  }
}

}  // namespace
}  // namespace kvartulin::sounds
