#pragma once
// A look-ahead peak limiter: it turns a sound down just before a peak that would pass the
// ceiling and lets it back up slowly after it, so that loud moments come out quieter but whole,
// never flattened at their tops as a clipper leaves them.

#include "tools/sounds/dsp.h"

namespace kvartulin::sounds {

// Holds every sample of `buffer` at or under `ceiling` (1 being full scale). Where the sound
// stays under it, it is left as it was.
void Limit(Buffer& buffer, double ceiling);

}  // namespace kvartulin::sounds
