#include "tools/sounds/effects.h"

#include <algorithm>
#include <cmath>

namespace kvartulin::sounds {

namespace {

// Rumble out first, so that the fades are the last word at both ends. The level is the mix's
// (tools/sounds/mix_plan.h).
Buffer Finish(Buffer buffer, double fadeOut = 0.02) {
  RemoveRumble(buffer);
  FadeEnds(buffer, 0.001, fadeOut);
  return buffer;
}

double NoteHz(int midiKey) { return 440.0 * std::pow(2.0, (midiKey - 69) / 12.0); }

// A buzzer tone: odd harmonics falling off as a square wave's do up to 4 kHz, where the ear
// is keenest, so that it carries a little bite; nothing above, which would make it shrill.
Buffer Buzz(double hz, double seconds) {
  Buffer buzz = Silence(seconds);
  for (std::size_t i = 0; i < buzz.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    double s = 0;
    for (int k = 1; k * hz < 4000; k += 2) s += std::sin(2 * kPi * k * hz * t) / k;
    buzz[i] = static_cast<float>(s);
  }
  FadeEnds(buzz, 0.012, 0.03);
  return buzz;
}

// A small steel bar struck with a hard mallet, as a celesta's: the partials of a free bar,
// the upper ones dying first, and no tremolo, so that it stays apart from the tune's
// vibraphone.
Buffer Bar(double hz, double seconds) {
  constexpr struct {
    double ratio, tau, gain;
  } kPartials[] = {{1.0, 0.7, 1.0}, {2.756, 0.12, 0.25}, {5.404, 0.035, 0.08}};
  Buffer bar = Silence(seconds);
  for (const auto& partial : kPartials) {
    // A partial the sample rate cannot hold would fold back down as a stray lower tone.
    if (hz * partial.ratio >= kRate / 2.0) continue;
    for (std::size_t i = 0; i < bar.size(); ++i) {
      const double t = static_cast<double>(i) / kRate;
      bar[i] += static_cast<float>(partial.gain * std::sin(2 * kPi * hz * partial.ratio * t) *
                                   std::exp(-t / partial.tau) * std::min(1.0, t / 0.002));
    }
  }
  FadeEnds(bar, 0, 0.3);
  return bar;
}

// One stroke of a key: the plastic's few short resonances high up, where a click is heard,
// with the scrape of the switch over them. Nothing rings long enough to be a pitch.
Buffer KeyStroke(Random& random, float gain) {
  Buffer stroke = Silence(0.04);
  constexpr struct {
    double hz, tau;
    float gain;
  } kResonances[] = {{2450, 0.014, 0.6F}, {3350, 0.009, 0.4F}, {4400, 0.005, 0.25F}};
  for (const auto& resonance : kResonances) {
    const double hz = resonance.hz * random.Uniform(0.97, 1.03);
    for (std::size_t i = 0; i < stroke.size(); ++i) {
      const double t = static_cast<double>(i) / kRate;
      stroke[i] += resonance.gain * static_cast<float>(std::sin(2 * kPi * hz * t) * std::exp(-t / resonance.tau));
    }
  }
  Buffer scrape = Silence(0.04);
  for (std::size_t i = 0; i < scrape.size(); ++i)
    scrape[i] = random.Noise() * static_cast<float>(std::exp(-static_cast<double>(i) / kRate / 0.003));
  CutBelow(scrape, 2000);
  Biquad::LowPass(5500).Apply(scrape);
  Mix(stroke, scrape, 0, 0.15F);
  for (float& s : stroke) s *= gain;
  return stroke;
}

}  // namespace

Buffer KeyClick() {
  Random random(21);
  // The key's switch, the key bottoming out and the key coming back up, all within the time
  // the ear takes a click in: one crisp tick, well above the drips and the hangers' clinks in
  // pitch.
  Buffer click = Silence(0.08);
  Mix(click, KeyStroke(random, 1.0F), 0, 1.0F);
  Mix(click, KeyStroke(random, 0.8F), 0.013, 1.0F);
  Mix(click, KeyStroke(random, 0.6F), 0.034, 1.0F);
  return Finish(click, 0.01);
}

Buffer EnterSound() {
  // A muted tap on the panel, low and rounded: the pointer crossing it starts it again and
  // again, so it must neither announce anything nor tire the ear.
  Buffer tap = Silence(0.4);
  for (std::size_t i = 0; i < tap.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double s =
        std::sin(2 * kPi * 330 * t) * std::exp(-t / 0.07) + 0.3 * std::sin(2 * kPi * 785 * t) * std::exp(-t / 0.03);
    tap[i] = static_cast<float>(s * std::min(1.0, t / 0.008));
  }
  Mix(tap, Reverb(tap, 0.6, 0.25, 0.6), 0, 0.2F);
  return Finish(tap, 0.08);
}

Buffer AlarmSound() {
  // Two falling pairs of buzzes with room between them: "no", and "no" again, then the room's
  // answer dies away inside the file.
  Buffer alarm = Silence(1.5);
  constexpr double kTone = 0.16, kGap = 0.06, kPair = 2 * (kTone + kGap) + 0.08;
  for (int pair = 0; pair < 2; ++pair) {
    Mix(alarm, Buzz(587, kTone), pair * kPair, 1.0F);
    Mix(alarm, Buzz(440, kTone), pair * kPair + kTone + kGap, 1.0F);
  }
  Mix(alarm, Reverb(alarm, 1.0, 0.5, 0.5), 0, 0.25F);
  return Finish(alarm, 0.2);
}

Buffer AboutJingle() {
  // D minor climbing to its leading tone, then resolving: a detective's shrug, rung an octave
  // above the tune's melody so that the two never blend.
  constexpr struct {
    int key;
    double at, length;
    float gain;
  } kNotes[] = {
      {86, 0.00, 0.6, 0.6F},  {89, 0.16, 0.6, 0.6F}, {93, 0.32, 0.6, 0.6F}, {97, 0.48, 0.5, 0.6F},
      {86, 0.64, 2.0, 0.35F}, {93, 0.67, 2.0, 0.3F}, {98, 0.70, 2.0, 0.7F},
  };
  Buffer jingle = Silence(2.8);
  for (const auto& note : kNotes) Mix(jingle, Bar(NoteHz(note.key), note.length), note.at, note.gain);
  Mix(jingle, Reverb(jingle, 1.2, 1.0, 0.4), 0, 0.35F);
  return Finish(jingle, 0.3);
}

}  // namespace kvartulin::sounds
