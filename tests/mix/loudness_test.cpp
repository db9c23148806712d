// The loudness meter against signals whose loudness is known: a 997 Hz tone at -20 dBFS reads
// -23 LUFS, as a broadcaster's meter calibrates, and the gates keep pauses and near-silence
// out of the figure.

#include <gtest/gtest.h>

#include <cmath>

#include "tools/sounds/loudness.h"

namespace kvartulin::sounds {
namespace {

struct Stretch {
  double seconds;
  double dBFS;  // a 997 Hz tone at this level; below -200 is silence
};

Buffer Tones(std::initializer_list<Stretch> stretches) {
  Buffer out;
  for (const Stretch& stretch : stretches) {
    const double amplitude = stretch.dBFS < -200 ? 0 : std::pow(10.0, stretch.dBFS / 20);
    for (std::size_t i = 0; i < Samples(stretch.seconds); ++i)
      out.push_back(static_cast<float>(amplitude * std::sin(2 * kPi * 997 * static_cast<double>(out.size()) / kRate)));
  }
  return out;
}

constexpr double kSilence = -300;

TEST(Loudness, ReadsKnownSignals) {
  const struct {
    const char* what;
    Buffer sound;
    double lufs;
  } kCases[] = {
      {"the calibration tone", Tones({{20, -20}}), -23.0},
      {"a tone a tenth as strong", Tones({{20, -40}}), -43.0},
      {"a pause is gated out", Tones({{10, -20}, {10, kSilence}}), -23.0},
      {"a passage 20 dB down is gated out", Tones({{10, -20}, {10, -40}}), -23.0},
      // 6 dB down passes the relative gate: the mean of the two powers counts.
      {"a passage 6 dB down counts", Tones({{10, -20}, {10, -26}}), -23.0 + 10 * std::log10((1 + 0.25) / 2)},
      // Shorter than one block: the block with the rest silent.
      {"a tenth of a second", Tones({{0.1, -20}}), -23.0 + 10 * std::log10(0.25)},
  };
  for (const auto& c : kCases) EXPECT_NEAR(IntegratedLoudness(c.sound), c.lufs, 0.1) << c.what;
  EXPECT_EQ(IntegratedLoudness(Tones({{5, kSilence}})), -INFINITY);
}

// The ear's weighting: a low hum counts for less than a tone in the middle at the same level,
// a high one for more.
TEST(Loudness, WeightsLowNotesDownAndHighOnesUp) {
  auto tone = [](double hz) {
    Buffer out(Samples(5));
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = 0.1F * static_cast<float>(std::sin(2 * kPi * hz * i / kRate));
    return IntegratedLoudness(out);
  };
  EXPECT_LT(tone(30), tone(997) - 3);
  EXPECT_GT(tone(4000), tone(997) + 2);
}

// What a click is heard by (its loudest 50 ms), how loud a long sound usually is (its median
// short-term loudness, a loud moment left aside), and where its power lies.
TEST(Loudness, ReadsMomentsMediansAndBands) {
  EXPECT_NEAR(LoudestStretch(Tones({{5, kSilence}, {0.05, -20}, {5, kSilence}}), 0.05), -23.0, 0.6);
  EXPECT_NEAR(MedianShortTermLoudness(Tones({{10, -30}, {1, -10}, {10, -30}})), -33.0, 0.2);
  const Buffer tone = Tones({{2, -20}});
  EXPECT_GT(PowerShareBetween(tone, 800, 1200), 0.9);
  EXPECT_LT(PowerShareBetween(tone, 2000, 5000), 0.02);
}

}  // namespace
}  // namespace kvartulin::sounds
