// The sound check's entries, looked up by name when the game loads it.

#include "media/sound_check.h"

extern "C" int kvartulin_CheckSound() { return static_cast<int>(kvartulin::CheckSound()); }
extern "C" void kvartulin_ReleaseDevice() { kvartulin::ReleaseDevice(); }
