// The sound module's one entry, looked up by name when the game loads it. It runs on a thread
// the game made, for which SDL frees the error buffer it keeps a thread only when told to.

#include <SDL.h>

#include "media/sdl_sound_channels.h"

namespace {

struct FreesSdlThreadStorage {
  ~FreesSdlThreadStorage() { SDL_TLSCleanup(); }
};

}  // namespace

extern "C" kvartulin::SoundChannels* kvartulin_OpenSound() {
  const FreesSdlThreadStorage freed;
  return new kvartulin::SdlSoundChannels();
}
