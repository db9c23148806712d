#pragma once
// The six places of the school: each is one location panel, reached by one button, with its
// own ambience channel.

#include <array>
#include <cstdint>

#include "core/layout.h"

namespace kvartulin {

enum class Location : std::uint8_t { Informatics, SchoolExit, SecretaryRoom, Staircase, Toilet, Wardrobe };

struct LocationSpec {
  Location location;
  Id panel;
  Id button;
  Id ambience;
};

// clang-format off
//                                     location                 panel       button       ambience
inline constexpr std::array kLocations{
    LocationSpec{Location::Informatics,   Id::Panel1, Id::Button1, Id::MediaPlayer5},
    LocationSpec{Location::SchoolExit,    Id::Panel2, Id::Button2, Id::MediaPlayer6},
    LocationSpec{Location::SecretaryRoom, Id::Panel3, Id::Button3, Id::MediaPlayer7},
    LocationSpec{Location::Staircase,     Id::Panel4, Id::Button4, Id::MediaPlayer8},
    LocationSpec{Location::Toilet,        Id::Panel5, Id::Button5, Id::MediaPlayer9},
    LocationSpec{Location::Wardrobe,      Id::Panel6, Id::Button6, Id::MediaPlayer10},
};
// clang-format on

constexpr const LocationSpec& SpecOf(Location l) { return kLocations[static_cast<std::size_t>(l)]; }

}  // namespace kvartulin
