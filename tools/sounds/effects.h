#pragma once
// The short sounds that answer the player: the lock's keys, its verdicts, the About jingle.

#include "tools/sounds/dsp.h"

namespace kvartulin::sounds {

Buffer KeyClick();     // a key of the lock's keypad
Buffer EnterSound();   // the pointer over the lock: a soft muted tap
Buffer AlarmSound();   // the lock refuses: two falling pairs of soft buzzes
Buffer AboutJingle();  // a few bars on a vibraphone-like bell

}  // namespace kvartulin::sounds
