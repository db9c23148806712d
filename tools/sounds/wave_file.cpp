#include "tools/sounds/wave_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace kvartulin::sounds {

namespace {

// Wave files are little-endian whatever the machine.
void Put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

void WriteWave(const std::filesystem::path& path, const Buffer& samples) {
  constexpr std::uint32_t kBytesPerSample = 2;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  std::string out = "RIFF";
  Put(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  Put(out, 16, 4);  // size of the format chunk
  Put(out, 1, 2);   // PCM
  Put(out, 1, 2);   // mono
  Put(out, kRate, 4);
  Put(out, kRate * kBytesPerSample, 4);
  Put(out, kBytesPerSample, 2);
  Put(out, 16, 2);
  out += "data";
  Put(out, dataBytes, 4);
  for (float s : samples) {
    const auto value = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0F, 1.0F) * 32767));
    Put(out, static_cast<std::uint16_t>(value), 2);
  }
  std::ofstream file(path, std::ios::binary);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace kvartulin::sounds
