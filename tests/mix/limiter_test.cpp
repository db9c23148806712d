// The mix's limiter against sounds whose right outcome is plain: what stays under the ceiling
// is left alone, a peak is held at it, and the sound around the peak is not flattened or kept
// down.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tools/sounds/limiter.h"

namespace kvartulin::sounds {
namespace {

Buffer Tone(double hz, double amplitude, double seconds) {
  Buffer out(Samples(seconds));
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<float>(amplitude * std::sin(2 * kPi * hz * static_cast<double>(i) / kRate));
  return out;
}

// The gain the limiter left at each sample of a stretch, where the sound is not near zero.
std::pair<double, double> GainRange(const Buffer& before, const Buffer& after, double from, double to) {
  double low = INFINITY, high = 0;
  for (std::size_t i = Samples(from); i < Samples(to); ++i)
    if (std::abs(before[i]) > 0.01F) {
      low = std::min(low, static_cast<double>(after[i] / before[i]));
      high = std::max(high, static_cast<double>(after[i] / before[i]));
    }
  return {low, high};
}

TEST(Limiter, LeavesASoundUnderTheCeilingAlone) {
  Buffer tone = Tone(440, 0.3, 1);
  const Buffer before = tone;
  Limit(tone, 0.5);
  EXPECT_EQ(tone, before);
}

// A footstep's low thump far above the ceiling: held at it by one steady gain, not by following
// the waveform, which would flatten its tops and add harmonics.
TEST(Limiter, TurnsALoudLowToneDownWhole) {
  Buffer tone = Tone(55, 0.8, 1);
  const Buffer before = tone;
  Limit(tone, 0.2);
  EXPECT_LE(*std::max_element(tone.begin(), tone.end()), 0.2F);
  const auto [low, high] = GainRange(before, tone, 0.1, 0.9);
  EXPECT_GT(low, 0.24) << "held down further than the ceiling asks";
  EXPECT_LT(high - low, 0.001) << "the gain follows the waveform";
}

// A click on a quiet room: the click is held at the ceiling, the room before it is untouched
// until just before it, and the room comes back within a tenth of a second after it.
TEST(Limiter, HoldsAClickAtTheCeilingAndLetsTheRoomBackSoon) {
  Buffer room = Tone(1000, 0.1, 2);
  const Buffer before = room;
  Buffer click = Tone(2500, 0.9, 0.004);
  for (std::size_t i = 0; i < click.size(); ++i) room[Samples(1) + i] += click[i];
  const Buffer withClick = room;
  Limit(room, 0.25);
  EXPECT_LE(*std::max_element(room.begin(), room.end()), 0.25F);
  EXPECT_EQ(GainRange(before, room, 0, 0.99), std::make_pair(1.0, 1.0));
  EXPECT_GT(GainRange(withClick, room, 1.1, 2).first, 0.99) << "the room stays down after the click";
}

}  // namespace
}  // namespace kvartulin::sounds
