#pragma once
// A look at the sound before the game's window shows, with SDL alone: the audio device and
// every file as the channels will open them. SDL_mixer and FluidSynth, with the forty
// libraries beneath them, take longer to load than all the rest of the opening; when no file
// needs the mixer's judgement they can load once the window is on the screen, since nothing
// they do could then fail.

namespace kvartulin {

enum class SoundCheck {
  // The channels will open: the device opens, every wave is plain and already in the
  // device's format, and the tune reads whole with a soundfont that is whole.
  Opens,
  // Some file only the mixer can judge: the channels must be opened now, before the window.
  AskTheMixer,
};

// Throws SoundOpenError for what would stop the channels whatever the mixer said: no audio
// device, a file that cannot be opened, in the order the channels open them, or a damaged
// soundfont. Waves are read only as far as their headers.
SoundCheck CheckSound();

// Closes the device the check opened and kept, for the channels to open theirs. A check that
// throws has closed it already.
void ReleaseDevice();

}  // namespace kvartulin
