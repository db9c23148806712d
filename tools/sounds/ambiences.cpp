#include "tools/sounds/ambiences.h"

#include <cmath>

#include "tools/sounds/sound_events.h"

namespace kvartulin::sounds {

namespace {

// Long enough for a player to think over a puzzle in the place before it falls silent.
constexpr double kLength = 96;
// The room's own events stop this long before the end, so that their echoes have died and
// the file ends on the room's tone alone.
constexpr double kQuietEnd = 4;
constexpr double kEventsEnd = kLength - kQuietEnd;

// Rumble out first, so that the fades are the last word at both ends. The fade at the end is
// short: it only keeps the last sample from clicking, the room tone runs up to it. The level
// is the mix's (tools/sounds/mix_plan.h).
Buffer Finish(Buffer buffer) {
  RemoveRumble(buffer);
  FadeEnds(buffer, 0.5, 0.3);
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

// A walk of `steps` steps from `at`; the gain rises and falls as the walker passes by. Returns
// when the walk ends.
double AddWalk(Buffer& into, Random& random, double at, int steps, double pace, double hardness, float gain) {
  double t = at;
  for (int i = 0; i < steps; ++i) {
    const double passing = std::sin(kPi * (i + 0.5) / steps);
    Mix(into, Footstep(random, hardness), t,
        gain * static_cast<float>((0.25 + 0.75 * passing) * random.Uniform(0.85, 1.0)));
    t += pace * random.Uniform(0.93, 1.07);
  }
  return t;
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

void Scale(Buffer& buffer, float by) {
  for (float& s : buffer) s *= by;
}

// The room's echo of its events, added to them.
void AddEcho(Buffer& events, double size, double decay, double damping, float gain) {
  const Buffer echo = Reverb(events, size, decay, damping);
  Mix(events, echo, 0, gain);
}

}  // namespace

Buffer Ambience(const AmbienceLayers& layers) {
  Buffer room = layers.bed;
  Mix(room, layers.events, 0, 1.0F);
  return Finish(room);
}

AmbienceLayers ClassroomLayers() {
  Random random(1);
  // Mains hum through the monitors, from its second harmonic up: a small speaker plays it too.
  Buffer bed = Muffled(Hum(kLength, 50), 400);
  CutBelow(bed, 140);
  Scale(bed, 0.05F);
  // Two computers' fans, each breathing at its own slow pace.
  for (double fan : {430.0, 610.0}) {
    Buffer noise = Muffled(FilteredNoise(random, kLength, fan, 0.6), 900);
    Scale(noise, Wobble(random, kLength, 0.3, 0.6, 1.0));
    Mix(bed, noise, 0, 0.25F);
  }
  Buffer events = Silence(kLength);
  AddTyping(events, random, 1.0, kEventsEnd, 0.14, 0.13F);
  // A hard disk seeking now and then: a short chatter of soft ticks.
  for (double t = 3; t < kEventsEnd; t += random.Uniform(4, 9)) {
    for (int k = 0, n = static_cast<int>(random.Uniform(5, 12)); k < n; ++k)
      Mix(events, Muffled(TypingClick(random), 1500), t + k * random.Uniform(0.03, 0.07), 0.15F);
  }
  // Mouse double-clicks.
  for (double t = 5.5; t < kEventsEnd; t += random.Uniform(5, 11)) {
    const auto gain = static_cast<float>(random.Uniform(0.08, 0.14));
    Mix(events, TypingClick(random), t, gain);
    Mix(events, TypingClick(random), t + random.Uniform(0.1, 0.14), gain);
  }
  AddEcho(events, 1.0, 0.5, 0.5, 0.5F);
  return {bed, events};
}

AmbienceLayers EntranceHallLayers() {
  Random random(2);
  // The street through the front doors: traffic swelling and fading, heard from its low
  // middle, and far voices under the high ceiling.
  Buffer bed = Muffled(FilteredNoise(random, kLength, 240, 0.8), 500);
  Scale(bed, Wobble(random, kLength, 0.15, 0.3, 1.0));
  Scale(bed, 0.8F);
  Buffer voices = Muffled(Murmur(random, kLength), 1600);
  Scale(voices, Wobble(random, kLength, 0.05, 0.4, 1.0));
  Buffer events = Silence(kLength);
  Mix(events, voices, 0, 0.12F);
  // People crossing the hall, now near, now far, now in heels, now in trainers.
  for (double t = 1.5; t < kEventsEnd - 6;) {
    const int steps = static_cast<int>(random.Uniform(8, 17));
    const double end = AddWalk(events, random, t, steps, random.Uniform(0.45, 0.58), random.Uniform(0.2, 0.7),
                               static_cast<float>(random.Uniform(0.25, 0.42)));
    t = end + random.Uniform(1.5, 7);
  }
  // The front doors swinging shut.
  for (double t = 9; t < kEventsEnd - 2; t += random.Uniform(14, 26))
    Mix(events, Thump(random), t, static_cast<float>(random.Uniform(0.22, 0.32)));
  Scale(events, 0.4F);
  AddEcho(events, 2.6, 2.8, 0.35, 3.0F);
  return {bed, events};
}

AmbienceLayers SecretaryLayers() {
  Random random(3);
  Buffer bed = Muffled(FilteredNoise(random, kLength, 220, 0.5), 500);
  CutBelow(bed, 120);
  Scale(bed, 0.6F);
  Mix(bed, Hum(kLength, 50), 0, 0.006F);
  Buffer events = Silence(kLength);
  // The wall clock, all through.
  for (int second = 0; second < kEventsEnd; ++second)
    Mix(events, ClockTick(random, second % 2 == 1), second + 0.3, 0.35F);
  // The secretary typing in spells, shuffling papers, printing a page now and then.
  for (double t = 2; t < kEventsEnd - 8;) {
    const double spell = random.Uniform(5, 12);
    AddTyping(events, random, t, t + spell, 0.22, static_cast<float>(random.Uniform(0.16, 0.24)));
    t += spell + random.Uniform(1, 3);
    const double after = random.Uniform();
    if (after < 0.45) {
      Mix(events, Rustle(random, random.Uniform(0.5, 1.1)), t, static_cast<float>(random.Uniform(0.08, 0.12)));
      t += random.Uniform(2, 5);
    } else if (after < 0.7 && t < kEventsEnd - 12) {
      for (int line = 0, lines = static_cast<int>(random.Uniform(2, 5)); line < lines;
           ++line, t += random.Uniform(1.6, 2.0))
        Mix(events, PrinterLine(random, 1.3), t, 0.1F);
      t += random.Uniform(1, 3);
    } else {
      t += random.Uniform(3, 8);
    }
  }
  AddEcho(events, 0.6, 0.35, 0.6, 0.5F);
  return {bed, events};
}

AmbienceLayers StaircaseLayers() {
  Random random(4);
  // A draught sighing down the stairwell.
  Buffer bed = Muffled(FilteredNoise(random, kLength, 280, 0.8), 450);
  Scale(bed, Wobble(random, kLength, 0.25, 0.3, 1.0));
  Buffer events = Silence(kLength);
  // People climbing or running down, a flight at a time, pausing on the landings, and now and
  // then a door far below or voices passing on a landing.
  for (double t = 1.5; t < kEventsEnd - 8;) {
    const bool running = random.Uniform() < 0.3;
    const int flights = static_cast<int>(random.Uniform(1, 4));
    const auto near = static_cast<float>(random.Uniform(0.3, 0.5));
    for (int flight = 0; flight < flights && t < kEventsEnd - 8; ++flight) {
      t = AddWalk(events, random, t, static_cast<int>(random.Uniform(9, 13)),
                  running ? 0.27 : random.Uniform(0.4, 0.48), random.Uniform(0.5, 0.9), near * (running ? 1.1F : 1.0F));
      t += running ? random.Uniform(0.2, 0.5) : random.Uniform(1.0, 2.5);
    }
    const double between = random.Uniform();
    if (between < 0.35)
      Mix(events, Muffled(Thump(random), 700), t + random.Uniform(0.5, 2),
          static_cast<float>(random.Uniform(0.2, 0.3)));
    else if (between < 0.6)
      Mix(events, Muffled(Murmur(random, random.Uniform(2, 4)), 1200), t,
          static_cast<float>(random.Uniform(0.3, 0.45)));
    t += random.Uniform(3, 9);
  }
  Scale(events, 0.35F);
  AddEcho(events, 2.2, 3.5, 0.2, 2.6F);
  return {bed, events};
}

std::vector<Drop> TapDrops(Random& random, double until) {
  // A bigger drop now, a smaller one, sometimes two close together, sometimes a long wait
  // while the next one gathers.
  std::vector<Drop> drops;
  for (double t = 0.4; t < until;) {
    drops.push_back({t, static_cast<float>(random.Uniform(0.2, 0.42))});
    const double wait = random.Uniform();
    t += wait < 0.15 ? random.Uniform(0.18, 0.35) : wait < 0.85 ? random.Uniform(0.8, 2.2) : random.Uniform(3, 6);
  }
  return drops;
}

AmbienceLayers ToiletLayers() {
  Random random(5);
  // Tiles: the cistern's faint hiss and the light's hum, far under the water.
  Buffer bed = Muffled(FilteredNoise(random, kLength, 2500, 0.7), 5000);
  Scale(bed, Wobble(random, kLength, 0.1, 0.6, 1.0));
  Scale(bed, 0.06F);
  Buffer hum = Muffled(Hum(kLength, 50), 300);
  CutBelow(hum, 90);
  Mix(bed, hum, 0, 0.02F);
  Buffer water = Silence(kLength);
  for (const Drop& drop : TapDrops(random, kEventsEnd))
    Mix(water, Drip(random.Uniform(900, 1300)), drop.at, drop.level);
  // The cistern refilling, now and then: a rush of water and bubbles that settles down.
  for (double at : {random.Uniform(12, 20), random.Uniform(42, 52), random.Uniform(72, 80)}) {
    Buffer refill = FilteredNoise(random, 7, 1400, 0.6);
    FadeEnds(refill, 0.6, 4.0);
    Mix(water, refill, at, 0.15F);
    for (double t = at + 0.2; t < at + 5.5; t += random.Uniform(0.03, 0.15))
      Mix(water, Drip(random.Uniform(280, 650)), t, static_cast<float>(random.Uniform(0.05, 0.18)));
  }
  Scale(water, 0.35F);
  AddEcho(water, 1.2, 1.6, 0.1, 6.0F);
  return {bed, water};
}

AmbienceLayers CloakroomLayers() {
  Random random(6);
  Buffer bed = Muffled(FilteredNoise(random, kLength, 200, 0.6), 350);
  CutBelow(bed, 100);
  Scale(bed, 0.8F);
  Buffer events = Silence(kLength);
  for (double t = 1.5; t < kEventsEnd; t += random.Uniform(3, 8)) {
    for (int k = 0, n = static_cast<int>(random.Uniform(1, 4)); k < n; ++k)
      Mix(events, Clink(random, random.Uniform(900, 1400)), t + k * random.Uniform(0.08, 0.3),
          static_cast<float>(random.Uniform(0.1, 0.2)));
  }
  for (double t = 3.0; t < kEventsEnd; t += random.Uniform(2.5, 7))
    Mix(events, Muffled(Rustle(random, random.Uniform(0.4, 1.1)), 2500), t,
        static_cast<float>(random.Uniform(0.15, 0.25)));
  // The bell for the end of a lesson, through two walls, and the corridor filling up after it
  // and quietening down again.
  const double bell = random.Uniform(30, 40);
  Mix(events, Muffled(ElectricBell(random, 3.0), 900), bell, 0.6F);
  Buffer corridor = Muffled(Murmur(random, 25), 700);
  FadeEnds(corridor, 2, 10);
  Mix(events, corridor, bell + 3.5, 0.5F);
  AddEcho(events, 0.7, 0.3, 0.8, 0.3F);
  return {bed, events};
}

}  // namespace kvartulin::sounds
