#include "media/sound_file.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include "media/sound_open_error.h"

namespace kvartulin {

namespace {

[[noreturn]] void Refuse(std::string_view message, std::string_view path) {
  throw SoundOpenError(SoundOpenError::Cause::File, NamingFile(message, path));
}

// Reads a file's bytes front to back; every read that would run past `end` comes back empty.
class Reader {
 public:
  Reader(std::span<const std::uint8_t> file, std::size_t at, std::size_t end) : file_(file), at_(at), end_(end) {}

  bool AtEnd() const { return at_ >= end_; }
  std::size_t Offset() const { return at_; }

  std::optional<std::uint32_t> Byte() {
    if (AtEnd()) return std::nullopt;
    return file_[at_++];
  }
  // Fixed-width numbers, in MIDI's big-endian or the wave's little-endian order.
  std::optional<std::uint32_t> BigEndian(int bytes) { return Number(bytes, true); }
  std::optional<std::uint32_t> LittleEndian(int bytes) { return Number(bytes, false); }
  // MIDI's variable-length quantity: seven bits a byte, at most four bytes.
  std::optional<std::uint32_t> VariableLength() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const auto byte = Byte();
      if (!byte) return std::nullopt;
      value = (value << 7) | (*byte & 0x7F);
      if ((*byte & 0x80) == 0) return value;
    }
    return std::nullopt;
  }
  // A chunk's four-letter name.
  std::optional<std::string> Tag() {
    if (Left() < 4) return std::nullopt;
    std::string tag(reinterpret_cast<const char*>(file_.data() + at_), 4);
    at_ += 4;
    return tag;
  }
  bool Skip(std::uint64_t bytes) {
    if (bytes > Left()) return false;
    at_ += static_cast<std::size_t>(bytes);
    return true;
  }

 private:
  std::size_t Left() const { return AtEnd() ? 0 : end_ - at_; }
  std::optional<std::uint32_t> Number(int bytes, bool bigEndian) {
    if (Left() < static_cast<std::size_t>(bytes)) return std::nullopt;
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
      const std::uint32_t byte = file_[at_++];
      value = bigEndian ? (value << 8) | byte : value | (byte << (8 * i));
    }
    return value;
  }

  std::span<const std::uint8_t> file_;
  std::size_t at_, end_;
};

// Reads one track's events to its end-of-track; counts its notes. Empty when it reads whole.
std::string ReadTrack(Reader track, std::size_t number, std::size_t& notes) {
  const std::string cutShort = "MIDI track " + std::to_string(number) + " is cut short";
  std::uint32_t status = 0;
  while (!track.AtEnd()) {
    if (!track.VariableLength()) return cutShort;
    const auto first = track.Byte();
    if (!first) return cutShort;
    if (*first >= 0x80) status = *first;
    else if (status == 0) return "MIDI track " + std::to_string(number) + " has data without a status";
    if (status == 0xFF) {
      status = 0;  // no running status across meta events
      const auto type = track.Byte();
      const auto length = track.VariableLength();
      if (!type || !length || !track.Skip(*length)) return cutShort;
      if (*type == 0x2F) return {};
    } else if (status == 0xF0 || status == 0xF7) {
      status = 0;
      const auto length = track.VariableLength();
      if (!length || !track.Skip(*length)) return cutShort;
    } else if (status > 0xF0) {
      return "MIDI track " + std::to_string(number) + " has a message no file may hold";
    } else {
      // The first data byte was already read when the status ran on.
      const bool running = *first < 0x80;
      const int dataBytes = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
      std::optional<std::uint32_t> data1 = running ? first : track.Byte();
      std::optional<std::uint32_t> data2 = dataBytes == 2 ? track.Byte() : std::optional<std::uint32_t>(0);
      if (!data1 || !data2) return cutShort;
      if ((status & 0xF0) == 0x90 && *data2 > 0) ++notes;
    }
  }
  return "MIDI track " + std::to_string(number) + " has no end";
}

}  // namespace

bool IsMidi(std::string_view path) {
  std::string extension = std::filesystem::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".mid";
}

bool SoundFontReadable() {
  std::ifstream font(kSoundFont, std::ios::binary);
  char head[12] = {};
  font.read(head, sizeof head);
  return font && std::string_view(head, 4) == "RIFF" && std::string_view(head + 8, 4) == "sfbk";
}

std::string NamingFile(std::string_view message, std::string_view path) {
  std::string named(message);
  if (named.find(path) != std::string::npos) return named;
  while (!named.empty() && (named.back() == '.' || named.back() == ' ')) named.pop_back();
  return named + " (" + std::string(path) + ")";
}

