#include "tools/sounds/limiter.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

namespace kvartulin::sounds {

namespace {

// The gain starts down this long before a peak and has arrived when it comes, along an S-shaped
// ramp that adds no click of its own; the ear does not hear a dip this short before a louder
// sound.
constexpr double kLookAheadSeconds = 0.005;
// It then holds this long, so that with the look-ahead it is taken over 10 ms, half a cycle of
// 50 Hz, the lowest the sounds keep: it never follows their waveform, which would distort it...
constexpr double kHoldSeconds = 0.005;
// ...and comes back up with this time constant: within a tenth of a second after a footstep or
// a drip, while the ear is still filled by it, so the room does not audibly breathe.
constexpr double kReleaseSeconds = 0.02;

// The smallest value over the window from `behind` samples back to `ahead` samples on, for every
// sample, in one pass: the queue keeps only the values that can still be a window's smallest.
std::vector<double> WindowMinimum(const std::vector<double>& values, std::size_t behind, std::size_t ahead) {
  std::vector<double> out(values.size());
  std::deque<std::size_t> candidates;
  std::size_t next = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    for (; next < values.size() && next <= i + ahead; ++next) {
      while (!candidates.empty() && values[candidates.back()] >= values[next]) candidates.pop_back();
      candidates.push_back(next);
    }
    while (candidates.front() + behind < i) candidates.pop_front();
    out[i] = values[candidates.front()];
  }
  return out;
}

// The mean of the last `length` values at every sample: a ramp where the values step.
std::vector<double> MovingAverage(const std::vector<double>& values, std::size_t length) {
  std::vector<double> out(values.size());
  double sum = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    sum += values[i];
    if (i >= length) sum -= values[i - length];
    out[i] = sum / static_cast<double>(std::min(i + 1, length));
  }
  return out;
}

}  // namespace

void Limit(Buffer& buffer, double ceiling) {
  // The gain each sample needs on its own.
  std::vector<double> gain(buffer.size());
  std::transform(buffer.begin(), buffer.end(), gain.begin(),
                 [&](float s) { return std::min(1.0, ceiling / std::abs(static_cast<double>(s))); });
  if (std::all_of(gain.begin(), gain.end(), [](double g) { return g == 1; })) return;

  // Two averages of half the look-ahead each make the S-shaped ramp. Every gain they average
  // at a sample was taken over a window reaching that sample, so none is above what it needs.
  const std::size_t half = std::max<std::size_t>(1, Samples(kLookAheadSeconds / 2));
  gain = WindowMinimum(gain, Samples(kHoldSeconds), 2 * half - 2);
  const double release = 1 - std::exp(-1 / (kReleaseSeconds * kRate));
  for (std::size_t i = 1; i < gain.size(); ++i)
    if (gain[i] > gain[i - 1]) gain[i] = gain[i - 1] + (gain[i] - gain[i - 1]) * release;
  gain = MovingAverage(MovingAverage(gain, half), half);
  for (std::size_t i = 0; i < buffer.size(); ++i) buffer[i] = static_cast<float>(buffer[i] * gain[i]);
}

}  // namespace kvartulin::sounds
