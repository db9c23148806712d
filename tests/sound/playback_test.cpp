// Starting and stopping the real channels, on SDL's dummy audio driver, whose thread runs in
// real time without making a sound.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "media/sdl_sound_channels.h"
#include "media/sound_file.h"
#include "tests/sound/sound_folder.h"

namespace kvartulin {
namespace {

// The device takes 1024 mono 16-bit frames a turn.
constexpr std::uint64_t kTurn = 2048;
// Far more than one turn, so that a restart (back to nought) cannot pass for going on.
constexpr std::uint64_t kWellUnderway = 8 * kTurn;

// A tune of one woodblock knock, short enough to wait for its end (FluidSynth lets it ring
// out for two seconds or so after that).
// clang-format off
constexpr unsigned char kShortTuneBytes[] = {
    'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0,  // one track, 480 ticks a quarter
    'M', 'T', 'r', 'k', 0, 0, 0, 16,                         //
    0x00, 0xC0, 115,                                         // woodblock
    0x00, 0x90, 69, 100,                                     // A4 on
    0x83, 0x60, 0x80, 69, 0,                                 // 480 ticks (half a second) later, off
    0x00, 0xFF, 0x2F, 0x00,                                  // end of track
};
// clang-format on
const std::string kShortTune(reinterpret_cast<const char*>(kShortTuneBytes), sizeof kShortTuneBytes);

class Playback : public ::testing::TestWithParam<Id> {
 protected:
  SoundFolder folder_;
};

// A long ambience on its own mixer channel, and the tune as the mixer's music: the two ways
// a channel is played.
INSTANTIATE_TEST_SUITE_P(WaveAndMidi, Playback, ::testing::Values(Id::MediaPlayer5, Id::MediaPlayer4),
                         [](const auto& info) { return std::string(Spec(info.param).name); });

TEST_P(Playback, PlayAfterStopGoesOnFromWhereItStopped) {
  SdlSoundChannels sound;
  const Id channel = GetParam();
  sound.Play(channel);
  ASSERT_TRUE(WaitFor([&] { return sound.PlayedBytes(channel) >= kWellUnderway; }));

  sound.Stop(channel);
  const std::uint64_t stoppedAt = sound.PlayedBytes(channel);
  EXPECT_FALSE(sound.Sounding(channel));
  // Another ambience keeps the device going while this channel stands.
  sound.Play(Id::MediaPlayer6);
  const std::uint64_t mixed = sound.MixedBytes();
  ASSERT_TRUE(WaitFor([&] { return sound.MixedBytes() >= mixed + 4 * kTurn; }));
  EXPECT_EQ(sound.PlayedBytes(channel), stoppedAt) << "a stopped channel moved on";

  sound.Play(channel);
  EXPECT_TRUE(sound.Sounding(channel));
  EXPECT_GE(sound.PlayedBytes(channel), stoppedAt) << "Play started the channel over";
  EXPECT_TRUE(WaitFor([&] { return sound.PlayedBytes(channel) >= stoppedAt + 2 * kTurn; }));
}

TEST_P(Playback, PlayWhilePlayingLeavesItBe) {
  SdlSoundChannels sound;
  const Id channel = GetParam();
  sound.Play(channel);
  ASSERT_TRUE(WaitFor([&] { return sound.PlayedBytes(channel) >= kWellUnderway; }));
  sound.Play(channel);
  EXPECT_TRUE(sound.Sounding(channel));
  EXPECT_GE(sound.PlayedBytes(channel), kWellUnderway) << "Play started a playing channel over";
}

TEST_P(Playback, PlayAtTheEndStartsFromTheBeginning) {
  folder_.Replace(kOpenOrder.back(), kShortTune);
  SdlSoundChannels sound;
  // The ambience is half a minute long; the About jingle ends within three seconds.
  const Id channel = GetParam() == Id::MediaPlayer5 ? AboutSound : GetParam();
  sound.Play(channel);
  ASSERT_TRUE(WaitFor([&] { return !sound.Sounding(channel); }));
  const std::uint64_t whole = sound.PlayedBytes(channel);
  ASSERT_GE(whole, kWellUnderway);

  // Stopping a channel that has ended changes nothing: it still starts over.
  sound.Stop(channel);
  sound.Play(channel);
  EXPECT_TRUE(sound.Sounding(channel));
  EXPECT_LT(sound.PlayedBytes(channel), whole);
  EXPECT_TRUE(WaitFor([&] { return !sound.Sounding(channel); }));
  EXPECT_GE(sound.PlayedBytes(channel), whole - kTurn) << "the second time it did not play through";
}

// Only while something sounds does the device ask the mixer for sound: stopped, or played
// to their ends, the channels leave it resting until the next Play.
TEST(DeviceRest, RestsWhileNothingSounds) {
  SoundFolder folder;
  SdlSoundChannels sound;
  EXPECT_TRUE(WaitFor([&] { return sound.DeviceResting(); })) << "awake with nothing to play";

  sound.Play(Id::MediaPlayer5);
  EXPECT_FALSE(sound.DeviceResting());
  sound.Play(MenuMusic);
  sound.Stop(MenuMusic);
  const std::uint64_t mixed = sound.MixedBytes();
  EXPECT_TRUE(WaitFor([&] { return sound.MixedBytes() >= mixed + 4 * kTurn; }));
  EXPECT_FALSE(sound.DeviceResting()) << "rested while the ambience sounds";
  sound.Stop(Id::MediaPlayer5);
  EXPECT_TRUE(WaitFor([&] { return sound.DeviceResting(); })) << "awake with every channel stopped";

  // The key's click ends by itself, and only a device that woke could have played it out.
  sound.Play(ClickSound);
  EXPECT_TRUE(WaitFor([&] { return !sound.Sounding(ClickSound); }));
  EXPECT_GE(sound.PlayedBytes(ClickSound), kTurn);
  EXPECT_TRUE(WaitFor([&] { return sound.DeviceResting(); })) << "awake after the last sound ended";
}

TEST(PlaybackTogether, EveryChannelSoundsAtOnce) {
  SoundFolder folder;
  SdlSoundChannels sound;
  for (const ControlSpec& spec : kLayout)
    if (spec.kind == Kind::SoundChannel) sound.Play(spec.id);
  for (const ControlSpec& spec : kLayout) {
    if (spec.kind != Kind::SoundChannel) continue;
    SCOPED_TRACE(spec.name);
    EXPECT_TRUE(WaitFor([&] { return sound.PlayedBytes(spec.id) >= kTurn; }));
  }
  // The long ones are still going: none was pushed off its mixer channel by another.
  for (Id ambience : {Id::MediaPlayer5, Id::MediaPlayer6, Id::MediaPlayer7, Id::MediaPlayer8, Id::MediaPlayer9,
                      Id::MediaPlayer10, MenuMusic})
    EXPECT_TRUE(sound.Sounding(ambience)) << Spec(ambience).name;
}

// The tune's synthesiser made ahead on a thread of its own, as the game has it made once its
// window is up, plays like one made when the tune is first wanted.
TEST(PlaybackTogether, TheTuneMadeAheadPlays) {
  SoundFolder folder;
  SdlSoundChannels sound;
  sound.PrepareAhead();
  sound.Play(MenuMusic);
  EXPECT_TRUE(WaitFor([&] { return sound.PlayedBytes(MenuMusic) >= kWellUnderway; }));
}

std::uint32_t Le(const std::string& bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// Points the first instrument zone of the soundfont at `path` at sample 65520, which is none:
// the synthesiser refuses the whole soundfont for it.
void PointAnInstrumentPastTheSamples(const std::string& path) {
  std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::size_t at = bytes.find("pdta") + 4;
  while (bytes.compare(at, 4, "igen") != 0) at += 8 + Le(bytes, at + 4, 4);
  constexpr std::uint32_t kSampleId = 53;
  for (at += 8; Le(bytes, at, 2) != kSampleId; at += 4) {}
  file.seekp(static_cast<std::streamoff>(at + 2));
  file.write("\xF0\xFF", 2);
}

// A soundfont damaged behind the check's back, after the channels opened and before the tune's
// synthesiser is made: the synthesiser refuses it, the mixer makes the tune without it (silent),
// the rest plays on, and the run ends with nothing left behind but what FluidSynth loses on its
// way out of the refused soundfont, which is not ours to free (see the leak suppressions).
TEST(PlaybackTogether, ASoundFontDamagedBeforeTheTuneIsMadeStopsNothing) {
  SoundFolder folder;
  std::filesystem::copy_file(kTimGM6mbSoundFont, "font.sf2");
  setenv("SDL_SOUNDFONTS", "font.sf2", 1);
  SdlSoundChannels sound;
  unsetenv("SDL_SOUNDFONTS");
  PointAnInstrumentPastTheSamples("font.sf2");
  sound.PrepareAhead();
  sound.Play(MenuMusic);
  sound.Play(ClickSound);
  EXPECT_TRUE(WaitFor([&] { return sound.PlayedBytes(ClickSound) >= kTurn; }));
}

// A file cut on disk while the game runs, as an update or a repair of the data folder may cut
// it: the channel plays on as the file was when opened, and so does one started afterwards.
TEST(PlaybackTogether, FilesCutOnDiskPlayOnAsTheyWereOpened) {
  SoundFolder folder;
  SdlSoundChannels sound;
  const Id ambience = Id::MediaPlayer5;
  sound.Play(ambience);
  ASSERT_TRUE(WaitFor([&] { return sound.PlayedBytes(ambience) >= kTurn; }));
  for (const ControlSpec& spec : kLayout)
    if (spec.kind == Kind::SoundChannel) folder.Cut(spec.text, 100);
  EXPECT_TRUE(WaitFor([&] { return sound.PlayedBytes(ambience) >= kWellUnderway; }));
  sound.Play(EnterSound);
  sound.Play(MenuMusic);
  EXPECT_TRUE(WaitFor([&] { return sound.PlayedBytes(EnterSound) >= kWellUnderway; }));
  EXPECT_TRUE(WaitFor([&] { return sound.PlayedBytes(MenuMusic) >= kWellUnderway; }));
}

}  // namespace
}  // namespace kvartulin
