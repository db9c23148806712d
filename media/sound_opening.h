#pragma once
// The sound channels, opened in two steps off the thread that builds the window. First
// the check, before the window shows: it loads SDL alone, opens the device and looks through
// every file, so that a sound that cannot be opened still stops the game before any window.
// Then, once the window is on the screen, the sound module (SDL_mixer, FluidSynth and all
// beneath them) loads and opens the channels. When a file needs the mixer's own judgement,
// both steps are taken at once, before the window.

#include <future>
#include <memory>
#include <string>

#include "core/sound_channels.h"

namespace kvartulin {

class SoundOpening final : public SoundChannels {
 public:
  // Starts the check at once, with the modules in `moduleFolder`.
  explicit SoundOpening(std::string moduleFolder);

  // Waits until the check, or the opening it called for, is done. Throws SoundOpenError for
  // what stopped it.
  void Finish();

  // Only after Finish(). Until the channels are open these wait for them.
  void Play(Id channel) override;
  void Stop(Id channel) override;
  // Opens the channels beside the game if the check left them for later.
  void PrepareAhead() override;

 private:
  // On the opening's thread: the check, then the channels if it asks for them now.
  std::unique_ptr<SoundChannels> Check();
  std::unique_ptr<SoundChannels> OpenChannels();
  SoundChannels* Channels();

  std::string moduleFolder_;
  void (*releaseDevice_)() = nullptr;
  std::future<std::unique_ptr<SoundChannels>> opening_;
  std::unique_ptr<SoundChannels> channels_;
  bool started_ = false;
};

}  // namespace kvartulin
