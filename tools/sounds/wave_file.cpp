/*
 * Writes a buffer of float samples as a mono 16-bit PCM RIFF file at kRate with a 44-byte header,
 * and reads back only files laid out exactly that way. Put and Get encode and decode little-endian
 * integers of 2 or 4 bytes in a string. WriteWave builds the whole file in memory and writes it at
 * once. ReadWave loads the whole file, checks header fields at fixed offsets and converts the
 * samples to floats.
 */
#include "tools/sounds/wave_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace kvartulin::sounds {

namespace {

// Wave files are little-endian whatever the machine.
void Put(std::string& out, std::uint32_t value, int bytes) {
  // Appends the low `bytes` bytes, lowest first: Put(out, 16, 2) appends 0x10 then 0x00.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The caller keeps at + bytes within in.size(). Each char goes through unsigned char, so a byte
// 0x80 adds 128 instead of sign-extended high bits.
std::uint32_t Get(const std::string& in, std::size_t at, int bytes) {
  std::uint32_t value = 0;
  for (int i = 0; i < bytes; ++i)
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
  return value;
}

// The RIFF header plus the fmt and data chunk headers that come before the first sample.
constexpr std::size_t kHeaderBytes = 44;

}  // namespace

void WriteWave(const std::filesystem::path& path, const Buffer& samples) {
  constexpr std::uint32_t kBytesPerSample = 2;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  std::string out = "RIFF";
  // Counts everything after this field: 4 bytes of "WAVE", 24 of the fmt chunk and 8 of the data
  // header, 36 in all, plus the samples.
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
    // Clamped to [-1, 1], scaled by 32767 and rounded half away from zero: 0.5 gives
    // lround(16383.5) = 16384, and -2.0 gives -32767.
    const auto value = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0F, 1.0F) * 32767));
    Put(out, static_cast<std::uint16_t>(value), 2);
  }
  std::ofstream file(path, std::ios::binary);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  // Checked after the write, so a file that failed to open throws here too.
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

Buffer ReadWave(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  const std::string in((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The size check comes first so that the fixed offsets never read past the end. A data size
  // other than every byte after the header is refused, so a file with extra chunks or trailing
  // bytes is refused too.
  const bool ours = in.size() >= kHeaderBytes && in.compare(0, 4, "RIFF") == 0 && in.compare(8, 8, "WAVEfmt ") == 0 &&
                    Get(in, 20, 2) == 1 && Get(in, 22, 2) == 1 && Get(in, 24, 4) == kRate && Get(in, 34, 2) == 16 &&
                    in.compare(36, 4, "data") == 0 && Get(in, 40, 4) == in.size() - kHeaderBytes;
  if (!ours) throw std::runtime_error(path.string() + " is not a mono 16-bit wave at " + std::to_string(kRate) + " Hz");
  Buffer samples((in.size() - kHeaderBytes) / 2);
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<float>(static_cast<std::int16_t>(Get(in, kHeaderBytes + 2 * i, 2))) / 32767;
  return samples;
}

}  // namespace kvartulin::sounds
