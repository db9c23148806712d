#include "media/sdl_sound_channels.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "media/sdl_device.h"
#include "media/plain_file.h"
#include "media/sound_file.h"
#include "media/sound_font.h"

namespace kvartulin {

namespace {

// What the mixer said went wrong. With no decoder left to try, it can fail a file it does not
// recognise without a word; those words are its own for that case.
std::string MixerMessage() {
  const std::string message = Mix_GetError();
  return message.empty() ? "Unrecognized audio format" : message;
}

// The device the mixer opened: the one open audio device of the process. The mixer keeps
// its number to itself, and SDL numbers devices from 1.
SDL_AudioDeviceID MixerDevice() {
  for (SDL_AudioDeviceID id = 1; id <= 16; ++id)
    if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) return id;
  return 0;
}

}  // namespace

SdlSoundChannels::SdlSoundChannels() {
  slots_.fill(-1);
  try {
    // FluidSynth alone plays MIDI here: the mixer's built-in Timidity would look for patch
    // sets the game does not install, and might find other ones.
    SDL_SetHint("SDL_MIXER_DISABLE_TIMIDITY", "1");
    // No sound here is a tracker module; left on, ModPlug is tried on any file the mixer does
    // not recognise, and its failure is all the player would read.
    SDL_SetHint("SDL_MIXER_DISABLE_MODPLUG", "1");
    LeaveSignalsToQt();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw SoundOpenError(SoundOpenError::Cause::Device, SDL_GetError());
    audioStarted_ = true;
    if (Mix_OpenAudioDevice(kDeviceRate, AUDIO_S16SYS, kDeviceChannels, kBufferSamples, nullptr, kDeviceChanges) != 0)
      throw SoundOpenError(SoundOpenError::Cause::Device, Mix_GetError());
    deviceOpen_ = true;
    device_ = MixerDevice();
    // The device may have been opened at another rate or with two channels.
    Uint16 sampleFormat = 0;
    Mix_QuerySpec(&format_.rate, &sampleFormat, &format_.channels);
    if (sampleFormat != AUDIO_S16LSB) format_ = {};
    Mix_AllocateChannels(static_cast<int>(kChannelCount));
    if (Mix_SetSoundFonts(SoundFontPath().c_str()) == 0)
      throw SoundOpenError(SoundOpenError::Cause::Device, Mix_GetError());
    for (const ControlSpec& spec : kLayout)
      if (spec.kind == Kind::SoundChannel) Open(spec.id, spec.text);
    // The device already runs, and the hook reads the channels on its thread: it is hooked only
    // once they are all open, and the mixer's lock, taken to hook it, hands them over whole.
    Mix_RegisterEffect(MIX_CHANNEL_POST, AfterMix, nullptr, this);
    hooked_ = true;
  } catch (...) {
    Close();
    throw;
  }
}

SdlSoundChannels::~SdlSoundChannels() { Close(); }

void SdlSoundChannels::Open(Id id, std::string_view path) {
  const std::string name(path);
  // Opened and closed here rather than by the mixer's loaders: their message for a missing
  // file would not say which file, and a wave they do not recognise they forget to close.
  auto file = std::make_unique<SoundFile>(name);
  const std::span<const std::uint8_t> bytes = file->Bytes();
  Channel& channel = channels_.at(opened_);
  // Whatever the mixer says from here on is about this file alone.
  SDL_ClearError();
  std::string fault;
  if (IsMidi(path)) {
    music_ = &channel;
    // The synthesiser reads the tracks only when the tune starts; a broken one would be silence.
    fault = MidiFault(bytes);
    if (fault.empty()) {
      // Given a damaged soundfont the synthesiser says nothing and plays silence.
      CheckSoundFont(SoundFontPath());
      // Nothing is left that could make the mixer refuse the tune: it takes a standard MIDI
      // file by its header and fails it only for want of a soundfont. The synthesiser is
      // made later, once the game's window is up (PrepareAhead).
      tuneDeferred_ = true;
    } else {
      // Without the file's name the mixer tells the format from the content, so a file that
      // is no MIDI at all fails here rather than playing silence later.
      channel.music = Mix_LoadMUS_RW(file->stream(), SDL_FALSE);
      if (channel.music == nullptr) throw SoundOpenError(SoundOpenError::Cause::File, NamingFile(MixerMessage(), name));
    }
  } else {
    // A wave in the device's own format is played from the bytes read, as they lie: nothing
    // is copied or converted. Any other goes through the mixer's reader, which converts it,
    // or refuses it in its own words.
    if (const std::span<const std::uint8_t> samples = SamplesAsTheyPlay(bytes, format_); !samples.empty()) {
      channel.chunk = Mix_QuickLoad_RAW(const_cast<Uint8*>(samples.data()), static_cast<Uint32>(samples.size()));
    } else {
      channel.chunk = Mix_LoadWAV_RW(file->stream(), SDL_FALSE);
    }
    if (channel.chunk == nullptr) throw SoundOpenError(SoundOpenError::Cause::File, NamingFile(MixerMessage(), name));
    channel.mixerChannel = static_cast<int>(opened_);
    // The mixer takes a wave with no samples, or fewer than it announces, and plays silence.
    fault = WaveFault(bytes);
  }
  channel.file = std::move(file);
  slots_[Index(id)] = static_cast<int>(opened_++);
  if (!fault.empty()) throw SoundOpenError(SoundOpenError::Cause::File, NamingFile(fault, name));
}

