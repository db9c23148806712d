#pragma once
// Sound files as the channels take them: read whole within a bound, and looked through for
// what the mixer accepts at open but trips over only when it plays (a wave with no samples,
// a tune whose tracks run past the end of the file). Plain functions, safe on any thread.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct SDL_RWops;

namespace kvartulin {

// Debian's General MIDI soundfonts: default-GM.sf2, the alternative any General MIDI
// soundfont package may provide, and the file of the timgm6mb-soundfont package.
inline constexpr const char* kDefaultSoundFont = "/usr/share/sounds/sf2/default-GM.sf2";
inline constexpr const char* kTimGM6mbSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// No sound of the game comes near this; a file beyond it is not ours, and reading it whole
// would only cost the player seconds and gigabytes before failing anyway.
inline constexpr std::uint64_t kMaxSoundFileBytes = std::uint64_t{64} << 20;

// A sound file as it was when the game opened it, held in memory: a file cut, replaced or
// removed on disk while the game runs changes nothing the game plays.
class SoundFile {
 public:
  // Reads the file whole, or only its first `atMost` bytes. Throws SoundOpenError naming
  // `path`, with the reason in the player's language, when it cannot be opened, is empty or
  // anything but a plain file, or is larger than kMaxSoundFileBytes (then nothing is read).
  explicit SoundFile(const std::string& path, std::size_t atMost = kMaxSoundFileBytes);
  ~SoundFile();
  SoundFile(const SoundFile&) = delete;
  SoundFile& operator=(const SoundFile&) = delete;

  // What was read: the whole file, or its head.
  std::span<const std::uint8_t> Bytes() const { return bytes_; }
  // The file's size when it was opened, which is more than Bytes() holds when only its head
  // was read.
  std::uint64_t Size() const { return size_; }
  // For the mixer's own readers: the bytes read, from their start.
  SDL_RWops* stream() const { return stream_; }

 private:
  std::vector<std::uint8_t> bytes_;
  std::uint64_t size_ = 0;
  SDL_RWops* stream_ = nullptr;
};

// The sample format of 16-bit PCM as a device plays it.
struct PcmFormat {
  int rate;
  int channels;
};

// The samples of a wave that holds them just as a device of `format` plays them, 16-bit
// little-endian, laid out as wave writers lay it out: the RIFF size that of the file, a plain
// 16-byte PCM format block first, then a sample block of whole frames that ends the file. Empty
// for any other file, which then needs the mixer's reader to convert it or to say what is
// wrong with it.
std::span<const std::uint8_t> SamplesAsTheyPlay(std::span<const std::uint8_t> file, PcmFormat format);
// The same judgement from the file's head and its size alone, for a look that need not read
// the samples: false also when the head ends before the samples begin.
bool PlaysAsItLies(std::span<const std::uint8_t> head, std::uint64_t fileSize, PcmFormat format);
// Enough of a wave to hold any header a wave writer puts before the samples.
inline constexpr std::size_t kWaveHeadBytes = 4096;

// The most tracks a tune may have: the synthesiser reads the count from one byte of two, as
// a signed number.
inline constexpr std::uint32_t kMaxMidiTracks = 127;

// The sample rates a wave may have: what sound cards and wave writers use.
inline constexpr std::uint32_t kMinWaveRate = 8000;
inline constexpr std::uint32_t kMaxWaveRate = 96000;

// Why a wave or a standard MIDI file would not play whole; empty when nothing stands in the way.
// A wave needs one format block, its rate between kMinWaveRate and kMaxWaveRate, and one
// sample block that is not empty and lies inside the file; a tune needs a header
// of 6 bytes in format 0, 1 or 2 with a division in ticks a beat, every track it announces
// inside the file, one after the other, and readable to its end as the synthesiser reads it
// (its meta events of the lengths it insists on, a tempo that is not 0), and a note.
std::string WaveFault(std::span<const std::uint8_t> file);
std::string MidiFault(std::span<const std::uint8_t> file);

// Whether the file at `path` is a standard MIDI file by its name, whatever the letter case.
bool IsMidi(std::string_view path);

}  // namespace kvartulin
