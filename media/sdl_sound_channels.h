#pragma once
// The sound channels over SDL2_mixer. A wave file gets a mixer channel of its own; the
// MIDI tune is the mixer's music, played by FluidSynth with a General MIDI soundfont.

#include <array>
#include <atomic>
#include <cstdint>
#include <future>
#include <memory>
#include <string_view>

#include "core/layout.h"
#include "core/sound_channels.h"
#include "media/sound_file.h"
#include "media/sound_open_error.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace kvartulin {

class SdlSoundChannels final : public SoundChannels {
 public:
  // Opens the audio device, then every channel of the layout in the layout's order, each file
  // relative to the working directory. Throws SoundOpenError for the first that fails (a file
  // that is missing, too large, unreadable to the mixer, or that would not play whole), after
  // closing whatever it had opened.
  SdlSoundChannels();
  ~SdlSoundChannels() override;
  SdlSoundChannels(const SdlSoundChannels&) = delete;
  SdlSoundChannels& operator=(const SdlSoundChannels&) = delete;

  void Play(Id channel) override;
  void Stop(Id channel) override;
  // Starts making the tune's synthesiser beside the game, when the tune's file left nothing
  // that could fail it: the soundfont's samples take longer to read than all the rest of the
  // opening, and the tune is first wanted only once the lock is open.
  void PrepareAhead() override;

  // For watching the audio thread from outside; the game needs none of these.
  // Sounding: started, not stopped, not yet at its end.
  bool Sounding(Id channel) const;
  // Bytes of the device's format the channel has sent since it last started from its
  // beginning (for the music: bytes the device mixed while it sounded).
  std::uint64_t PlayedBytes(Id channel) const;
  // Bytes the device has taken since it opened, while it was not resting.
  std::uint64_t MixedBytes() const { return mixed_.load(); }
  // The device rests (is paused) while no channel sounds, and wakes with the next Play.
  bool DeviceResting() const;

 private:
  struct Channel {
    Mix_Chunk* chunk = nullptr;
    _Mix_Music* music = nullptr;
    // Kept for as long as the mixer may read it: the tune's, and a wave played as it lies.
    std::unique_ptr<SoundFile> file;
    int mixerChannel = -1;  // none for the tune, which is the mixer's music
    std::atomic<std::uint64_t> played{0};
    bool IsTune() const { return mixerChannel < 0; }
  };
  void Open(Id id, std::string_view path);
  static void Start(Channel& channel);
  static bool Sounding(const Channel& channel);
  // Takes the tune's music once it is made, waiting for it if need be, or making it here if
  // nothing has started it.
  void AwaitTune();
  void Close();
  Channel& At(Id id);
  const Channel& At(Id id) const;
  static void CountChannel(int mixerChannel, void* stream, int bytes, void* channel);
  static void AfterMix(int mixerChannel, void* stream, int bytes, void* self);

  // Where each control's channel is in channels_, or -1 for controls that are no channel.
  std::array<int, kControlCount> slots_;
  std::array<Channel, kChannelCount> channels_;
  std::size_t opened_ = 0;
  bool audioStarted_ = false;
  bool deviceOpen_ = false;
  // AfterMix is hooked on the device; it reads opened_, channels_ and music_ on the device's
  // thread, so none of them changes while it is.
  bool hooked_ = false;
  std::uint32_t device_ = 0;
  // As the device plays; no rate when it does not take 16-bit samples.
  PcmFormat format_{};
  Channel* music_ = nullptr;
  // The tune's synthesiser is still to be made: nothing can fail it any more.
  bool tuneDeferred_ = false;
  std::future<_Mix_Music*> tuneLoading_;
  std::atomic<std::uint64_t> mixed_{0};
};

}  // namespace kvartulin
