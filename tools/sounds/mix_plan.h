#pragma once
// The mix: how loud each generated sound is, and which sounds the game can play at once. Each
// wave is scaled to its loudness here, not to a peak, so that a bright sound is not louder
// than a dull one at the same peak. Sounds that overlap add sample by sample, and the mixer
// clips whatever passes full scale; since each may start at any moment of the others, their
// peaks must add up to less than full scale.

#include <array>
#include <vector>

#include "core/sound_channels.h"

namespace kvartulin::sounds {

// LUFS, the integrated loudness as the generator measures it (tools/sounds/loudness.h), and
// the highest peak the sound may reach there. Nothing is limited to meet it: a sound that
// passes it is remade, its loudest events played softer.
struct Loudness {
  Id channel;
  double lufs;
  double peak;
};

// The tune is synthesised as it plays, so its figures are those of the game's own playback
// (FluidSynth with the game's soundfont, 22,050 Hz mono), measured once. It sets the level of
// the title screen, and the rooms sit under it.
inline constexpr double kTuneLufs = -24.4;
inline constexpr double kTunePeak = 0.406;

// What the overlapping peaks may add up to: a little under full scale, for the rounding of
// the samples.
inline constexpr double kMostOverlap = 0.98;

// A click and About's jingle may sound over a place's ambience under the tune: the three
// peaks the tune leaves are shared so that the click and the jingle stand out of the rooms,
// and the rooms' events keep their height, less the tune's own measuring tolerance.
inline constexpr double kClickPeak = 0.18;
inline constexpr double kJinglePeak = 0.155;
inline constexpr double kAmbiencePeak = kMostOverlap - kTunePeak - kClickPeak - kJinglePeak - 0.005;

// Beds for a stay, under everything else, all six at one level.
inline constexpr double kAmbienceLufs = -30.5;
inline constexpr std::array kAmbiences{Id::MediaPlayer5, Id::MediaPlayer6, Id::MediaPlayer7,
                                       Id::MediaPlayer8, Id::MediaPlayer9, Id::MediaPlayer10};
// How far apart the ambiences may lie, as they are and on a small speaker that plays nothing
// below 150 Hz.
inline constexpr double kAmbienceSpread = 2;
inline constexpr double kSmallSpeakerHz = 150;
// A click or a jingle must stand out of a room: its loudest 50 ms this far above the loudest
// room's median short-term loudness.
inline constexpr double kEffectsAboveRooms = 6;
inline constexpr double kEffectMomentSeconds = 0.05;

// The lock's verdict is clear but under the tune's loudest, the sound of the pointer crossing
// the lock stays in the background, and the click and the jingle stand over the rooms. Short
// sounds are measured as one 400 ms moment, so a click's figure reads low for how it sounds.
inline constexpr std::array kPlan{
    Loudness{kvartulin::EnterSound, -30, 0.2},
    Loudness{kvartulin::AlarmSound, -22, 0.22},
    Loudness{kvartulin::ClickSound, -32.7, kClickPeak},
    Loudness{Id::MediaPlayer5, kAmbienceLufs, kAmbiencePeak},
    Loudness{Id::MediaPlayer6, kAmbienceLufs, kAmbiencePeak},
    Loudness{Id::MediaPlayer7, kAmbienceLufs, kAmbiencePeak},
    Loudness{Id::MediaPlayer8, kAmbienceLufs, kAmbiencePeak},
    Loudness{Id::MediaPlayer9, kAmbienceLufs, kAmbiencePeak},
    Loudness{Id::MediaPlayer10, kAmbienceLufs, kAmbiencePeak},
    Loudness{kvartulin::AboutSound, -29, kJinglePeak},
};

// How far a built file may stray from its loudness, and the most offset it may carry.
inline constexpr double kLoudnessTolerance = 0.5;
inline constexpr double kMostDcOffset = 0.005;

// The most the game sounds at once, each sound at any moment of the others:
// - on the lock, its two sounds with About (opened from the menu bar over it) and the About
//   panel's OK click;
// - the lock opened by "Вход" while its tap and its alarm still ring: the tune starts;
// - on the title screen, the tune with About's jingle and click (the title's "about", then the
//   panel's OK), over the ambience of the place "Меню" was chosen in, which plays on under it.
// Every smaller group, the pairs in a place or on the title screen among them, lies within one
// of these.
inline std::vector<std::vector<Id>> Overlaps() {
  std::vector<std::vector<Id>> all{
      {kvartulin::EnterSound, kvartulin::AlarmSound, kvartulin::AboutSound, kvartulin::ClickSound},
      {kvartulin::MenuMusic, kvartulin::EnterSound, kvartulin::AlarmSound},
  };
  for (Id ambience : kAmbiences)
    all.push_back({kvartulin::MenuMusic, ambience, kvartulin::AboutSound, kvartulin::ClickSound});
  return all;
}

}  // namespace kvartulin::sounds
