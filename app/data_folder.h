#pragma once

namespace kvartulin {

// The sounds are opened relative to the working folder. When that folder holds no data/ (an
// installed game started from the desktop menu or a terminal elsewhere), the game moves to
// the folder the installation put its data/ in, found from where the program lies.
void EnterDataFolder();

}  // namespace kvartulin
