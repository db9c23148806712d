#pragma once
// How loud a sound is to a listener, measured the broadcasters' way (EBU R128): the signal
// K-weighted (bass discounted, presence lifted, as the ear does), its power taken over 400 ms
// blocks, and the quiet blocks gated out so that pauses do not pull the figure down.

#include "tools/sounds/dsp.h"

namespace kvartulin::sounds {

// Integrated loudness in LUFS. A sound shorter than one block counts as that block with the
// rest silent, which is how a listener takes a click: as a short event within a moment.
// Returns -infinity when nothing passes the gates.
double IntegratedLoudness(const Buffer& buffer);

// Scales the whole buffer to the integrated loudness `lufs`, limiting whatever would then peak
// above `peak` (1 being full scale) and turning the whole up again until the limited sound has
// that loudness.
void ScaleToLoudness(Buffer& buffer, double lufs, double peak = 1);

// The largest sample's magnitude, 1 being full scale.
float Peak(const Buffer& buffer);

// The mean sample: the offset that makes a speaker cone sit off its rest.
double DcOffset(const Buffer& buffer);

// The share of the sound's power below `hz`: rumble no small speaker can play, which still
// takes headroom.
double PowerShareBelow(const Buffer& buffer, double hz);

double Decibels(double amplitude);

}  // namespace kvartulin::sounds
