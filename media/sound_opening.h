#pragma once
// The eleven sound channels, opened on a thread of their own while the window is built: the
// thread loads the sound module (SDL and all beneath it), opens the device and every file.
// The window shows only after Finish(), so a sound that cannot be opened still stops the
// game before any window.

#include <future>
#include <memory>
#include <string>

#include "core/sound_channels.h"

namespace kvartulin {

class SoundOpening final : public SoundChannels {
 public:
  // Starts opening at once, with the module at `modulePath`.
  explicit SoundOpening(std::string modulePath);

  // Waits until every channel is open. Throws SoundOpenError for what stopped the opening.
  void Finish();

  // To the opened channels: only after Finish().
  void Play(Id channel) override { channels_->Play(channel); }
  void Stop(Id channel) override { channels_->Stop(channel); }
  void PrepareAhead() override { channels_->PrepareAhead(); }

 private:
  std::future<std::unique_ptr<SoundChannels>> opening_;
  std::unique_ptr<SoundChannels> channels_;
};

}  // namespace kvartulin
