#pragma once
// The one box a game whose sound cannot open shows before it ends.

#include "media/sound_open_error.h"

namespace kvartulin {

// The error as the media system gives it, its kind first; when it is the sound device, also
// what that means to a player and how to play without sound. Returns once it is answered.
void ShowSoundBox(const SoundOpenError& error);

}  // namespace kvartulin
