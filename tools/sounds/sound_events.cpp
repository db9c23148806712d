#include "tools/sounds/sound_events.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kvartulin::sounds {

namespace {

// A sine partial falling away exponentially, `tau` seconds per factor of e.
void AddPartial(Buffer& into, double hz, double tau, float gain, double start = 0) {
  const std::size_t from = Samples(start);
  for (std::size_t i = from; i < into.size(); ++i) {
    const double t = static_cast<double>(i - from) / kRate;
    into[i] += gain * static_cast<float>(std::sin(2 * kPi * hz * t) * std::exp(-t / tau));
  }
}

// Noise shaped by a near-instant attack and an exponential decay.
Buffer NoiseBurst(Random& random, double seconds, double tau) {
  Buffer burst(Samples(seconds));
  for (std::size_t i = 0; i < burst.size(); ++i)
    burst[i] = random.Noise() * static_cast<float>(std::exp(-static_cast<double>(i) / kRate / tau));
  return burst;
}

}  // namespace

Buffer Footstep(Random& random, double hardness) {
  Buffer step = Silence(0.25);
  AddPartial(step, random.Uniform(70, 95), 0.035, 0.8F);
  Buffer heel = NoiseBurst(random, 0.08, 0.006 + 0.01 * (1 - hardness));
  Biquad::BandPass(1200 + 1800 * hardness, 1.2).Apply(heel);
  Mix(step, heel, 0, static_cast<float>(0.4 + 1.2 * hardness));
  // The sole comes down a moment after the heel.
  Buffer sole = NoiseBurst(random, 0.06, 0.012);
  Biquad::LowPass(900).Apply(sole);
  Mix(step, sole, random.Uniform(0.06, 0.09), 0.5F);
  return step;
}

Buffer TypingClick(Random& random) {
  Buffer click = Silence(0.09);
  Buffer down = NoiseBurst(random, 0.02, 0.0015);
  Biquad::HighPass(2500).Apply(down);
  Mix(click, down, 0, 1.0F);
  AddPartial(click, random.Uniform(1800, 2600), 0.004, 0.25F);
  Buffer up = NoiseBurst(random, 0.015, 0.001);
  Biquad::BandPass(3500, 1.5).Apply(up);
  Mix(click, up, random.Uniform(0.05, 0.07), 0.5F);
  return click;
}

Buffer ClockTick(Random& random, bool tock) {
  // No two ticks of a real clock are quite alike: the escapement's click and its ring wander.
  Buffer tick = NoiseBurst(random, 0.05, random.Uniform(0.0017, 0.0025));
  Biquad::BandPass((tock ? 2200 : 3100) * random.Uniform(0.98, 1.02), 4).Apply(tick);
  AddPartial(tick, (tock ? 1650 : 2300) * random.Uniform(0.995, 1.005), 0.006,
             static_cast<float>(random.Uniform(0.25, 0.35)));
  return tick;
}

Buffer Drip(double hz) {
  Buffer drip = Silence(0.2);
  double phase = 0;
  for (std::size_t i = 0; i < drip.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The bubble shrinks as it rings, so its pitch glides upwards.
    phase += 2 * kPi * hz * (1 + 1.2 * t / 0.04) / kRate;
    drip[i] = static_cast<float>(std::sin(phase) * std::exp(-t / 0.03) * std::min(1.0, t / 0.001));
  }
  return drip;
}

Buffer Clink(Random& random, double hz) {
  // The partial ratios of a thin free bar: what makes wire sound like metal and not a bell.
  constexpr std::array kRatios{1.0, 2.756, 5.404, 8.933};
  Buffer clink = Silence(0.9);
  for (std::size_t k = 0; k < kRatios.size(); ++k) {
    const double partial = hz * kRatios[k] * random.Uniform(0.99, 1.01);
    // A partial the sample rate cannot hold would fold back down as a stray lower tone.
    if (partial < kRate / 2.0) AddPartial(clink, partial, 0.25 / (1 + k), 0.5F / (1 + k));
  }
  Mix(clink, NoiseBurst(random, 0.01, 0.001), 0, 0.3F);
  return clink;
}

