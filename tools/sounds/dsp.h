#pragma once
// The few signal-processing pieces every generated sound is built from: mono float buffers at
// one sample rate, a repeatable noise source, filters, a room reverb and mixing helpers.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kvartulin::sounds {

inline constexpr int kRate = 22050;
inline constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<float>;

inline std::size_t Samples(double seconds) { return static_cast<std::size_t>(seconds * kRate + 0.5); }
inline Buffer Silence(double seconds) { return Buffer(Samples(seconds), 0.0F); }

// A fixed seed per sound keeps every build's files identical.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ULL + 1) {}
  double Uniform() {  // [0, 1)
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<double>(state_ >> 11) * (1.0 / 9007199254740992.0);
  }
  double Uniform(double low, double high) { return low + (high - low) * Uniform(); }
  float Noise() { return static_cast<float>(Uniform(-1.0, 1.0)); }

 private:
  std::uint64_t state_;
};

// The usual second-order sections (RBJ cookbook).
class Biquad {
 public:
  static Biquad LowPass(double hz, double q = 0.707);
  static Biquad HighPass(double hz, double q = 0.707);
  static Biquad BandPass(double hz, double q);

  float operator()(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
  }
  void Apply(Buffer& buffer) {
    for (float& s : buffer) s = (*this)(s);
  }

 private:
  Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
      : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}
  double b0_, b1_, b2_, a1_, a2_;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A Schroeder room: parallel combs into series all-passes. `size` scales the delays (1 is a
// classroom), `decay` is the time the tail takes to fall by 60 dB, `damping` in [0, 1) dulls
// the tail as it fades, as soft walls do.
Buffer Reverb(const Buffer& dry, double size, double decay, double damping);

// Adds `sound` into `into` from `at` seconds on, times `gain`; whatever runs past the end is
// dropped.
void Mix(Buffer& into, const Buffer& sound, double at, float gain);
// A steep (fourth-order) high-pass at `hz`.
void CutBelow(Buffer& buffer, double hz);
// A steep high-pass near 50 Hz: takes out the offset and the rumble that room echoes pile up
// from low thuds, which only cost headroom and thump when a sound stops mid-way.
inline void RemoveRumble(Buffer& buffer) { CutBelow(buffer, 50); }
// Short fades at both ends, so that starting and stopping never clicks.
void FadeEnds(Buffer& buffer, double in, double out);

// Band-limited noise: white noise through a band-pass at `hz`.
Buffer FilteredNoise(Random& random, double seconds, double hz, double q);
// A slow random wobble between `low` and `high`, changing about `rate` times a second.
Buffer Wobble(Random& random, double seconds, double rate, double low, double high);

}  // namespace kvartulin::sounds
