#include "tools/sounds/effects.h"

#include <algorithm>
#include <cmath>

#include "tools/sounds/sound_events.h"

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

// A soft buzzer tone: odd harmonics falling off as a triangle wave's do, so that it buzzes
// without the square wave's glare, and none above 4 kHz.
Buffer Buzz(double hz, double seconds) {
  Buffer buzz = Silence(seconds);
  for (std::size_t i = 0; i < buzz.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    double s = 0;
    for (int k = 1; k * hz < 4000; k += 2) s += std::sin(2 * kPi * k * hz * t) / (k * k);
    buzz[i] = static_cast<float>(s);
  }
  FadeEnds(buzz, 0.012, 0.03);
  return buzz;
}

// A struck metal bar with a slow tremolo, as a vibraphone's fans give it.
Buffer Bar(double hz, double seconds) {
  Buffer bar = Silence(seconds);
  for (std::size_t i = 0; i < bar.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double tremolo = 1 - 0.25 * (1 - std::cos(2 * kPi * 5.5 * t)) / 2;
    const double s = std::sin(2 * kPi * hz * t) * std::exp(-t / 0.9) +
                     0.25 * std::sin(2 * kPi * 4 * hz * t) * std::exp(-t / 0.15) +
                     0.05 * std::sin(2 * kPi * 10 * hz * t) * std::exp(-t / 0.03);
    bar[i] = static_cast<float>(s * tremolo * std::min(1.0, t / 0.004));
  }
  FadeEnds(bar, 0, 0.3);
  return bar;
}

}  // namespace

Buffer KeyClick() {
  Random random(21);
  // The key's body knocking as it bottoms out, under the keyboard's own click: rounder than
  // the click alone, it carries as far at a lower peak.
  Buffer click = Silence(0.09);
  for (std::size_t i = 0; i < click.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    click[i] = static_cast<float>(std::sin(2 * kPi * 1150 * t) * std::exp(-t / 0.012) * std::min(1.0, t / 0.001));
  }
  Mix(click, TypingClick(random), 0, 0.5F);
  return Finish(click);
}

Buffer EnterSound() {
  // A muted tap on the panel, low and rounded: the pointer crossing it starts it again and
  // again, so it must neither announce anything nor tire the ear.
  Buffer tap = Silence(0.4);
  for (std::size_t i = 0; i < tap.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double s = std::sin(2 * kPi * 330 * t) * std::exp(-t / 0.07) +
                     0.3 * std::sin(2 * kPi * 785 * t) * std::exp(-t / 0.03);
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
  // D minor climbing to its leading tone, then resolving: a detective's shrug.
  constexpr struct {
    int key;
    double at, length;
    float gain;
  } kNotes[] = {
      {62, 0.00, 0.6, 0.6F}, {65, 0.16, 0.6, 0.6F}, {69, 0.32, 0.6, 0.6F}, {73, 0.48, 0.5, 0.6F},
      {50, 0.64, 2.0, 0.4F}, {57, 0.67, 2.0, 0.35F}, {65, 0.70, 2.0, 0.3F}, {74, 0.73, 2.0, 0.8F},
  };
  Buffer jingle = Silence(2.8);
  for (const auto& note : kNotes) Mix(jingle, Bar(NoteHz(note.key), note.length), note.at, note.gain);
  Mix(jingle, Reverb(jingle, 1.2, 1.0, 0.4), 0, 0.35F);
  return Finish(jingle, 0.3);
}

}  // namespace kvartulin::sounds
