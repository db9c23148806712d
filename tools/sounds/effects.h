#pragma once
// The short sounds that answer the player: the lock's keys, its verdicts, the About jingle.

#include "tools/sounds/dsp.h"

namespace kvartulin::sounds {

Buffer KeyClick();     // a key of the lock's keypad
Buffer EnterSound();   // the lock accepts: two rising beeps and the latch letting go
Buffer AlarmSound();   // the lock refuses: a two-tone siren
Buffer AboutJingle();  // a few bars on a vibraphone-like bell

}  // namespace kvartulin::sounds
