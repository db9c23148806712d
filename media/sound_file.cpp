#include "media/sound_file.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>

#include "media/plain_file.h"
#include "media/sound_open_error.h"

namespace kvartulin {

namespace {

[[noreturn]] void Refuse(std::string_view message, std::string_view path) {
  throw SoundOpenError(SoundOpenError::Cause::File, NamingFile(message, path));
}

// Reads a file's bytes front to back; every read that would run past `end`, or past the bytes
// there are when only the file's head is at hand, comes back empty.
class Reader {
 public:
  Reader(std::span<const std::uint8_t> file, std::size_t at, std::uint64_t end)
      : file_(file), at_(at), end_(static_cast<std::size_t>(end)) {}

  bool AtEnd() const { return at_ >= end_; }
  std::size_t Offset() const { return at_; }

  std::optional<std::uint32_t> Byte() {
    if (Present() == 0) return std::nullopt;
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
    if (Present() < 4) return std::nullopt;
    std::string tag(reinterpret_cast<const char*>(file_.data() + at_), 4);
    at_ += 4;
    return tag;
  }
  // The same file read again from `at`.
  Reader Rewound(std::size_t at) const { return Reader(file_, at, end_); }
  bool Skip(std::uint64_t bytes) {
    if (bytes > Left()) return false;
    at_ += static_cast<std::size_t>(bytes);
    return true;
  }

