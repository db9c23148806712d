#pragma once
// Places each wave at its loudness in the mix, and reports what came of it: each file's
// figures and what the overlapping sounds add up to.

#include <map>
#include <ostream>
#include <vector>

#include "tools/sounds/dsp.h"
#include "tools/sounds/mix_plan.h"

namespace kvartulin::sounds {

struct Figures {
  double lufs;
  double peak;  // 1 is full scale
  double dc;
};

Figures Measure(const Buffer& buffer);

// The loudness and peak the mix plans for a wave channel; throws std::logic_error for one it
// has none for.
const Loudness& Planned(Id channel);

// Scales the sound to its channel's planned loudness.
void Place(Id channel, Buffer& buffer);

// The tune's peak, or the peak among the waves' figures.
double PeakOf(Id channel, const std::map<Id, Figures>& waves);

// What the peaks of sounds playing together add up to.
double SumOfPeaks(const std::vector<Id>& sounds, const std::map<Id, Figures>& waves);

// A table of every file's figures, and each overlap's sum of peaks.
void Report(std::ostream& out, const std::map<Id, Figures>& waves);

}  // namespace kvartulin::sounds
