#pragma once
// Short sounds of a school building, each made from noise and sine partials; the ambiences
// scatter them over a background and the effects use some of them directly.

#include "tools/sounds/dsp.h"

namespace kvartulin::sounds {

// A shoe on a hard floor: a dull thud under a heel click. `hardness` in [0, 1] moves from
// soft soles to heels.
Buffer Footstep(Random& random, double hardness);
// One key of a computer keyboard going down and up.
Buffer TypingClick(Random& random);
// A wall clock's tick (`tock` is the lower of the pair), each a little unlike the last.
Buffer ClockTick(Random& random, bool tock);
// A water drop falling into a basin: a short upward-gliding "plink" near `hz`.
Buffer Drip(double hz);
// A wire coat hanger knocking on another: a few inharmonic metal partials.
Buffer Clink(Random& random, double hz);
// Cloth rubbing on cloth for `seconds`.
Buffer Rustle(Random& random, double seconds);
// A heavy door shutting: a low thump with a rattle.
Buffer Thump(Random& random);
// An electric school bell ringing for `seconds`, as heard right beside it.
Buffer ElectricBell(Random& random, double seconds);
// People talking far off: formant-coloured noise moving at syllable pace.
Buffer Murmur(Random& random, double seconds);
// Mains hum on `fundamental` (50 Hz here) with the harmonics that transformers add.
Buffer Hum(double seconds, double fundamental);
// A dot-matrix printer printing one line.
Buffer PrinterLine(Random& random, double seconds);

}  // namespace kvartulin::sounds
