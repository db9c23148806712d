#pragma once
// The title screen's tune: seventeen bars of a quiet school-detective piece in D minor on
// General MIDI instruments, as the bytes of a Standard MIDI File.

#include <string>

namespace kvartulin::sounds {

std::string OpeningTune();

}  // namespace kvartulin::sounds
