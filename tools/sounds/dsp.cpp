/*
 * Builds the pieces every sound is made from: biquad factories that turn a corner and Q into
 * coefficients, a Schroeder reverb made of private comb and all-pass delay lines, and in-place
 * helpers that mix, high-pass, fade and make noise or slow control curves. The generators draw
 * only from the Random they are given, so the same seed gives the same samples.
 */
#include "tools/sounds/dsp.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kvartulin::sounds {

namespace {

struct Coefficients {
  double cosW, alpha;
};

// w is the corner in radians per sample: at 100 Hz it is 2π·100/22050 ≈ 0.0285. A higher Q gives a
// smaller alpha.
Coefficients At(double hz, double q) {
  const double w = 2 * kPi * hz / kRate;
  return {std::cos(w), std::sin(w) / (2 * q)};
}

// A feedback delay line whose loop runs through a one-pole low-pass, so each round trip loses
// highs as well as level.
class Comb {
 public:
  Comb(std::size_t length, double feedback, double damping)
      : line_(length, 0.0F), feedback_(feedback), damping_(damping) {}
  float operator()(float x) {
    const float out = line_[pos_];
    filtered_ = static_cast<float>(out * (1 - damping_) + filtered_ * damping_);
    line_[pos_] = static_cast<float>(x + filtered_ * feedback_);
    pos_ = (pos_ + 1) % line_.size();
    return out;
  }

 private:
  Buffer line_;
  std::size_t pos_ = 0;
  double feedback_, damping_;
  float filtered_ = 0;
};

class AllPass {
 public:
  explicit AllPass(std::size_t length) : line_(length, 0.0F) {}
  float operator()(float x) {
    const float delayed = line_[pos_];
    const float out = delayed - kGain * x;
    line_[pos_] = x + kGain * delayed;
    pos_ = (pos_ + 1) % line_.size();
    return out;
  }

 private:
  static constexpr float kGain = 0.6F;
  Buffer line_;
  std::size_t pos_ = 0;
};

}  // namespace

// The coefficients are given raw and divided by a0 in Biquad's constructor.
Biquad Biquad::LowPass(double hz, double q) {
  const auto [c, a] = At(hz, q);
  return {(1 - c) / 2, 1 - c, (1 - c) / 2, 1 + a, -2 * c, 1 - a};
}

Biquad Biquad::HighPass(double hz, double q) {
  const auto [c, a] = At(hz, q);
  return {(1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + a, -2 * c, 1 - a};
}

Biquad Biquad::BandPass(double hz, double q) {
  const auto [c, a] = At(hz, q);
  return {a, 0, -a, 1 + a, -2 * c, 1 - a};
}

Buffer Reverb(const Buffer& dry, double size, double decay, double damping) {
  // Mutually prime delays keep the combs' echoes from lining up into a flutter.
  constexpr std::array kCombSeconds{0.0297, 0.0371, 0.0411, 0.0437};
  constexpr std::array kAllPassSeconds{0.0050, 0.0017};
  std::vector<Comb> combs;
  for (double seconds : kCombSeconds) {
    const double delay = seconds * size;
    // Each round trip scales the echo by the feedback, and decay/delay trips fill `decay` seconds,
    // so the product comes to 10^-3, a 60 dB fall. A 0.0297 s comb with decay 1 gets about 0.81.
    combs.emplace_back(Samples(delay), std::pow(10.0, -3 * delay / decay), damping);
  }
  std::vector<AllPass> allPasses;
  for (double seconds : kAllPassSeconds) allPasses.emplace_back(Samples(seconds));

  // The combs' feedback piles low notes up into a boom that outlasts the rest of the tail,
  // so the room is fed from 100 Hz up; the dry sound keeps its body.
  Biquad feed = Biquad::HighPass(100);
  // The wet buffer runs `decay` seconds past the dry sound, so the tail has room to fade. Only the
  // wet signal is returned, for callers to mix in.
  Buffer wet(dry.size() + Samples(decay), 0.0F);
  for (std::size_t i = 0; i < wet.size(); ++i) {
    const float x = feed(i < dry.size() ? dry[i] : 0.0F);
    float sum = 0;
    for (Comb& comb : combs) sum += comb(x);
    for (AllPass& allPass : allPasses) sum = allPass(sum);
    wet[i] = sum / static_cast<float>(combs.size());
  }
  return wet;
}

void Mix(Buffer& into, const Buffer& sound, double at, float gain) {
  const std::size_t start = Samples(at);
  for (std::size_t i = 0; i < sound.size() && start + i < into.size(); ++i) into[start + i] += sound[i] * gain;
}

void CutBelow(Buffer& buffer, double hz) {
  // Two Butterworth sections make one fourth-order Butterworth filter: flat above, 24 dB an
  // octave below.
  Biquad first = Biquad::HighPass(hz, 0.5412);
  Biquad second = Biquad::HighPass(hz, 1.3066);
  for (float& s : buffer) s = second(first(s));
}

void FadeEnds(Buffer& buffer, double in, double out) {
  // A fade longer than the buffer is cut to the buffer's length. A zero-length fade leaves the
  // samples alone rather than dividing by zero.
  const std::size_t fadeIn = std::min(Samples(in), buffer.size());
  const std::size_t fadeOut = std::min(Samples(out), buffer.size());
  for (std::size_t i = 0; i < fadeIn; ++i) buffer[i] *= static_cast<float>(i) / fadeIn;
  for (std::size_t i = 0; i < fadeOut; ++i) buffer[buffer.size() - 1 - i] *= static_cast<float>(i) / fadeOut;
}

Buffer FilteredNoise(Random& random, double seconds, double hz, double q) {
  Buffer noise(Samples(seconds));
  Biquad band = Biquad::BandPass(hz, q);
  for (float& s : noise) s = band(random.Noise());
  return noise;
}

Buffer Wobble(Random& random, double seconds, double rate, double low, double high) {
  // Random targets, eased towards with a raised-cosine step so the wobble has no corners.
  Buffer wobble(Samples(seconds));
  // This is the number of samples between targets: at rate 2 it is 11025. It is at least 1, so the
  // modulo never divides by zero.
  const std::size_t step = std::max<std::size_t>(1, Samples(1 / rate));
  double from = random.Uniform(low, high);
  double to = random.Uniform(low, high);
  for (std::size_t i = 0; i < wobble.size(); ++i) {
    if (i % step == 0 && i > 0) {
      from = to;
      to = random.Uniform(low, high);
    }
    // t runs from 0 to 1 within each step, and (1 − cos πt)/2 leaves and reaches each target with
    // zero slope.
    const double t = static_cast<double>(i % step) / step;
    wobble[i] = static_cast<float>(from + (to - from) * (1 - std::cos(kPi * t)) / 2);
  }
  return wobble;
}

}  // namespace kvartulin::sounds
