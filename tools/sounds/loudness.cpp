#include "tools/sounds/loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

#include "tools/sounds/limiter.h"

namespace kvartulin::sounds {

namespace {

constexpr double kBlockSeconds = 0.4;
constexpr double kStepSeconds = 0.1;  // blocks overlap by three quarters
constexpr double kAbsoluteGate = -70;
constexpr double kRelativeGate = -10;
// How near its loudness a limited sound must come, and in how many rounds at most.
constexpr double kCloseEnough = 0.01;
constexpr int kMostRounds = 20;

// One second-order section given directly by its coefficients (a0 = 1).
class Section {
 public:
  Section(double b0, double b1, double b2, double a1, double a2) : b0_(b0), b1_(b1), b2_(b2), a1_(a1), a2_(a2) {}
  double operator()(double x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  double b0_, b1_, b2_, a1_, a2_;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// The K-weighting's two stages, a high shelf of +4 dB above about 1.7 kHz and a high-pass near
// 38 Hz, brought to our sample rate from their analogue prototypes (the published 48 kHz
// coefficients hold at 48 kHz only).
std::vector<double> KWeighted(const Buffer& buffer) {
  double k = std::tan(kPi * 1681.974450955533 / kRate);
  double q = 0.7071752369554196;
  const double vh = std::pow(10.0, 3.999843853973347 / 20);
  const double vb = std::pow(vh, 0.4996667741545416);
  double a0 = 1 + k / q + k * k;
  Section shelf((vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0);
  k = std::tan(kPi * 38.13547087602444 / kRate);
  q = 0.5003270373238773;
  a0 = 1 + k / q + k * k;
  Section highPass(1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0);
  std::vector<double> weighted(buffer.size());
  std::transform(buffer.begin(), buffer.end(), weighted.begin(), [&](float s) { return highPass(shelf(s)); });
  return weighted;
}

double LoudnessOf(double meanSquare) { return -0.691 + 10 * std::log10(meanSquare); }

}  // namespace

double IntegratedLoudness(const Buffer& buffer) {
  const std::size_t block = Samples(kBlockSeconds);
  const std::size_t step = Samples(kStepSeconds);
  Buffer padded = buffer;
  if (padded.size() < block) padded.resize(block, 0.0F);
  const std::vector<double> weighted = KWeighted(padded);

  std::vector<double> powers;
  for (std::size_t start = 0; start + block <= weighted.size(); start += step) {
    const double sum = std::accumulate(weighted.begin() + static_cast<std::ptrdiff_t>(start),
                                       weighted.begin() + static_cast<std::ptrdiff_t>(start + block), 0.0,
                                       [](double total, double s) { return total + s * s; });
    powers.push_back(sum / static_cast<double>(block));
  }
  auto gatedMean = [&](double gate) {
    double sum = 0;
    std::size_t count = 0;
    for (double power : powers)
      if (power > 0 && LoudnessOf(power) > gate) sum += power, ++count;
    return count == 0 ? 0.0 : sum / static_cast<double>(count);
  };
  const double aboveSilence = gatedMean(kAbsoluteGate);
  if (aboveSilence == 0) return -std::numeric_limits<double>::infinity();
  const double gated = gatedMean(LoudnessOf(aboveSilence) + kRelativeGate);
  return LoudnessOf(gated);
}

void ScaleToLoudness(Buffer& buffer, double lufs, double peak) {
  // Limiting takes loudness off, the more the harder the sound is pushed into it, so the gain
  // is found by rounds of turning up and measuring, each round's step scaled by how much the
  // last one gained.
  const Buffer made = buffer;
  double previousGain = 0, previousLoudness = IntegratedLoudness(made);  // dB, LUFS
  if (!std::isfinite(previousLoudness)) return;
  double gain = lufs - previousLoudness;
  for (int round = 0;; ++round) {
    const auto factor = static_cast<float>(std::pow(10.0, gain / 20));
    std::transform(made.begin(), made.end(), buffer.begin(), [&](float s) { return s * factor; });
    Limit(buffer, peak);
    const double now = IntegratedLoudness(buffer);
    const double missing = lufs - now;
    if (std::abs(missing) < kCloseEnough || round == kMostRounds) return;
    const double slope = round == 0 ? 1 : std::clamp((now - previousLoudness) / (gain - previousGain), 0.2, 1.0);
    previousGain = gain;
    previousLoudness = now;
    gain += missing / slope;
  }
}

float Peak(const Buffer& buffer) {
  float peak = 0;
  for (float s : buffer) peak = std::max(peak, std::abs(s));
  return peak;
}

double DcOffset(const Buffer& buffer) {
  if (buffer.empty()) return 0;
  return std::accumulate(buffer.begin(), buffer.end(), 0.0) / static_cast<double>(buffer.size());
}

double PowerShareBelow(const Buffer& buffer, double hz) {
  // A fourth-order low-pass, steep enough that little above `hz` leaks into the share.
  Biquad low1 = Biquad::LowPass(hz), low2 = Biquad::LowPass(hz);
  double below = 0, total = 0;
  for (float s : buffer) {
    const double low = low2(low1(s));
    below += low * low;
    total += static_cast<double>(s) * s;
  }
  return total == 0 ? 0 : below / total;
}

double Decibels(double amplitude) { return 20 * std::log10(amplitude); }

}  // namespace kvartulin::sounds
