#pragma once
// The background of each of the six places, played once as the player arrives: long enough
// for a stay, from a steady bed of the room's tone to the events that make the place.

#include <vector>

#include "tools/sounds/dsp.h"

namespace kvartulin::sounds {

// A place's sound in its two layers, at one scale: the bed that runs throughout, and the
// events (with their echo) scattered over it.
struct AmbienceLayers {
  Buffer bed;
  Buffer events;
};

// The two layers together, the rumble taken out and the ends smoothed.
Buffer Ambience(const AmbienceLayers& layers);

// One drop from the toilet's tap: when it falls and how hard.
struct Drop {
  double at;
  float level;
};
// The tap's drops up to `until` seconds, uneven in level and in the waits between them.
std::vector<Drop> TapDrops(Random& random, double until);

AmbienceLayers ClassroomLayers();     // computers humming, typing, a hard disk seeking
AmbienceLayers EntranceHallLayers();  // a big hall: the street, far voices, steps crossing, the doors
AmbienceLayers SecretaryLayers();     // a small office: the wall clock, typing, paper, the printer
AmbienceLayers StaircaseLayers();     // concrete stairwell: steps climbing and echoing, a draught
AmbienceLayers ToiletLayers();        // tiles: a dripping tap, the cistern refilling, a faint hiss
AmbienceLayers CloakroomLayers();     // deadened by coats: hangers, rustling, the bell far off

}  // namespace kvartulin::sounds
