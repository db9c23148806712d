/*
 * Measures loudness. Samples are K-weighted by two second-order sections and cut into overlapping
 * windows, and each window's mean square becomes a LUFS figure. These window powers feed the gated
 * integrated loudness, the stretch meters and the median. Alongside these sit plain measures of
 * peak, offset and spectral balance; the last uses a small in-place FFT over Hann-windowed frames.
 */
#include "tools/sounds/loudness.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numeric>
#include <vector>

namespace kvartulin::sounds {

namespace {

// At kRate a block is 8820 samples and each step moves 2205 on.
constexpr double kBlockSeconds = 0.4;
constexpr double kStepSeconds = 0.1;  // blocks overlap by three quarters
constexpr double kAbsoluteGate = -70;
constexpr double kRelativeGate = -10;
constexpr double kShortTermSeconds = 3;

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
  // k = tan(π·f/rate) prewarps the corner, so the bilinear transform puts the analogue shelf's
  // corner at the same hertz at this sample rate.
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

// A mean square of 0.1 gives 10·log10(0.1) − 0.691 = −10.691. Zero gives −infinity.
double LoudnessOf(double meanSquare) { return -0.691 + 10 * std::log10(meanSquare); }

// The mean square of each `window` samples of the weighted signal, one every `step`; a sound
// shorter than one window is padded with silence to one.
std::vector<double> WindowPowers(const Buffer& buffer, std::size_t window, std::size_t step) {
  Buffer padded = buffer;
  // Because the buffer is padded before weighting, even a click yields one full window, so every
  // caller gets at least one power.
  if (padded.size() < window) padded.resize(window, 0.0F);
  const std::vector<double> weighted = KWeighted(padded);
  std::vector<double> powers;
  for (std::size_t start = 0; start + window <= weighted.size(); start += step) {
    const double sum = std::accumulate(weighted.begin() + static_cast<std::ptrdiff_t>(start),
                                       weighted.begin() + static_cast<std::ptrdiff_t>(start + window), 0.0,
                                       [](double total, double s) { return total + s * s; });
    powers.push_back(sum / static_cast<double>(window));
  }
  return powers;
}

// An in-place radix-2 fast Fourier transform; the size is a power of two.
void Fourier(std::vector<std::complex<double>>& x) {
  const std::size_t n = x.size();
  // The first loop reorders the samples into bit-reversed index order, j tracking i with its bits
  // mirrored, so the butterflies can then work in place.
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; (j & bit) != 0; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(x[i], x[j]);
  }
  // Each pass merges pairs of half-length transforms into one of `length`, turning the twiddle w
  // by −2π/length per butterfly.
  for (std::size_t length = 2; length <= n; length <<= 1) {
    const std::complex<double> step = std::polar(1.0, -2 * kPi / static_cast<double>(length));
    for (std::size_t i = 0; i < n; i += length) {
      std::complex<double> w = 1;
      for (std::size_t k = 0; k < length / 2; ++k, w *= step) {
        const std::complex<double> even = x[i + k], odd = x[i + k + length / 2] * w;
        x[i + k] = even + odd;
        x[i + k + length / 2] = even - odd;
      }
    }
  }
}

}  // namespace

double IntegratedLoudness(const Buffer& buffer) {
  const std::vector<double> powers = WindowPowers(buffer, Samples(kBlockSeconds), Samples(kStepSeconds));
  auto gatedMean = [&](double gate) {
    double sum = 0;
    std::size_t count = 0;
    for (double power : powers)
      if (power > 0 && LoudnessOf(power) > gate) sum += power, ++count;
    return count == 0 ? 0.0 : sum / static_cast<double>(count);
  };
  // The first pass keeps blocks above −70 LUFS. If none pass, the sound counts as silent.
  const double aboveSilence = gatedMean(kAbsoluteGate);
  if (aboveSilence == 0) return -std::numeric_limits<double>::infinity();
  // The second gate sits 10 LU under the first pass's mean: if that mean is −20 LUFS, blocks at
  // −30 or below are dropped. The loudest block is never under the mean, so at least one block
  // passes and the log never sees zero.
  const double gated = gatedMean(LoudnessOf(aboveSilence) + kRelativeGate);
  return LoudnessOf(gated);
}

std::vector<double> StretchLoudness(const Buffer& buffer, double seconds, double step) {
  std::vector<double> loudness = WindowPowers(buffer, Samples(seconds), std::max<std::size_t>(1, Samples(step)));
  std::transform(loudness.begin(), loudness.end(), loudness.begin(), LoudnessOf);
  return loudness;
}

double LoudestStretch(const Buffer& buffer, double seconds) {
  const std::vector<double> loudness = StretchLoudness(buffer, seconds, seconds / 10);
  // WindowPowers pads to one window, so the list is never empty and max_element always finds an
  // element.
  return *std::max_element(loudness.begin(), loudness.end());
}

double MedianShortTermLoudness(const Buffer& buffer) {
  std::vector<double> loudness = StretchLoudness(buffer, kShortTermSeconds, kStepSeconds);
  // For an even count this takes the upper of the two middle values: with four stretches, the
  // third smallest.
  const auto middle = loudness.begin() + static_cast<std::ptrdiff_t>(loudness.size() / 2);
  std::nth_element(loudness.begin(), middle, loudness.end());
  return *middle;
}

void ScaleToLoudness(Buffer& buffer, double lufs) {
  const double now = IntegratedLoudness(buffer);
  if (!std::isfinite(now)) return;
  // The dB gap becomes an amplitude factor: going from −30 to a −23 target gives 10^(7/20) ≈ 2.24.
  const auto factor = static_cast<float>(std::pow(10.0, (lufs - now) / 20));
  for (float& s : buffer) s *= factor;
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

double PowerShareBetween(const Buffer& buffer, double low, double high) {
  // The spectrum of Hann-windowed frames, summed: a filter's slopes would count much of a tone
  // just outside the band as inside it.
  constexpr std::size_t kFrame = 2048;
  std::vector<double> window(kFrame);
  // A periodic Hann window, zero at the first sample. With the half-frame hop below, the frames
  // overlap by half.
  for (std::size_t i = 0; i < kFrame; ++i) window[i] = 0.5 - 0.5 * std::cos(2 * kPi * static_cast<double>(i) / kFrame);
  double between = 0, total = 0;
  std::vector<std::complex<double>> frame(kFrame);
  // The last frames run past the buffer and are padded with zeros, so every sample enters the
  // spectrum.
  for (std::size_t start = 0; start < buffer.size(); start += kFrame / 2) {
    for (std::size_t i = 0; i < kFrame; ++i) frame[i] = start + i < buffer.size() ? buffer[start + i] * window[i] : 0.0;
    Fourier(frame);
    // Bin 0, the offset, is left out of both sums. The bins run up to 1024, the Nyquist bin, each
    // about 10.77 Hz wide, so bin 93 sits near 1001 Hz.
    for (std::size_t bin = 1; bin <= kFrame / 2; ++bin) {
      const double power = std::norm(frame[bin]);
      const double hz = static_cast<double>(bin) * kRate / kFrame;
      total += power;
      if (hz >= low && hz < high) between += power;
    }
  }
  return total == 0 ? 0 : between / total;
}

double Decibels(double amplitude) { return 20 * std::log10(amplitude); }

}  // namespace kvartulin::sounds