Buffer Rustle(Random& random, double seconds) {
  Buffer rustle = FilteredNoise(random, seconds, 3200, 0.8);
  const Buffer crackle = Wobble(random, seconds, 40, 0.1, 1.0);
  for (std::size_t i = 0; i < rustle.size(); ++i) {
    const double t = static_cast<double>(i) / rustle.size();
    rustle[i] *= crackle[i] * static_cast<float>(std::sin(kPi * t));
  }
  return rustle;
}

Buffer Thump(Random& random) {
  Buffer thump = Silence(0.6);
  AddPartial(thump, 55, 0.09, 1.0F);
  AddPartial(thump, 110, 0.05, 0.4F);
  Buffer rattle = NoiseBurst(random, 0.3, 0.05);
  Biquad::BandPass(700, 2).Apply(rattle);
  Mix(thump, rattle, 0.005, 0.8F);
  return thump;
}

Buffer ElectricBell(Random& random, double seconds) {
  Buffer bell = Silence(seconds + 1.0);
  // The hammer strikes the gong some twenty times a second; each strike re-excites it.
  for (double t = 0; t < seconds; t += 1.0 / 22) {
    Buffer strike = Silence(0.6);
    AddPartial(strike, 980, 0.25, 0.5F);
    AddPartial(strike, 2650, 0.08, 0.3F);
    AddPartial(strike, 4150, 0.04, 0.2F);
    Mix(strike, NoiseBurst(random, 0.01, 0.001), 0, 0.3F);
    Mix(bell, strike, t, 0.35F);
  }
  return bell;
}

Buffer Murmur(Random& random, double seconds) {
  Buffer murmur = Silence(seconds);
  // Three voices, each with its own pitch of formants and pace of syllables.
  for (int voice = 0; voice < 3; ++voice) {
    const double shift = random.Uniform(0.85, 1.2);
    Buffer low = FilteredNoise(random, seconds, 520 * shift, 3);
    const Buffer high = FilteredNoise(random, seconds, 1450 * shift, 4);
    const Buffer syllables = Wobble(random, seconds, random.Uniform(4, 6), -0.6, 1.0);
    const Buffer phrases = Wobble(random, seconds, 0.4, -0.5, 1.0);
    for (std::size_t i = 0; i < murmur.size(); ++i) {
      const float loudness = std::max(0.0F, syllables[i]) * std::max(0.0F, phrases[i]);
      murmur[i] += (low[i] + 0.5F * high[i]) * loudness;
    }
  }
  return murmur;
}

Buffer Hum(double seconds, double fundamental) {
  Buffer hum = Silence(seconds);
  constexpr std::array kHarmonics{0.6F, 1.0F, 0.35F, 0.2F, 0.1F};
  for (std::size_t i = 0; i < hum.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    float s = 0;
    for (std::size_t k = 0; k < kHarmonics.size(); ++k)
      s += kHarmonics[k] * static_cast<float>(std::sin(2 * kPi * fundamental * (k + 1) * t + k));
    hum[i] = s;
  }
  return hum;
}

Buffer PrinterLine(Random& random, double seconds) {
  Buffer line = Silence(seconds + 0.3);
  // Nine needles firing in quick bursts as the head crosses the paper.
  const Buffer pattern = Wobble(random, seconds, 25, -1.0, 1.0);
  for (std::size_t i = 0; i < Samples(seconds); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const bool needle = std::fmod(t * 1100, 1.0) < 0.25 && pattern[i] > -0.2F;
    line[i] = needle ? random.Noise() : 0.0F;
  }
  Biquad::BandPass(2100, 1.5).Apply(line);
  // The carriage whirring back at the end of the line.
  Buffer whirr = FilteredNoise(random, 0.25, 380, 2);
  FadeEnds(whirr, 0.05, 0.1);
  Mix(line, whirr, seconds, 1.2F);
  return line;
}

}  // namespace kvartulin::sounds
