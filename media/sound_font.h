#pragma once
// The soundfont the tune is played with, looked through before the synthesiser reads it: a
// synthesiser given a damaged one starts without a word and plays the tune as silence.

#include <string>

namespace kvartulin {

// The soundfont named first in SDL_SOUNDFONTS, where a player names one as for any program
// on SDL_mixer, else Debian's default-GM.sf2 where some package provides it, else TimGM6mb.
std::string SoundFontPath();

// Throws SoundOpenError naming the soundfont at `path` when it cannot be opened, when it is of
// a version the synthesiser does not read (2 and 3 it does), or when its chunks (the RIFF
// header, its three lists in their order, the sample data, the nine preset tables) do not lie
// whole inside the file with tables of whole records, when a table points past another (zones,
// generators, instruments, samples), or when its samples would sound nothing: one reaches past
// the sample data or lies in a synthesiser's ROM, or all are empty.
void CheckSoundFont(const std::string& path);

}  // namespace kvartulin
