#pragma once
// Mono 16-bit PCM wave files at the generator's sample rate, written and read back.

#include <filesystem>

#include "tools/sounds/dsp.h"

namespace kvartulin::sounds {

// Throws std::runtime_error when the file cannot be written.
void WriteWave(const std::filesystem::path& path, const Buffer& samples);

// The samples of a file WriteWave wrote; throws std::runtime_error for any other kind of file.
Buffer ReadWave(const std::filesystem::path& path);

}  // namespace kvartulin::sounds
