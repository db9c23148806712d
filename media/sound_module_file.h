#pragma once
// A look at a sound module's file before the game relies on it. The channels' module is
// loaded only once the window is on the screen, since SDL_mixer, FluidSynth and the forty
// libraries beneath them take long to load; what could stop it loading then (the file gone,
// empty, not a library, another library) is found here, before the window, from the file
// alone.

#include <string>

namespace kvartulin {

// Throws SoundOpenError of the module's kind, naming the module at `path`, unless it is a
// 64-bit ELF shared library of this machine that exports the function `entry`.
void CheckSoundModule(const std::string& path, const std::string& entry);

}  // namespace kvartulin
