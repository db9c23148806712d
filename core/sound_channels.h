#pragma once
// The game's side of the sound channels, one for each sound channel of the layout: it only
// ever starts and stops them.

#include <algorithm>
#include <cstddef>

#include "core/layout.h"

namespace kvartulin {

class SoundChannels {
 public:
  virtual ~SoundChannels() = default;
  // Resumes a stopped channel, restarts one that has played to its end, leaves a playing one be.
  virtual void Play(Id channel) = 0;
  // Stops and keeps the position for the next Play.
  virtual void Stop(Id channel) = 0;
  // Makes now, while the game has time to spare, what a channel's first Play would otherwise
  // have to make then.
  virtual void PrepareAhead() {}
};

inline constexpr std::size_t kChannelCount = static_cast<std::size_t>(
    std::ranges::count_if(kLayout, [](const ControlSpec& c) { return c.kind == Kind::SoundChannel; }));

// The roles the handlers know the channels by.
inline constexpr Id EnterSound = Id::MediaPlayer1;
inline constexpr Id AlarmSound = Id::MediaPlayer2;
inline constexpr Id ClickSound = Id::MediaPlayer3;
inline constexpr Id MenuMusic = Id::MediaPlayer4;
inline constexpr Id AboutSound = Id::MediaPlayer11;

}  // namespace kvartulin
