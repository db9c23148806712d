#include "media/sound_opening.h"

#include <dlfcn.h>

#include <iostream>

#include "media/plain_file.h"
#include "media/sound_check.h"
#include "media/sound_module_file.h"
#include "media/sound_open_error.h"

namespace kvartulin {
namespace {

constexpr const char* kCheckModule = "kvartulin_sound_check.so";
constexpr const char* kChannelsModule = "kvartulin_sound.so";
constexpr const char* kCheckSound = "kvartulin_CheckSound";
constexpr const char* kOpenSound = "kvartulin_OpenSound";

// Each module binds first to its own libraries, SDL and the thirty beneath it, rather than
// looking every name up through Qt's hundred first: that halves the cost of loading SDL, which
// the first frame waits for. The modules share nothing with the game but the C++ runtime,
// which is one and the same either way. The sanitizers refuse this binding, so their builds
// look names up the usual way.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int kOwnLibrariesFirst = 0;
#else
constexpr int kOwnLibrariesFirst = RTLD_DEEPBIND;
#endif

void* Load(const std::string& path) {
  void* module = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL | kOwnLibrariesFirst);
  if (module == nullptr) throw SoundOpenError(SoundOpenError::Cause::Module, NamingFile(dlerror(), path));
  return module;
}

template <typename Function>
Function* Entry(void* module, const char* name) {
  auto* entry = reinterpret_cast<Function*>(dlsym(module, name));
  if (entry == nullptr) throw SoundOpenError(SoundOpenError::Cause::Module, dlerror());
  return entry;
}

}  // namespace

SoundOpening::SoundOpening(std::string moduleFolder) : moduleFolder_(std::move(moduleFolder)) {}

void SoundOpening::Check() {
  const std::string checkModule = moduleFolder_ + "/" + kCheckModule;
  CheckSoundModule(checkModule, kCheckSound);
  // The channels' module is loaded only once the window is up, when nothing may fail any
  // more: what can be seen wrong with it from its file stops the game now.
  CheckSoundModule(moduleFolder_ + "/" + kChannelsModule, kOpenSound);
  void* check = Load(checkModule);
  releaseDevice_ = Entry<void()>(check, "kvartulin_ReleaseDevice");
  if (static_cast<SoundCheck>(Entry<int()>(check, kCheckSound)()) == SoundCheck::Opens) return;
  channels_ = OpenChannels();
  started_ = true;
}

std::unique_ptr<SoundChannels> SoundOpening::OpenChannels() {
  if (releaseDevice_ != nullptr) releaseDevice_();
  void* module = Load(moduleFolder_ + "/" + kChannelsModule);
  return std::unique_ptr<SoundChannels>(Entry<SoundChannels*()>(module, kOpenSound)());
}

void SoundOpening::PrepareAhead() {
  if (started_) {
    if (channels_) channels_->PrepareAhead();
    return;
  }
  started_ = true;
  opening_ = std::async(std::launch::async, [this] {
    std::unique_ptr<SoundChannels> channels = OpenChannels();
    channels->PrepareAhead();
    return channels;
  });
}

SoundChannels* SoundOpening::Channels() {
  if (!started_) {
    started_ = true;
    opening_ = std::async(std::launch::deferred, &SoundOpening::OpenChannels, this);
  }
  if (opening_.valid()) {
    try {
      channels_ = opening_.get();
    } catch (const SoundOpenError& error) {
      // Only a change behind the check's back gets here, a file or the device gone since: the
      // window is up by now, so the game goes on without sound and says why where a log keeps it.
      std::cerr << "kvartulin: " << error.KindName() << ": " << error.what() << '\n';
    }
  }
  return channels_.get();
}

void SoundOpening::Play(Id channel) {
  if (SoundChannels* channels = Channels()) channels->Play(channel);
}

void SoundOpening::Stop(Id channel) {
  if (SoundChannels* channels = Channels()) channels->Stop(channel);
}

}  // namespace kvartulin
