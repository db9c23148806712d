// Opening the real channels: the generated files all open, in order, and the first that cannot
// be opened stops the opening with the kind of error and the mixer's own words.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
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
    EXPECT_EQ(error.what(), "Не удалось открыть " + std::string(kOpenOrder[present]) + ": нет такого файла.");
  }
}

// The mixer's words when it has them, ours for what it would only find while playing; either
// way the message says which file.
TEST(Opening, AFileThatIsThereButWouldNotPlayWholeStopsIt) {
  struct Case {
    const char* what;
    std::string_view path;
    std::uintmax_t keep;        // bytes of the generated file left in place
    std::string_view contents;  // or these, when keep is 0
    const char* message;
  };
  const std::uintmax_t halfTune =
      std::filesystem::file_size(std::filesystem::path(KVARTULIN_BUILD_DIR) / kOpenOrder[10]) / 2;
  const Case cases[] = {
      {"a wave that is no wave", kOpenOrder[5], 0, "just some words, no sound at all",
       "Unrecognized audio format (data/sounds/fon/gard.wav)."},
      {"a tune that is no MIDI", kOpenOrder[10], 0, "just some words, no tune at all",
       "Unrecognized audio format (data/music/OPENING.MID)."},
      {"an empty wave", kOpenOrder[7], 0, "", "Файл data/sounds/vhod/enter.wav пуст."},
      {"a wave cut to its header", kOpenOrder[9], 44, "",
       "Блок отсчётов звука выходит за конец файла (data/sounds/effects/key.WAV)."},
      {"a tune cut in half", kOpenOrder[10], halfTune, "",
       "Дорожка MIDI № 4 выходит за конец файла (data/music/OPENING.MID)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SoundFolder folder;
    if (c.keep == 0) folder.Replace(c.path, c.contents);
    else folder.Cut(c.path, c.keep);
    const SoundOpenError error = OpeningError();
    EXPECT_EQ(error.cause(), Cause::File);
    EXPECT_EQ(error.KindName(), "Ошибка звукового файла");
    EXPECT_STREQ(error.what(), c.message);
  }
}

TEST(Opening, TheLetterCaseOfANameCounts) {
  SoundFolder folder;
  folder.Rename("data/sounds/effects/key.WAV", "data/sounds/effects/key.wav");
  EXPECT_STREQ(OpeningError().what(), "Не удалось открыть data/sounds/effects/key.WAV: нет такого файла.");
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
