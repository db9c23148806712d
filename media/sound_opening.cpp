#include "media/sound_opening.h"

#include <dlfcn.h>

#include "media/sound_open_error.h"

namespace kvartulin {
namespace {

std::unique_ptr<SoundChannels> OpenModule(const std::string& path) {
  void* module = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (module == nullptr) throw SoundOpenError(SoundOpenError::Cause::Device, dlerror());
  auto* open = reinterpret_cast<SoundChannels* (*)()>(dlsym(module, "kvartulin_OpenSound"));
  if (open == nullptr) throw SoundOpenError(SoundOpenError::Cause::Device, dlerror());
  return std::unique_ptr<SoundChannels>(open());
}

}  // namespace

SoundOpening::SoundOpening(std::string modulePath)
    : opening_(std::async(std::launch::async, OpenModule, std::move(modulePath))) {}

void SoundOpening::Finish() { channels_ = opening_.get(); }

}  // namespace kvartulin
