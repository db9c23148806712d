// The sound module's one entry, looked up by name when the game loads it.

#include "media/sdl_sound_channels.h"

extern "C" kvartulin::SoundChannels* kvartulin_OpenSound() { return new kvartulin::SdlSoundChannels(); }
