#pragma once
// The background of each of the six places, played once as the player arrives.

#include "tools/sounds/dsp.h"

namespace kvartulin::sounds {

Buffer ClassroomAmbience();      // computers humming, typing, a hard disk seeking
Buffer EntranceHallAmbience();   // a big hall: far voices, steps crossing, the doors
Buffer SecretaryAmbience();      // a small office: the wall clock, typing, paper, the printer
Buffer StaircaseAmbience();      // concrete stairwell: steps climbing and echoing, a draught
Buffer ToiletAmbience();         // tiles: a dripping tap, the cistern refilling
Buffer CloakroomAmbience();      // deadened by coats: hangers, rustling, the bell far off

}  // namespace kvartulin::sounds
