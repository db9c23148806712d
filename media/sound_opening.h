#pragma once
// The sound channels, opened in two steps. First the check, before the window is built: it
// loads SDL alone, opens the device and looks through every file, so that a sound that cannot
// be opened stops the game before any window. Then, once the window is on the screen, the
// sound module (SDL_mixer, FluidSynth and all beneath them) loads and opens the channels on a
// thread of its own. When a file needs the mixer's own judgement, both steps are taken at
// once, before the window.

#include <future>
#include <memory>
#include <string>

#include "core/sound_channels.h"

namespace kvartulin {

class SoundOpening final : public SoundChannels {
 public:
  // With the modules in `moduleFolder`; nothing is loaded yet.
  explicit SoundOpening(std::string moduleFolder);

  // The check, and the opening it calls for, on the calling thread. Throws SoundOpenError for
  // what stops the game.
  void Check();

  // Only after Check(). Until the channels are open these wait for them.
  void Play(Id channel) override;
  void Stop(Id channel) override;
  // Opens the channels beside the game if the check left them for later.
  void PrepareAhead() override;

 private:
  std::unique_ptr<SoundChannels> OpenChannels();
  SoundChannels* Channels();

  std::string moduleFolder_;
  void (*releaseDevice_)() = nullptr;
  std::future<std::unique_ptr<SoundChannels>> opening_;
  std::unique_ptr<SoundChannels> channels_;
  bool started_ = false;
};

}  // namespace kvartulin
