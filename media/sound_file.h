#pragma once
// Sound files as the channels take them: read whole within a bound, and looked through for
// what the mixer accepts at open but trips over only when it plays (a wave with no samples,
// a tune whose tracks run past the end of the file). Plain functions, safe on any thread.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

struct SDL_RWops;

namespace kvartulin {

// The General MIDI soundfont of Debian's timgm6mb-soundfont package.
inline constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// No sound of the game comes near this; a file beyond it is not ours, and reading it whole
// would only cost the player seconds and gigabytes before failing anyway.
inline constexpr std::uint64_t kMaxSoundFileBytes = std::uint64_t{64} << 20;

// A sound file open for reading, closed when this goes.
class SoundFile {
 public:
  // Throws SoundOpenError naming `path` when it cannot be opened, is a directory, or is larger
  // than kMaxSoundFileBytes (then nothing of it is read).
  explicit SoundFile(const std::string& path);
  ~SoundFile();
  SoundFile(const SoundFile&) = delete;
  SoundFile& operator=(const SoundFile&) = delete;

  // The whole file, mapped into memory: only the pages looked at are read, and none is copied.
  std::span<const std::uint8_t> Bytes() const { return {bytes_, size_}; }
  // For the mixer's own readers, at the file's start.
  SDL_RWops* stream() const { return stream_; }

 private:
  SDL_RWops* stream_;
  std::size_t size_ = 0;
  const std::uint8_t* bytes_ = nullptr;
};

// The sample format of 16-bit PCM as a device plays it.
struct PcmFormat {
  int rate;
  int channels;
};

// The samples of a wave that holds them just as a device of `format` plays them, 16-bit
// little-endian, laid out as wave writers lay it out: the RIFF size that of the file, a plain
// 16-byte PCM format block first, then a sample block of whole frames inside the file. Empty
// for any other file, which then needs the mixer's reader to convert it or to say what is
// wrong with it.
std::span<const std::uint8_t> SamplesAsTheyPlay(std::span<const std::uint8_t> file, PcmFormat format);

// Why a wave or a standard MIDI file would not play whole; empty when nothing stands in the way.
// A wave needs a sample block that is not empty and lies inside the file; a tune needs its
// header, every track it announces inside the file and readable to its end, and a note.
std::string WaveFault(std::span<const std::uint8_t> file);
std::string MidiFault(std::span<const std::uint8_t> file);

// Whether the file at `path` is a standard MIDI file by its name, whatever the letter case.
bool IsMidi(std::string_view path);

// The soundfont is there and says it is one; the synthesiser refuses the tune otherwise.
bool SoundFontReadable();

// A message about the file at `path` that says which file, as the game opened it.
std::string NamingFile(std::string_view message, std::string_view path);

}  // namespace kvartulin
