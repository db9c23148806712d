// Opening the real channels: the generated files all open, in order, and the first that cannot
// be opened stops the opening with the kind of error and the mixer's own words.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "media/sdl_sound_channels.h"
#include "tests/sound/sound_folder.h"

namespace kvartulin {
namespace {

using Cause = SoundOpenError::Cause;

// Opens the channels where they are and hands back the error that stopped them.
SoundOpenError OpeningError() {
  try {
    SdlSoundChannels sound;
  } catch (const SoundOpenError& error) {
    return error;
  }
  ADD_FAILURE() << "the channels opened";
  return SoundOpenError(Cause::File, "");
}

TEST(Opening, EveryGeneratedFileOpens) {
  SoundFolder folder;
  EXPECT_NO_THROW(SdlSoundChannels());
}

TEST(Opening, StopsAtTheFirstMissingFileInTheOpenOrder) {
  for (std::size_t present = 0; present < kOpenOrder.size(); ++present) {
    SCOPED_TRACE(std::string(kOpenOrder[present]) + " is the first missing");
    SoundFolder folder(present);
    const SoundOpenError error = OpeningError();
    EXPECT_EQ(error.cause(), Cause::File);
    EXPECT_EQ(error.what(), "Couldn't open " + std::string(kOpenOrder[present]) + ".");
  }
}

TEST(Opening, AFileThatIsThereButCannotBeDecodedStopsIt) {
  struct Case {
    const char* what;
    std::string_view path, contents;
    const char* message;
  };
  const Case cases[] = {
      {"a wave that is no wave", kOpenOrder[5], "just some words, no sound at all", "Unrecognized audio format."},
      {"a tune that is no MIDI", kOpenOrder[10], "just some words, no tune at all", "Unrecognized audio format."},
      {"an empty wave", kOpenOrder[7], "", "Couldn't read first 4 bytes of audio data."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SoundFolder folder;
    folder.Replace(c.path, c.contents);
    const SoundOpenError error = OpeningError();
    EXPECT_EQ(error.cause(), Cause::File);
    EXPECT_EQ(error.KindName(), "Ошибка звукового файла");
    EXPECT_STREQ(error.what(), c.message);
  }
}

TEST(Opening, TheLetterCaseOfANameCounts) {
  SoundFolder folder;
  folder.Rename("data/sounds/effects/key.WAV", "data/sounds/effects/key.wav");
  EXPECT_STREQ(OpeningError().what(), "Couldn't open data/sounds/effects/key.WAV.");
}

TEST(Opening, NoAudioDeviceStopsItBeforeAnyFile) {
  SoundFolder folder(0);
  const std::string driver = std::getenv("SDL_AUDIODRIVER") != nullptr ? std::getenv("SDL_AUDIODRIVER") : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  const SoundOpenError error = OpeningError();
  setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
  EXPECT_EQ(error.cause(), Cause::Device);
  EXPECT_EQ(error.KindName(), "Ошибка звукового устройства");
  EXPECT_STREQ(error.what(), "Audio target 'no-such-driver' not available.");
}

}  // namespace
}  // namespace kvartulin
