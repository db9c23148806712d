// The look at the sound before the window: the device and the files opened as the channels
// will open them, the channels left for later only when no file needs the mixer's judgement,
// and a stop at whatever would stop the channels whatever the mixer said.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "media/sound_check.h"
#include "media/sound_open_error.h"
#include "tests/sound/sound_folder.h"

namespace kvartulin {
namespace {

// The generated key click said to be at twice its rate: a wave the mixer takes and converts.
void AtTwiceTheRate(const SoundFolder& folder) {
  std::ifstream in(std::string(kOpenOrder[9]), std::ios::binary);
  std::string wave((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (auto [at, value] : {std::pair{24, 44100}, std::pair{28, 88200}})
    for (int i = 0; i < 4; ++i) wave[static_cast<std::size_t>(at + i)] = static_cast<char>(value >> (8 * i));
  folder.Replace(kOpenOrder[9], wave);
}

TEST(Check, TheChannelsWaitForTheWindowOnlyWhenNoFileNeedsTheMixer) {
  struct Case {
    const char* what;
    std::function<void(const SoundFolder&)> change;
    SoundCheck answer;
  };
  const Case cases[] = {
      {"the generated files", [](const SoundFolder&) {}, SoundCheck::Opens},
      {"a wave at another rate", AtTwiceTheRate, SoundCheck::AskTheMixer},
      {"a wave cut short", [](const SoundFolder& f) { f.Cut(kOpenOrder[7], 100); }, SoundCheck::AskTheMixer},
      {"a tune that is no MIDI", [](const SoundFolder& f) { f.Replace(kOpenOrder[10], "just some words"); },
       SoundCheck::AskTheMixer},
  };
  for (const Case& c : cases) {
    SoundFolder folder;
    c.change(folder);
    EXPECT_EQ(CheckSound(), c.answer) << c.what;
    ReleaseDevice();
  }
}

// Returns the error that stopped the check.
SoundOpenError CheckError() {
  try {
    CheckSound();
  } catch (const SoundOpenError& error) {
    return error;
  }
  ReleaseDevice();
  ADD_FAILURE() << "the check passed";
  return SoundOpenError(SoundOpenError::Cause::File, "");
}

TEST(Check, StopsWhereTheChannelsWouldStopWhateverTheMixerSaid) {
  {
    SoundFolder folder(3);
    const SoundOpenError error = CheckError();
    EXPECT_EQ(error.cause(), SoundOpenError::Cause::File);
    EXPECT_EQ(error.what(), "Не удалось открыть " + std::string(kOpenOrder[3]) + ": нет такого файла.");
  }
  SoundFolder folder;
  const std::string driver = std::getenv("SDL_AUDIODRIVER") != nullptr ? std::getenv("SDL_AUDIODRIVER") : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  const SoundOpenError error = CheckError();
  setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
  EXPECT_EQ(error.cause(), SoundOpenError::Cause::Device);
  EXPECT_STREQ(error.what(), "Audio target 'no-such-driver' not available.");
}

}  // namespace
}  // namespace kvartulin
