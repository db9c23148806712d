// The tune as the game plays it: the mix counts on its loudness and its peak, which only the
// synthesiser decides. Played here with TimGM6mb, the soundfont the package brings first, by
// the mixer at the game's device settings into SDL's disk driver, which writes the mixed
// sound to a file as fast as it is made.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "media/sdl_device.h"
#include "media/sound_file.h"
#include "tools/sounds/loudness.h"
#include "tools/sounds/mix_plan.h"

namespace kvartulin::sounds {
namespace {

Buffer PlayedTune(const std::filesystem::path& into) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", into.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);
  SDL_SetHint("SDL_MIXER_DISABLE_TIMIDITY", "1");
  EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
  EXPECT_EQ(Mix_OpenAudioDevice(kDeviceRate, AUDIO_S16SYS, kDeviceChannels, kBufferSamples, nullptr, 0), 0)
      << Mix_GetError();
  EXPECT_NE(Mix_SetSoundFonts(kTimGM6mbSoundFont), 0) << Mix_GetError();
  Mix_Music* tune = Mix_LoadMUS(KVARTULIN_BUILD_DIR "/data/music/OPENING.MID");
  EXPECT_NE(tune, nullptr) << Mix_GetError();
  if (tune != nullptr) {
    Mix_PlayMusic(tune, 0);
    // The disk driver runs far faster than time: the whole tune takes a few seconds.
    while (Mix_PlayingMusic() != 0) SDL_Delay(10);
    Mix_FreeMusic(tune);
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);

  std::ifstream file(into, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  Buffer samples(bytes.size() / 2);
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<float>(static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[2 * i]) |
                                                              static_cast<std::uint8_t>(bytes[2 * i + 1]) << 8)) /
                 32767;
  return samples;
}

TEST(Mix, TheTuneAsTheGamePlaysItHasTheFiguresTheMixCountsOn) {
  const std::filesystem::path raw =
      std::filesystem::temp_directory_path() / ("kvartulin_tune_" + std::to_string(getpid()));
  const Buffer tune = PlayedTune(raw);
  std::filesystem::remove(raw);
  EXPECT_NEAR(IntegratedLoudness(tune), kTuneLufs, 0.2);
  EXPECT_NEAR(Peak(tune), kTunePeak, 0.005);
}

}  // namespace
}  // namespace kvartulin::sounds