SoundFile::SoundFile(const std::string& path) : stream_(SDL_RWFromFile(path.c_str(), "rb")) {
  if (stream_ == nullptr) throw SoundOpenError(SoundOpenError::Cause::File, SDL_GetError());
  try {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) Refuse("Is a directory", path);
    const Sint64 size = SDL_RWsize(stream_);
    if (size < 0) Refuse(SDL_GetError(), path);
    if (static_cast<std::uint64_t>(size) > kMaxSoundFileBytes)
      Refuse("File too large: " + std::to_string(size) + " bytes, more than " + std::to_string(kMaxSoundFileBytes),
             path);
    if (size > 0) {
      // Mapped rather than read: the ambiences are megabytes, of which only the headers are
      // looked at now, and a wave the device plays as it is is played from these very pages.
      const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
      if (file < 0) Refuse(std::strerror(errno), path);
      void* bytes = mmap(nullptr, static_cast<std::size_t>(size), PROT_READ, MAP_PRIVATE, file, 0);
      const int mapError = errno;
      close(file);
      if (bytes == MAP_FAILED) Refuse(std::strerror(mapError), path);
      bytes_ = static_cast<const std::uint8_t*>(bytes);
    }
    size_ = static_cast<std::size_t>(size);
  } catch (...) {
    SDL_RWclose(stream_);
    throw;
  }
}

SoundFile::~SoundFile() {
  if (bytes_ != nullptr) munmap(const_cast<std::uint8_t*>(bytes_), size_);
  SDL_RWclose(stream_);
}

std::span<const std::uint8_t> SamplesAsTheyPlay(std::span<const std::uint8_t> file, PcmFormat format) {
  if (format.channels <= 0) return {};
  Reader wave(file, 0, file.size());
  if (wave.Tag() != "RIFF" || wave.LittleEndian(4) != file.size() - 8 || wave.Tag() != "WAVE") return {};
  const auto bytesPerFrame = static_cast<std::uint32_t>(2 * format.channels);
  if (wave.Tag() != "fmt " || wave.LittleEndian(4) != 16 || wave.LittleEndian(2) != 1 ||
      wave.LittleEndian(2) != static_cast<std::uint32_t>(format.channels) ||
      wave.LittleEndian(4) != static_cast<std::uint32_t>(format.rate) ||
      wave.LittleEndian(4) != static_cast<std::uint32_t>(format.rate) * bytesPerFrame ||
      wave.LittleEndian(2) != bytesPerFrame || wave.LittleEndian(2) != 16)
    return {};
  while (!wave.AtEnd()) {
    const auto tag = wave.Tag();
    const auto length = wave.LittleEndian(4);
    if (!tag || !length) return {};
    if (*tag == "data") {
      const std::size_t start = wave.Offset();
      if (*length == 0 || *length % bytesPerFrame != 0 || !wave.Skip(*length)) return {};
      return file.subspan(start, *length);
    }
    if (!wave.Skip(*length + (*length & 1))) return {};
  }
  return {};
}

std::string WaveFault(std::span<const std::uint8_t> file) {
  Reader wave(file, 0, file.size());
  if (wave.Tag() != "RIFF" || !wave.Skip(4) || wave.Tag() != "WAVE") return "Not a RIFF wave";
  while (!wave.AtEnd()) {
    const auto tag = wave.Tag();
    const auto length = wave.LittleEndian(4);
    if (!tag || !length) break;
    if (*tag == "data") {
      if (*length == 0) return "The wave's sample block is empty";
      if (!wave.Skip(*length)) return "The wave's sample block runs past the end of the file";
      return {};
    }
    // Chunks are padded to an even length.
    if (!wave.Skip(*length + (*length & 1))) break;
  }
  return "The wave has no sample block";
}

std::string MidiFault(std::span<const std::uint8_t> file) {
  Reader midi(file, 0, file.size());
  const auto headerLength = midi.Tag() == "MThd" ? midi.BigEndian(4) : std::nullopt;
  if (!headerLength || *headerLength < 6) return "Not a standard MIDI file";
  const auto format = midi.BigEndian(2);
  const auto tracks = midi.BigEndian(2);
  if (!format || !tracks || !midi.Skip(*headerLength - 4)) return "The MIDI header is cut short";
  if (*tracks == 0) return "The MIDI file has no tracks";
  std::size_t notes = 0;
  for (std::size_t number = 1; number <= *tracks;) {
    if (midi.AtEnd())
      return "The MIDI file ends after " + std::to_string(number - 1) + " of its " + std::to_string(*tracks) +
             " tracks";
    const auto tag = midi.Tag();
    const auto length = midi.BigEndian(4);
    if (!tag || !length) return "The MIDI file ends inside a chunk header";
    const bool isTrack = *tag == "MTrk";
    const std::size_t start = midi.Offset();
    if (!midi.Skip(*length))
      return isTrack ? "MIDI track " + std::to_string(number) + " runs past the end of the file"
                     : "A chunk of the MIDI file runs past the end of the file";
    if (!isTrack) continue;  // chunks of other kinds are for other readers
    if (std::string fault = ReadTrack(Reader(file, start, start + *length), number, notes); !fault.empty())
      return fault;
    ++number;
  }
  if (notes == 0) return "The MIDI file has no notes";
  return {};
}

}  // namespace kvartulin
