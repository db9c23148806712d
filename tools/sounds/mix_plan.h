#pragma once
// The mix: how loud each generated sound is, and which sounds the game can play at once. Each
// wave is scaled to its loudness here, not to a peak, so that a bright sound is not louder
// than a dull one at the same peak. Two sounds that overlap add sample by sample, and the
// mixer clips whatever passes full scale; since either may start at any moment of the
// other, their peaks must add up to less than full scale.

#include <array>
#include <utility>

#include "core/sound_channels.h"

namespace kvartulin::sounds {

// LUFS, the integrated loudness as the generator measures it (tools/sounds/loudness.h), and
// the highest peak the sound may keep at it: above that it is limited, then brought back to
// its loudness.
struct Loudness {
  Id channel;
  double lufs;
  double peak = 1;
};

// The tune is synthesised as it plays, so its figures are those of the game's own playback
// (FluidSynth with the game's soundfont, 22,050 Hz mono), measured once.
inline constexpr double kTuneLufs = -19.7;
inline constexpr double kTunePeak = 0.795;

// What the overlapping peaks may add up to: a little under full scale, for the rounding of
// the samples.
inline constexpr double kMostOverlap = 0.98;

inline constexpr double kAmbienceLufs = -26;
// "Меню" chosen in a place starts the tune over the place's ambience, so an ambience's peaks
// stay within what the tune's leave, less the tune's own measuring tolerance.
inline constexpr double kAmbiencePeak = kMostOverlap - kTunePeak - 0.005;
inline constexpr std::array kAmbiences{Id::MediaPlayer5, Id::MediaPlayer6, Id::MediaPlayer7,
                                       Id::MediaPlayer8, Id::MediaPlayer9, Id::MediaPlayer10};

// Against the ambiences at -26 and the tune at -20: the lock's verdict is clear but no louder
// than the tune, the sound of the pointer crossing the lock stays in the background, and the
// click and the jingle are as loud as their headroom beside the tune allows. Short sounds
// are measured as one 400 ms moment, so a click's figure reads low for how it sounds.
inline constexpr std::array kPlan{
    Loudness{kvartulin::EnterSound, -29},
    Loudness{kvartulin::AlarmSound, -21},
    Loudness{kvartulin::ClickSound, -38},
    Loudness{Id::MediaPlayer5, kAmbienceLufs, kAmbiencePeak},
    Loudness{Id::MediaPlayer6, kAmbienceLufs, kAmbiencePeak},
    Loudness{Id::MediaPlayer7, kAmbienceLufs, kAmbiencePeak},
    Loudness{Id::MediaPlayer8, kAmbienceLufs, kAmbiencePeak},
    Loudness{Id::MediaPlayer9, kAmbienceLufs, kAmbiencePeak},
    Loudness{Id::MediaPlayer10, kAmbienceLufs, kAmbiencePeak},
    Loudness{kvartulin::AboutSound, -29},
};

// How far a built file may stray from its loudness, and the most offset it may carry.
inline constexpr double kLoudnessTolerance = 0.5;
inline constexpr double kMostDcOffset = 0.005;

// The sounds that can sound together. The lock's two sounds, and About (opened from the menu
// bar over the lock) with its OK click; the tune with the click and the jingle of the title
// screen; a place's ambience with the click of the buttons and the jingle; and the tune with
// each ambience, since "Меню" chosen in a place starts the tune while the place's ambience
// plays on under it.
using Overlap = std::pair<Id, Id>;
inline constexpr auto kOverlaps = [] {
  constexpr std::array kAlways{
      Overlap{kvartulin::EnterSound, kvartulin::AlarmSound}, Overlap{kvartulin::EnterSound, kvartulin::AboutSound},
      Overlap{kvartulin::AlarmSound, kvartulin::AboutSound}, Overlap{kvartulin::ClickSound, kvartulin::AboutSound},
      Overlap{kvartulin::MenuMusic, kvartulin::ClickSound},  Overlap{kvartulin::MenuMusic, kvartulin::AboutSound},
  };
  std::array<Overlap, kAlways.size() + 3 * kAmbiences.size()> all{};
  std::size_t n = 0;
  for (const Overlap& overlap : kAlways) all[n++] = overlap;
  for (Id ambience : kAmbiences) {
    all[n++] = {ambience, kvartulin::ClickSound};
    all[n++] = {ambience, kvartulin::AboutSound};
  }
  for (Id ambience : kAmbiences) all[n++] = {kvartulin::MenuMusic, ambience};
  return all;
}();

}  // namespace kvartulin::sounds
