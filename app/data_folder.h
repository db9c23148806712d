#pragma once

namespace kvartulin {

// The sounds are opened relative to the working folder, so the game moves to the folder that
// holds them: the program's own (as in the build folder), else the one the installation put
// them in, found from where the program lies. Whatever folder the game was started from plays
// no part: a player's own ~/data is none of the game's. With neither, the game stays in its
// program's folder, and the missing sounds are reported against it.
void EnterDataFolder();

}  // namespace kvartulin