 private:
  std::size_t Left() const { return AtEnd() ? 0 : end_ - at_; }
  // What can be read from here: a file's head may end before the file does.
  std::size_t Present() const { return std::min(Left(), at_ < file_.size() ? file_.size() - at_ : 0); }
  std::optional<std::uint32_t> Number(int bytes, bool bigEndian) {
    if (Present() < static_cast<std::size_t>(bytes)) return std::nullopt;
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

// The length the synthesiser insists on for the meta events it reads, by type: it refuses a
// whole tune over one of another length. None for the rest.
std::optional<std::uint32_t> MetaLength(std::uint32_t type) {
  switch (type) {
    case 0x2F: return 0;  // end of track
    case 0x51: return 3;  // tempo
    case 0x54: return 5;  // SMPTE offset
    case 0x58: return 4;  // time signature
    case 0x59: return 2;  // key signature
    default: return std::nullopt;
  }
}

std::string Hex(std::uint32_t byte) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  return {kDigits[(byte >> 4) & 0xF], kDigits[byte & 0xF]};
}

// Reads one track's events to its end-of-track; counts its notes. Empty when it reads whole.
std::string ReadTrack(Reader track, std::size_t number, std::size_t& notes) {
  const std::string inTrack = "В дорожке MIDI № " + std::to_string(number);
  const std::string cutShort = "Дорожка MIDI № " + std::to_string(number) + " оборвана";
  std::uint32_t status = 0;
  while (!track.AtEnd()) {
    if (!track.VariableLength()) return cutShort;
    const auto first = track.Byte();
    if (!first) return cutShort;
    if (*first >= 0x80) status = *first;
    else if (status == 0) return inTrack + " данные без байта состояния";
    if (status == 0xFF) {
      status = 0;  // no running status across meta events
      const auto type = track.Byte();
      const auto length = track.VariableLength();
      if (!type || !length) return cutShort;
      const std::size_t data = track.Offset();
      if (!track.Skip(*length)) return cutShort;
      if (const auto wanted = MetaLength(*type); wanted && *length != *wanted)
        return inTrack + " событие FF " + Hex(*type) + " длины " + std::to_string(*length) + " вместо " +
               std::to_string(*wanted);
      // A tempo of no time a beat stops the tune where it stands.
      if (*type == 0x51 && track.Rewound(data).BigEndian(3) == 0u) return inTrack + " темп 0";
      if (*type == 0x2F) return {};
    } else if (status == 0xF0) {
      status = 0;
      const auto length = track.VariableLength();
      if (!length || !track.Skip(*length)) return cutShort;
    } else if (status > 0xF0) {
      // F7, the escape the standard allows, is one the synthesiser fails the whole tune over.
      return inTrack + " сообщение " + Hex(status) + ", которого синтезатор не читает";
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
  return "У дорожки MIDI № " + std::to_string(number) + " нет конца";
}

}  // namespace

bool IsMidi(std::string_view path) {
  // Letters folded as ASCII folds them, whatever the player's locale: Turkish lowers "I" to a
  // dotless "ı", and std::tolower would then leave ".MID" as it is.
  const std::string extension = std::filesystem::path(path).extension().string();
  constexpr std::string_view kMidi = ".mid";
  return std::equal(extension.begin(), extension.end(), kMidi.begin(), kMidi.end(), [](char c, char lower) {
    return (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) == lower;
  });
}

SoundFile::SoundFile(const std::string& path, std::size_t atMost) {
  std::uint64_t size = 0;
  const int file = OpenPlainFile(path, size, SoundOpenError::Cause::File);
  try {
    if (size == 0) Refuse("Файл " + path + " пуст", path);
    if (size > kMaxSoundFileBytes)
      Refuse("Файл слишком велик: " + std::to_string(size) + " байт, больше " + std::to_string(kMaxSoundFileBytes),
             path);
    // Read, not mapped: a mapped file cut on disk takes the game down the moment the mixer
    // touches a page that is gone.
    bytes_.resize(static_cast<std::size_t>(std::min<std::uint64_t>(size, atMost)));
    std::size_t read = 0;
    while (read < bytes_.size()) {
      const ssize_t got = ::read(file, bytes_.data() + read, bytes_.size() - read);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) Refuse("Не удалось прочитать " + path + ": " + Reason(errno), path);
      if (got == 0) break;  // cut while being read: what was there is what the file holds
      read += static_cast<std::size_t>(got);
    }
    size_ = read < bytes_.size() ? read : size;
    bytes_.resize(read);
    if (bytes_.empty()) Refuse("Файл " + path + " пуст", path);
    stream_ = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
    if (stream_ == nullptr) Refuse(SDL_GetError(), path);
  } catch (...) {
    close(file);
    throw;
  }
  close(file);
}

SoundFile::~SoundFile() { SDL_RWclose(stream_); }

namespace {

// Where the samples of a wave that plays as it lies begin, and how many bytes they take.
std::optional<std::pair<std::size_t, std::size_t>> SampleBlockAsItPlays(std::span<const std::uint8_t> head,
                                                                        std::uint64_t fileSize, PcmFormat format) {
  if (format.channels <= 0) return std::nullopt;
  Reader wave(head, 0, fileSize);
  if (wave.Tag() != "RIFF" || wave.LittleEndian(4) != fileSize - 8 || wave.Tag() != "WAVE") return std::nullopt;
  const auto bytesPerFrame = static_cast<std::uint32_t>(2 * format.channels);
  if (wave.Tag() != "fmt " || wave.LittleEndian(4) != 16 || wave.LittleEndian(2) != 1 ||
      wave.LittleEndian(2) != static_cast<std::uint32_t>(format.channels) ||
      wave.LittleEndian(4) != static_cast<std::uint32_t>(format.rate) ||
      wave.LittleEndian(4) != static_cast<std::uint32_t>(format.rate) * bytesPerFrame ||
      wave.LittleEndian(2) != bytesPerFrame || wave.LittleEndian(2) != 16)
    return std::nullopt;
  while (!wave.AtEnd()) {
    const auto tag = wave.Tag();
    const auto length = wave.LittleEndian(4);
    if (!tag || !length) return std::nullopt;
    if (*tag == "data") {
      const std::size_t start = wave.Offset();
      if (*length == 0 || *length % bytesPerFrame != 0 || !wave.Skip(*length)) return std::nullopt;
      // Whatever follows the samples, a second block of them among it, is for the mixer's
      // reader to judge.
      if (!wave.AtEnd()) return std::nullopt;
      return std::pair{start, static_cast<std::size_t>(*length)};
    }
    if (*tag == "fmt " || !wave.Skip(*length + (*length & 1))) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::span<const std::uint8_t> SamplesAsTheyPlay(std::span<const std::uint8_t> file, PcmFormat format) {
  const auto block = SampleBlockAsItPlays(file, file.size(), format);
  return block ? file.subspan(block->first, block->second) : std::span<const std::uint8_t>{};
}

bool PlaysAsItLies(std::span<const std::uint8_t> head, std::uint64_t fileSize, PcmFormat format) {
  return SampleBlockAsItPlays(head, fileSize, format).has_value();
}

std::string WaveFault(std::span<const std::uint8_t> file) {
  Reader wave(file, 0, file.size());
  if (wave.Tag() != "RIFF" || !wave.Skip(4) || wave.Tag() != "WAVE") return "Это не звук в формате RIFF WAVE";
  bool format = false, samples = false;
  while (!wave.AtEnd()) {
    const auto tag = wave.Tag();
    const auto length = wave.LittleEndian(4);
    if (!tag || !length) break;
    // The mixer reads one format and one sample block: a second format garbles the samples,
    // and a second block of them would never sound.
    if (*tag == "fmt ") {
      if (format) return "В звуке второй блок формата";
      format = true;
      // A rate of a few hertz stretches a short sound over minutes.
      const auto rate = wave.Rewound(wave.Offset() + 4).LittleEndian(4);
      if (rate && (*rate < kMinWaveRate || *rate > kMaxWaveRate))
        return "Частота отсчётов звука " + std::to_string(*rate) + " Гц, а бывает от " + std::to_string(kMinWaveRate) +
               " до " + std::to_string(kMaxWaveRate) + " Гц";
    } else if (*tag == "data") {
      if (samples) return "В звуке второй блок отсчётов";
      samples = true;
      if (*length == 0) return "Блок отсчётов звука пуст";
      if (!wave.Skip(*length)) return "Блок отсчётов звука выходит за конец файла";
      if (!wave.Skip(*length & 1)) break;
      continue;
    }
    // Chunks are padded to an even length.
    if (!wave.Skip(*length + (*length & 1))) break;
  }
  return samples ? std::string() : "В звуке нет блока отсчётов";
}

std::string MidiFault(std::span<const std::uint8_t> file) {
  Reader midi(file, 0, file.size());
  const auto headerLength = midi.Tag() == "MThd" ? midi.BigEndian(4) : std::nullopt;
  if (!headerLength || *headerLength < 6) return "Это не стандартный файл MIDI";
  const auto format = midi.BigEndian(2);
  const auto tracks = midi.BigEndian(2);
  const auto division = midi.BigEndian(2);
  if (!format || !tracks || !division || !midi.Skip(*headerLength - 6)) return "Заголовок файла MIDI оборван";
  // What follows is what the synthesiser cannot read, though the standard allows some of it:
  // it would play the tune as silence, without a word.
  if (*headerLength != 6) return "Заголовок файла MIDI длиннее 6 байт";
  if (*format > 2) return "Файл MIDI формата " + std::to_string(*format) + ", а бывают 0, 1 и 2";
  if (*tracks == 0) return "В файле MIDI нет дорожек";
  if (*tracks > kMaxMidiTracks)
    return "В файле MIDI дорожек больше " + std::to_string(kMaxMidiTracks) + ": " + std::to_string(*tracks);
  // The synthesiser counts time only in ticks a beat, and cannot count it in none.
  if (*division == 0) return "Файл MIDI делит долю на 0 тиков";
  if ((*division & 0x8000) != 0) return "Файл MIDI считает время в кадрах SMPTE";
  std::size_t notes = 0;
  for (std::size_t number = 1; number <= *tracks; ++number) {
    if (midi.AtEnd())
      return "Файл MIDI кончается после " + std::to_string(number - 1) + " из " + std::to_string(*tracks) +
             " своих дорожек";
    const auto tag = midi.Tag();
    const auto length = midi.BigEndian(4);
    if (!tag || !length) return "Файл MIDI кончается посреди заголовка блока";
    // The synthesiser loses its way at a chunk of another kind among the tracks; after them
    // it reads nothing more.
    if (*tag != "MTrk") return "Перед дорожкой MIDI № " + std::to_string(number) + " блок другого рода";
    const std::size_t start = midi.Offset();
    if (!midi.Skip(*length)) return "Дорожка MIDI № " + std::to_string(number) + " выходит за конец файла";
    if (std::string fault = ReadTrack(Reader(file, start, start + *length), number, notes); !fault.empty())
      return fault;
  }
  if (notes == 0) return "В файле MIDI нет ни одной ноты";
  return {};
}

}  // namespace kvartulin