void SdlSoundChannels::PrepareAhead() {
  if (!tuneDeferred_) return;
  tuneDeferred_ = false;
  tuneLoading_ = std::async(std::launch::async, [stream = music_->file->stream()] {
    Mix_Music* music = Mix_LoadMUS_RW(stream, SDL_FALSE);
    // The mixer leaves its messages in a buffer SDL keeps for each thread, and SDL frees it by
    // itself only for threads it made.
    SDL_TLSCleanup();
    return music;
  });
}

void SdlSoundChannels::AwaitTune() {
  if (tuneDeferred_) {
    tuneDeferred_ = false;
    music_->music = Mix_LoadMUS_RW(music_->file->stream(), SDL_FALSE);
  }
  if (tuneLoading_.valid()) music_->music = tuneLoading_.get();
}

void SdlSoundChannels::Close() {
  // A synthesiser never started is not made only to be thrown away.
  tuneDeferred_ = false;
  if (tuneLoading_.valid()) music_->music = tuneLoading_.get();
  if (deviceOpen_) {
    // Unhooked under the mixer's lock before the channels it reads go.
    if (hooked_) Mix_UnregisterEffect(MIX_CHANNEL_POST, AfterMix);
    hooked_ = false;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
  }
  for (std::size_t i = 0; i < opened_; ++i) {
    if (channels_[i].chunk != nullptr) Mix_FreeChunk(channels_[i].chunk);
    if (channels_[i].music != nullptr) Mix_FreeMusic(channels_[i].music);
    channels_[i].file.reset();
  }
  opened_ = 0;
  slots_.fill(-1);
  music_ = nullptr;
  if (deviceOpen_) Mix_CloseAudio();
  deviceOpen_ = false;
  Mix_Quit();
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  audioStarted_ = false;
}

SdlSoundChannels::Channel& SdlSoundChannels::At(Id id) {
  const int slot = slots_[Index(id)];
  if (slot < 0) throw std::invalid_argument(std::string(Spec(id).name) + " is no sound channel");
  return channels_[static_cast<std::size_t>(slot)];
}

const SdlSoundChannels::Channel& SdlSoundChannels::At(Id id) const {
  return const_cast<SdlSoundChannels*>(this)->At(id);
}

void SdlSoundChannels::Play(Id id) {
  Channel& channel = At(id);
  if (&channel == music_) AwaitTune();
  Start(channel);
  // Woken only once the channel sounds: a device woken first could find nothing to play and
  // rest again.
  SDL_PauseAudioDevice(device_, 0);
}

void SdlSoundChannels::Start(Channel& channel) {
  if (channel.IsTune()) {
    // A soundfont damaged past its header leaves the tune without a synthesiser, and silent.
    if (channel.music == nullptr) return;
    if (Mix_PlayingMusic() != 0 && Mix_PausedMusic() != 0) {
      Mix_ResumeMusic();
    } else if (Mix_PlayingMusic() == 0) {
      channel.played = 0;
      Mix_PlayMusic(channel.music, 0);
    }
    return;
  }
  const int mixer = channel.mixerChannel;
  if (Mix_Playing(mixer) != 0 && Mix_Paused(mixer) != 0) {
    Mix_Resume(mixer);
  } else if (Mix_Playing(mixer) == 0) {
    channel.played = 0;
    // The mixer drops a channel's effects when it finishes, so the count is hooked anew.
    Mix_RegisterEffect(mixer, CountChannel, nullptr, &channel);
    Mix_PlayChannel(mixer, channel.chunk, 0);
  }
}

void SdlSoundChannels::Stop(Id id) {
  const Channel& channel = At(id);
  if (channel.IsTune()) {
    // Pausing music that has ended would leave the next start paused.
    if (Mix_PlayingMusic() != 0) Mix_PauseMusic();
    return;
  }
  Mix_Pause(channel.mixerChannel);
}

bool SdlSoundChannels::Sounding(Id id) const { return Sounding(At(id)); }

bool SdlSoundChannels::Sounding(const Channel& channel) {
  if (channel.IsTune()) return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
  return Mix_Playing(channel.mixerChannel) != 0 && Mix_Paused(channel.mixerChannel) == 0;
}

bool SdlSoundChannels::DeviceResting() const { return SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PAUSED; }

std::uint64_t SdlSoundChannels::PlayedBytes(Id id) const { return At(id).played.load(); }

void SdlSoundChannels::CountChannel(int, void*, int bytes, void* channel) {
  static_cast<Channel*>(channel)->played += static_cast<std::uint64_t>(bytes);
}

void SdlSoundChannels::AfterMix(int, void*, int bytes, void* self) {
  auto* sound = static_cast<SdlSoundChannels*>(self);
  sound->mixed_ += static_cast<std::uint64_t>(bytes);
  // The music has no effect hook of its own; it is counted here, after the mix, while it
  // sounds. The mixer holds its lock around this call, and that lock may be taken again.
  if (sound->music_ != nullptr && Sounding(*sound->music_)) sound->music_->played += static_cast<std::uint64_t>(bytes);
  // With every channel stopped or at its end the device rests until the next Play: the mixer
  // is not called while it rests, and an idle game costs next to nothing.
  const auto opened = sound->channels_.begin() + static_cast<std::ptrdiff_t>(sound->opened_);
  if (std::none_of(sound->channels_.begin(), opened, [](const Channel& c) { return Sounding(c); }))
    SDL_PauseAudioDevice(sound->device_, 1);
}

}  // namespace kvartulin
