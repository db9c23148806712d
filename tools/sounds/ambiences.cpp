#include "tools/sounds/ambiences.h"

#include <cmath>

#include "tools/sounds/sound_events.h"

namespace kvartulin::sounds {

namespace {

// Rumble out first, so that the fades are the last word at both ends. The level is the mix's
// (tools/sounds/mix_plan.h).
Buffer Finish(Buffer buffer) {
  RemoveRumble(buffer);
  FadeEnds(buffer, 0.8, 1.5);
  return buffer;
}

// Someone typing: runs of keystrokes at typing pace with pauses to think in between.
void AddTyping(Buffer& into, Random& random, double from, double to, double pace, float gain) {
  double t = from;
  while (t < to) {
    const int keys = static_cast<int>(random.Uniform(6, 22));
    for (int k = 0; k < keys && t < to; ++k) {
      Mix(into, TypingClick(random), t, gain * static_cast<float>(random.Uniform(0.6, 1.0)));
      t += pace * random.Uniform(0.6, 1.6);
    }
    t += random.Uniform(0.8, 3.5);
  }
}

// A walk of `steps` steps from `at`; the gain rises and falls as the walker passes by.
void AddWalk(Buffer& into, Random& random, double at, int steps, double pace, double hardness,
             float gain) {
  for (int i = 0; i < steps; ++i) {
    const double passing = std::sin(kPi * (i + 0.5) / steps);
    Mix(into, Footstep(random, hardness), at + i * pace * random.Uniform(0.95, 1.05),
        gain * static_cast<float>(0.25 + 0.75 * passing));
  }
}

Buffer Muffled(Buffer buffer, double hz) {
  Biquad first = Biquad::LowPass(hz);
  Biquad second = Biquad::LowPass(hz);
  for (float& s : buffer) s = second(first(s));
  return buffer;
}

void Scale(Buffer& buffer, const Buffer& by) {
  for (std::size_t i = 0; i < buffer.size() && i < by.size(); ++i) buffer[i] *= by[i];
}

}  // namespace

Buffer ClassroomAmbience() {
  constexpr double kLength = 32;
  Random random(1);
  Buffer room = Muffled(Hum(kLength, 50), 400);
  for (float& s : room) s *= 0.08F;
  // Two computers' fans, each breathing at its own slow pace.
  for (double fan : {430.0, 610.0}) {
    Buffer noise = Muffled(FilteredNoise(random, kLength, fan, 0.6), 900);
    Scale(noise, Wobble(random, kLength, 0.3, 0.6, 1.0));
    Mix(room, noise, 0, 0.25F);
  }
  Buffer clicks = Silence(kLength);
  AddTyping(clicks, random, 1.0, kLength - 2, 0.14, 0.5F);
  // A hard disk seeking now and then: a short chatter of soft ticks.
  for (double t = 3; t < kLength - 2; t += random.Uniform(4, 8)) {
    for (int k = 0, n = static_cast<int>(random.Uniform(5, 12)); k < n; ++k)
      Mix(clicks, Muffled(TypingClick(random), 1500), t + k * random.Uniform(0.03, 0.07), 0.25F);
  }
  // Mouse double-clicks.
  for (double t = 5.5; t < kLength - 2; t += random.Uniform(6, 9)) {
    Mix(clicks, TypingClick(random), t, 0.35F);
    Mix(clicks, TypingClick(random), t + 0.12, 0.35F);
  }
  Mix(room, clicks, 0, 1.0F);
  Mix(room, Reverb(clicks, 1.0, 0.5, 0.5), 0, 0.5F);
  return Finish(room);
}

Buffer EntranceHallAmbience() {
  constexpr double kLength = 30;
  Random random(2);
  // The street through the front doors: a low rumble.
  Buffer hall = Muffled(FilteredNoise(random, kLength, 90, 0.7), 200);
  Scale(hall, Wobble(random, kLength, 0.2, 0.5, 1.0));
  for (float& s : hall) s *= 1.5F;
  Buffer events = Muffled(Murmur(random, kLength), 1600);
  for (float& s : events) s *= 0.25F;
  AddWalk(events, random, 2.0, 14, 0.52, 0.7, 0.9F);
  AddWalk(events, random, 12.5, 10, 0.45, 0.3, 0.7F);
  AddWalk(events, random, 20.0, 16, 0.55, 0.9, 0.8F);
  Mix(events, Thump(random), 9.2, 1.0F);
  Mix(events, Thump(random), 24.5, 0.8F);
  Mix(hall, events, 0, 0.4F);
  Mix(hall, Reverb(events, 2.6, 2.8, 0.35), 0, 1.2F);
  return Finish(hall);
}

Buffer SecretaryAmbience() {
  constexpr double kLength = 28;
  Random random(3);
  Buffer office = Muffled(FilteredNoise(random, kLength, 200, 0.5), 500);
  for (float& s : office) s *= 0.6F;
  Mix(office, Hum(kLength, 50), 0, 0.01F);
  Buffer events = Silence(kLength);
  for (int second = 0; second < kLength; ++second)
    Mix(events, ClockTick(second % 2 == 1), second + 0.3, 0.5F);
  AddTyping(events, random, 2.0, 9.0, 0.22, 0.3F);
  AddTyping(events, random, 23.5, kLength - 1, 0.22, 0.3F);
  Mix(events, Rustle(random, 0.8), 10.2, 0.12F);
  Mix(events, Rustle(random, 0.5), 11.4, 0.1F);
  Mix(events, Rustle(random, 1.0), 21.7, 0.12F);
  for (int line = 0; line < 3; ++line) Mix(events, PrinterLine(random, 1.3), 14.0 + 1.8 * line, 0.12F);
  Mix(office, events, 0, 1.0F);
  Mix(office, Reverb(events, 0.6, 0.35, 0.6), 0, 0.5F);
  return Finish(office);
}

Buffer StaircaseAmbience() {
  constexpr double kLength = 36;
  Random random(4);
  // A draught sighing down the stairwell.
  Buffer stairs = Muffled(FilteredNoise(random, kLength, 260, 0.8), 400);
  Scale(stairs, Wobble(random, kLength, 0.25, 0.2, 1.0));
  Buffer events = Silence(kLength);
  // Someone climbing three flights, pausing on each landing. The steps come nearer only a
  // little, and the stairwell's echo of them stays low: the walks are this place's loudest
  // stretches, and the steadier they are against the rest, the less the mix's limiter has to
  // hold them down.
  for (int flight = 0; flight < 3; ++flight)
    AddWalk(events, random, 1.5 + flight * 6.0, 11, 0.42, 0.85, 0.5F + 0.1F * flight);
  // Someone else running down, closer.
  AddWalk(events, random, 22.0, 18, 0.27, 0.6, 0.7F);
  Mix(events, Thump(random), 19.0, 0.6F);
  Mix(events, Muffled(Murmur(random, 2.5), 1200), 30.0, 0.6F);
  // Far below, a door, and someone crossing the ground floor.
  Mix(events, Muffled(Thump(random), 700), 28.6, 0.35F);
  AddWalk(events, random, 31.0, 9, 0.5, 0.4, 0.3F);
  Mix(stairs, events, 0, 0.35F);
  Mix(stairs, Reverb(events, 2.2, 3.5, 0.2), 0, 1.0F);
  return Finish(stairs);
}

Buffer ToiletAmbience() {
  constexpr double kLength = 30;
  Random random(5);
  // The cistern never quite stops hissing, loud enough to carry the room between the drips, so
  // that they need not be held down to reach the room's loudness.
  Buffer toilet = FilteredNoise(random, kLength, 5000, 0.7);
  for (float& s : toilet) s *= 0.1F;
  Mix(toilet, Muffled(Hum(kLength, 50), 250), 0, 0.01F);
  Buffer water = Silence(kLength);
  // The tap drips nearly, but not quite, regularly.
  for (double t = 0.4; t < kLength - 1; t += random.Uniform(0.9, 1.6))
    Mix(water, Drip(random.Uniform(950, 1250)), t, static_cast<float>(random.Uniform(0.5, 0.9)));
  // The cistern refills: a rush of water and bubbles, no louder than the drips, or the mix's
  // limiter would hold the rush down for the whole of its six seconds.
  Buffer refill = FilteredNoise(random, 6, 1800, 0.6);
  FadeEnds(refill, 1.0, 3.0);
  Mix(water, refill, 12.0, 0.2F);
  for (double t = 12.2; t < 17.5; t += random.Uniform(0.03, 0.12))
    Mix(water, Drip(random.Uniform(280, 600)), t, static_cast<float>(random.Uniform(0.05, 0.2)));
  Mix(toilet, water, 0, 0.35F);
  Mix(toilet, Reverb(water, 1.2, 1.6, 0.1), 0, 0.8F);
  return Finish(toilet);
}

Buffer CloakroomAmbience() {
  constexpr double kLength = 26;
  Random random(6);
  Buffer cloakroom = Muffled(FilteredNoise(random, kLength, 150, 0.6), 250);
  for (float& s : cloakroom) s *= 0.8F;
  Buffer events = Silence(kLength);
  for (double t = 1.5; t < kLength - 2; t += random.Uniform(3, 6)) {
    for (int k = 0, n = static_cast<int>(random.Uniform(2, 4)); k < n; ++k)
      Mix(events, Clink(random, random.Uniform(900, 1400)), t + k * random.Uniform(0.08, 0.3), 0.25F);
  }
  for (double t = 3.0; t < kLength - 2; t += random.Uniform(2.5, 5))
    Mix(events, Muffled(Rustle(random, random.Uniform(0.4, 1.1)), 2500), t, 0.25F);
  // The bell for the end of a lesson, through two walls, and the corridor filling up after it.
  Mix(events, Muffled(ElectricBell(random, 3.0), 900), 14.0, 0.8F);
  Mix(events, Muffled(Murmur(random, 8.0), 700), 17.5, 0.5F);
  Mix(cloakroom, events, 0, 1.0F);
  Mix(cloakroom, Reverb(events, 0.7, 0.3, 0.8), 0, 0.3F);
  return Finish(cloakroom);
}

}  // namespace kvartulin::sounds
