#pragma once
// The audio device as the game opens it: the same for the channels and for the check made
// before the window shows.

#include <SDL.h>

namespace kvartulin {

// The waves are made in this very format, so the mixer keeps them as they are in the file:
// converting to stereo would take a third of the start-up time and three times the memory
// (the converter keeps its working buffer). The tune is mixed down to mono as it plays.
inline constexpr int kDeviceRate = 22050;
inline constexpr int kDeviceChannels = 1;
// About 46 ms of sound a buffer: a key click follows the key closely enough.
inline constexpr int kBufferSamples = 1024;
// The device may be given another rate or two channels rather than fail.
inline constexpr int kDeviceChanges = SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE;

// Before SDL starts: Qt owns the process, and SDL must not swallow SIGINT and SIGTERM for an
// event queue that nobody reads.
inline void LeaveSignalsToQt() { SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); }

}  // namespace kvartulin
