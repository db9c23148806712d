// The sound check's entries, looked up by name when the game loads it. Each runs on a thread
// SDL did not make, for which SDL frees the error buffer it keeps a thread only when told to.

#include <SDL.h>

#include "media/sound_check.h"

namespace {

struct FreesSdlThreadStorage {
  ~FreesSdlThreadStorage() { SDL_TLSCleanup(); }
};

}  // namespace

extern "C" int kvartulin_CheckSound() {
  const FreesSdlThreadStorage freed;
  return static_cast<int>(kvartulin::CheckSound());
}

extern "C" void kvartulin_ReleaseDevice() {
  const FreesSdlThreadStorage freed;
  kvartulin::ReleaseDevice();
}
