#pragma once
// How loud a sound is to a listener, measured the broadcasters' way (EBU R128): the signal
// K-weighted (bass discounted, presence lifted, as the ear does), its power taken over 400 ms
// blocks, and the quiet blocks gated out so that pauses do not pull the figure down.

#include <vector>

#include "tools/sounds/dsp.h"

namespace kvartulin::sounds {

// Integrated loudness in LUFS. A sound shorter than one block counts as that block with the
// rest silent, which is how a listener takes a click: as a short event within a moment.
// Returns -infinity when nothing passes the gates.
double IntegratedLoudness(const Buffer& buffer);

// The loudness of each stretch of `seconds`, one every `step` seconds: 3 s is the meters'
// short-term loudness, and a few tens of milliseconds what a click is heard by.
std::vector<double> StretchLoudness(const Buffer& buffer, double seconds, double step);
// The loudest stretch of `seconds`.
double LoudestStretch(const Buffer& buffer, double seconds);
// The median of the short-term (3 s) loudness: how loud a long sound usually is, its
// occasional events left aside.
double MedianShortTermLoudness(const Buffer& buffer);

// Scales the whole buffer to the integrated loudness `lufs`, by one gain: nothing is limited,
// so every event keeps its height above the rest.
void ScaleToLoudness(Buffer& buffer, double lufs);

// The largest sample's magnitude, 1 being full scale.
float Peak(const Buffer& buffer);

// The mean sample: the offset that makes a speaker cone sit off its rest.
double DcOffset(const Buffer& buffer);

// The share of the sound's power below `hz`: rumble no small speaker can play, which still
// takes headroom.
double PowerShareBelow(const Buffer& buffer, double hz);
// The share of its power between `low` and `high` Hz, from its spectrum.
double PowerShareBetween(const Buffer& buffer, double low, double high);

double Decibels(double amplitude);

}  // namespace kvartulin::sounds
