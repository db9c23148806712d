#pragma once
// Writes a buffer as a mono 16-bit PCM wave file at the generator's sample rate.

#include <filesystem>

#include "tools/sounds/dsp.h"

namespace kvartulin::sounds {

// Throws std::runtime_error when the file cannot be written.
void WriteWave(const std::filesystem::path& path, const Buffer& samples);

}  // namespace kvartulin::sounds
