// The built sound files against the mix they were made for (tools/sounds/mix_plan.h): each at
// its loudness, none off centre or carrying rumble, the clicks and the jingle standing out of
// the rooms, and nothing the game can sound together adding up past full scale.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tools/sounds/ambiences.h"
#include "tools/sounds/dsp.h"
#include "tools/sounds/loudness.h"
#include "tools/sounds/mix.h"
#include "tools/sounds/wave_file.h"

namespace kvartulin::sounds {
namespace {

Buffer Built(Id channel) { return ReadWave(std::string(KVARTULIN_BUILD_DIR "/") + std::string(Spec(channel).text)); }

std::string NameOf(Id channel) { return std::string(Spec(channel).text); }

TEST(Mix, EveryFileSitsAtItsLoudnessAndUnderItsPeakWithoutOffsetOrRumble) {
  for (const Loudness& planned : kPlan) {
    SCOPED_TRACE(NameOf(planned.channel));
    const Buffer sound = Built(planned.channel);
    EXPECT_NEAR(IntegratedLoudness(sound), planned.lufs, kLoudnessTolerance);
    EXPECT_LE(Peak(sound), planned.peak);
    EXPECT_LT(std::abs(DcOffset(sound)), kMostDcOffset);
    // Below 30 Hz, where the rumble of a reverb's low boom lay.
    EXPECT_LT(PowerShareBelow(sound, 30), 0.01);
  }
}

TEST(Mix, TheAmbiencesLieTogetherAlsoOnASmallSpeaker) {
  for (const bool smallSpeaker : {false, true}) {
    SCOPED_TRACE(smallSpeaker ? "nothing below 150 Hz" : "as they are");
    double quietest = 0, loudest = -100;
    for (Id ambience : kAmbiences) {
      Buffer sound = Built(ambience);
      if (smallSpeaker) CutBelow(sound, kSmallSpeakerHz);
      const double lufs = IntegratedLoudness(sound);
      quietest = std::min(quietest, lufs);
      loudest = std::max(loudest, lufs);
    }
    EXPECT_LE(loudest - quietest, kAmbienceSpread);
  }
}

TEST(Mix, TheClickAndTheJingleStandOutOfTheLoudestRoom) {
  double loudestRoom = -100;
  for (Id ambience : kAmbiences) loudestRoom = std::max(loudestRoom, MedianShortTermLoudness(Built(ambience)));
  for (Id effect : {ClickSound, AboutSound})
    EXPECT_GE(LoudestStretch(Built(effect), kEffectMomentSeconds), loudestRoom + kEffectsAboveRooms) << NameOf(effect);
}

TEST(Mix, SoundsThatCanPlayTogetherAddUpBelowFullScale) {
  std::map<Id, Figures> waves;
  for (const Loudness& planned : kPlan) waves[planned.channel] = Measure(Built(planned.channel));
  for (const std::vector<Id>& sounds : Overlaps()) {
    std::string names;
    for (Id sound : sounds) names += NameOf(sound) + " ";
    EXPECT_LT(SumOfPeaks(sounds, waves), kMostOverlap) << names;
  }
}

// A click heard over the rooms: a short tick up where the ear is keenest, with no tone in the
// pitch of the toilet's drips and the hangers' clinks.
TEST(Mix, TheClickIsAShortTickHighUp) {
  const Buffer click = Built(ClickSound);
  EXPECT_LE(click.size(), Samples(0.1));
  double early = 0, total = 0;
  for (std::size_t i = 0; i < click.size(); ++i) {
    total += click[i] * click[i];
    if (i < Samples(kEffectMomentSeconds)) early += click[i] * click[i];
  }
  EXPECT_GT(early / total, 0.98) << "it rings on";
  EXPECT_GT(PowerShareBetween(click, 2000, 5000), 0.4);
  EXPECT_LT(PowerShareBetween(click, 950, 1400), 0.02);
}

// The lock's "no": some bite where the ear is keenest, but nothing shrill above it.
TEST(Mix, TheAlarmBitesWithoutGlare) {
  const Buffer alarm = Built(AlarmSound);
  EXPECT_GT(PowerShareBetween(alarm, 2000, 4000), 0.01);
  EXPECT_LT(PowerShareBetween(alarm, 5000, kRate / 2.0), 0.01);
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

// A player may sit in a place a while: its sound lasts, and its last moments are the room's
// tone, not a fade into silence.
TEST(Mix, TheRoomsLastAndEndOnTheirTone) {
  for (Id ambience : kAmbiences) {
    SCOPED_TRACE(NameOf(ambience));
    const Buffer sound = Built(ambience);
    EXPECT_GE(sound.size(), Samples(90));
    std::vector<double> shortTerm = StretchLoudness(sound, 3, 0.1);
    std::sort(shortTerm.begin(), shortTerm.end());
    const double quietMoment = shortTerm[shortTerm.size() / 20];
    // The second before the last few tenths, which only keep the end from clicking.
    const Buffer end(sound.end() - static_cast<std::ptrdiff_t>(Samples(1.3)),
                     sound.end() - static_cast<std::ptrdiff_t>(Samples(0.3)));
    EXPECT_GT(IntegratedLoudness(end), quietMoment - 3);
  }
}

// In the toilet the water leads: the cistern's hiss stays far under the room, and the tap
// drips unevenly, not like a metronome.
TEST(Mix, TheToiletsDripsLeadAndVary) {
  const AmbienceLayers toilet = ToiletLayers();
  EXPECT_LE(IntegratedLoudness(toilet.bed), IntegratedLoudness(Ambience(toilet)) - 10);

  Random random(5);
  const std::vector<Drop> drops = TapDrops(random, 90);
  ASSERT_GT(drops.size(), 20U);
  float softest = 1, hardest = 0;
  double shortestWait = 100, longestWait = 0;
  for (std::size_t i = 0; i < drops.size(); ++i) {
    softest = std::min(softest, drops[i].level);
    hardest = std::max(hardest, drops[i].level);
    if (i == 0) continue;
    shortestWait = std::min(shortestWait, drops[i].at - drops[i - 1].at);
    longestWait = std::max(longestWait, drops[i].at - drops[i - 1].at);
  }
  EXPECT_GE(hardest / softest, 2.0F);
  EXPECT_GE(longestWait / shortestWait, 4.0);
}

}  // namespace
}  // namespace kvartulin::sounds
