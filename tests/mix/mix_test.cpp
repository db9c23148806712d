// The built sound files against the mix they were made for (tools/sounds/mix_plan.h): each at
// its loudness, none off centre or carrying rumble, and no two that can sound together adding
// up past full scale.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "tools/sounds/dsp.h"
#include "tools/sounds/loudness.h"
#include "tools/sounds/mix.h"
#include "tools/sounds/wave_file.h"

namespace kvartulin::sounds {
namespace {

Buffer Built(Id channel) { return ReadWave(std::string(KVARTULIN_BUILD_DIR "/") + std::string(Spec(channel).text)); }

std::string NameOf(Id channel) { return std::string(Spec(channel).text); }

TEST(Mix, EveryFileSitsAtItsLoudnessWithoutOffsetOrRumble) {
  for (const Loudness& planned : kPlan) {
    SCOPED_TRACE(NameOf(planned.channel));
    const Buffer sound = Built(planned.channel);
    EXPECT_NEAR(IntegratedLoudness(sound), planned.lufs, kLoudnessTolerance);
    EXPECT_LT(std::abs(DcOffset(sound)), kMostDcOffset);
    // Below 30 Hz, where the rumble of a reverb's low boom lay.
    EXPECT_LT(PowerShareBelow(sound, 30), 0.01);
    EXPECT_LT(Peak(sound), 1.0F) << "clipped";
  }
}

TEST(Mix, TheAmbiencesAreWithinTwoUnitsOfEachOther) {
  double quietest = 0, loudest = -100;
  for (Id ambience : kAmbiences) {
    const double lufs = IntegratedLoudness(Built(ambience));
    quietest = std::min(quietest, lufs);
    loudest = std::max(loudest, lufs);
  }
  EXPECT_LE(loudest - quietest, 2.0);
}

TEST(Mix, SoundsThatOverlapAddUpBelowFullScale) {
  std::map<Id, Figures> waves;
  for (const Loudness& planned : kPlan) waves[planned.channel] = Measure(Built(planned.channel));
  for (const auto& [first, second] : kOverlaps)
    EXPECT_LT(PeakOf(first, waves) + PeakOf(second, waves), kMostOverlap) << NameOf(first) << " with " << NameOf(second);
}

// The title's "about" starts the click and the jingle at one moment, over the tune: what the
// two add up to from that moment, and the tune's peak, stay under full scale.
TEST(Mix, TheClickAndTheJingleStartedTogetherStayClearOverTheTune) {
  Buffer together = Built(AboutSound);
  const Buffer click = Built(ClickSound);
  together.resize(std::max(together.size(), click.size()), 0.0F);
  Mix(together, click, 0, 1.0F);
  EXPECT_LT(Peak(together) + kTunePeak, kMostOverlap);
}

// The lock's sounds are heard again and again: the pointer's tap is short, and the alarm
// short too, its echo dying inside the file rather than being cut off at its end.
TEST(Mix, TheLocksSoundsAreShort) {
  const Buffer tap = Built(EnterSound);
  EXPECT_GE(tap.size(), Samples(0.3));
  EXPECT_LE(tap.size(), Samples(0.5));
  const Buffer alarm = Built(AlarmSound);
  EXPECT_LE(alarm.size(), Samples(1.6));
  const Buffer lastTenth(alarm.end() - static_cast<std::ptrdiff_t>(Samples(0.1)), alarm.end());
  EXPECT_LT(Peak(lastTenth), Peak(alarm) / 100) << "the echo is cut off";
}

}  // namespace
}  // namespace kvartulin::sounds
