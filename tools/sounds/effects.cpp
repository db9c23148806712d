#include "tools/sounds/effects.h"

#include <algorithm>
#include <cmath>

#include "tools/sounds/sound_events.h"

namespace kvartulin::sounds {

namespace {

constexpr float kEffectPeak = 0.7F;

Buffer Finish(Buffer buffer) {
  FadeEnds(buffer, 0.001, 0.02);
  Normalise(buffer, kEffectPeak);
  return buffer;
}

double NoteHz(int midiKey) { return 440.0 * std::pow(2.0, (midiKey - 69) / 12.0); }

// A square-ish tone from odd harmonics, kept below the Nyquist limit so it never aliases.
Buffer Beep(double hz, double seconds) {
  Buffer beep = Silence(seconds);
  for (std::size_t i = 0; i < beep.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    double s = 0;
    for (int k = 1; k * hz < kRate / 2.0; k += 2) s += std::sin(2 * kPi * k * hz * t) / k;
    beep[i] = static_cast<float>(s);
  }
  FadeEnds(beep, 0.004, 0.01);
  return beep;
}

// A struck metal bar with a slow tremolo, as a vibraphone's fans give it.
Buffer Bar(double hz, double seconds) {
  Buffer bar = Silence(seconds);
  for (std::size_t i = 0; i < bar.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double tremolo = 1 - 0.25 * (1 - std::cos(2 * kPi * 5.5 * t)) / 2;
    const double s = std::sin(2 * kPi * hz * t) * std::exp(-t / 0.9) +
                     0.25 * std::sin(2 * kPi * 4 * hz * t) * std::exp(-t / 0.15) +
                     0.08 * std::sin(2 * kPi * 10 * hz * t) * std::exp(-t / 0.03);
    bar[i] = static_cast<float>(s * tremolo * std::min(1.0, t / 0.002));
  }
  FadeEnds(bar, 0, 0.3);
  return bar;
}

}  // namespace

Buffer KeyClick() {
  Random random(21);
  return Finish(TypingClick(random));
}

Buffer EnterSound() {
  Random random(22);
  Buffer enter = Silence(1.4);
  Mix(enter, Beep(NoteHz(84), 0.12), 0.0, 0.5F);
  Mix(enter, Beep(NoteHz(91), 0.2), 0.15, 0.5F);
  // The latch: a solenoid's clack, then the door's weight settling.
  Buffer clack = Thump(random);
  Biquad::HighPass(150).Apply(clack);
  Mix(enter, clack, 0.45, 0.9F);
  Mix(enter, TypingClick(random), 0.45, 0.8F);
  Mix(enter, Reverb(enter, 1.0, 0.6, 0.5), 0, 0.3F);
  return Finish(enter);
}

Buffer AlarmSound() {
  constexpr double kHalf = 0.3;
  Buffer alarm = Silence(3.2);
  for (int i = 0; i < 10; ++i) Mix(alarm, Beep(i % 2 == 0 ? 880 : 660, kHalf), i * kHalf, 0.5F);
  Mix(alarm, Reverb(alarm, 1.3, 0.8, 0.3), 0, 0.3F);
  return Finish(alarm);
}

Buffer AboutJingle() {
  // D minor climbing to its leading tone, then resolving: a detective's shrug.
  constexpr struct {
    int key;
    double at, length;
    float gain;
  } kNotes[] = {
      {62, 0.00, 0.6, 0.6F}, {65, 0.16, 0.6, 0.6F}, {69, 0.32, 0.6, 0.6F}, {73, 0.48, 0.5, 0.6F},
      {74, 0.64, 2.0, 0.8F}, {50, 0.64, 2.0, 0.4F}, {57, 0.64, 2.0, 0.35F}, {65, 0.66, 2.0, 0.3F},
  };
  Buffer jingle = Silence(2.8);
  for (const auto& note : kNotes) Mix(jingle, Bar(NoteHz(note.key), note.length), note.at, note.gain);
  Mix(jingle, Reverb(jingle, 1.2, 1.0, 0.4), 0, 0.35F);
  return Finish(jingle);
}

}  // namespace kvartulin::sounds
