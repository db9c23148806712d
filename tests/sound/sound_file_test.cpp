// Looking a sound file through before the mixer plays it: what the mixer would open without a
// word and then play as silence is refused at start-up, a file too large is not read, and a
// file that cannot be opened is refused with the reason.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "media/plain_file.h"
#include "media/sound_file.h"
#include "media/sound_open_error.h"
#include "tests/sound/sound_folder.h"

namespace kvartulin {
namespace {

// Builds a 32-bit value little-endian, lowest byte first, as RIFF sizes and WAVE fields are
// stored; each cast to char keeps only the low 8 bits of its shift, so 200 gives C8 00 00 00.
std::string Le32(std::uint32_t v) {
  return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
}
// The same value big-endian, highest byte first, as MIDI chunk lengths are stored: 6 gives 00 00
// 00 06.
std::string Be32(std::uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}
// Two bytes big-endian, for the MIDI header's fields; any bits above the low 16 are dropped.
std::string Be16(std::uint32_t v) { return {static_cast<char>(v >> 8), static_cast<char>(v)}; }

// Two bytes little-endian, for the WAVE format block's 16-bit fields.
std::string Le16(std::uint32_t v) { return {static_cast<char>(v), static_cast<char>(v >> 8)}; }

// A PCM format block of `size` bytes, the standard 16 or more.
std::string Format(std::uint32_t rate, std::uint32_t channels, std::uint32_t bits, std::uint32_t size = 16) {
  // Bytes per frame: mono 16-bit gives 1 * 16 / 8 = 2, stereo 16-bit gives 4.
  const std::uint32_t frame = channels * bits / 8;
  // Fields in the order of a PCM format block: tag, size, format 1, channels, rate, bytes per
  // second (22050 * 2 = 44100 for mono 16-bit), frame size and bits. Then size - 16 zero bytes, so
  // a longer declared size is really filled.
  return "fmt " + Le32(size) + Le16(1) + Le16(channels) + Le32(rate) + Le32(rate * frame) + Le16(frame) + Le16(bits) +
         std::string(size - 16, '\0');
}

// A wave, mono 16-bit unless told; `declared` is what its sample block says it holds.
std::string Wave(const std::string& samples, std::uint32_t declared, const std::string& before = "",
                 const std::string& format = Format(22050, 1, 16), const std::string& after = "") {
  // Any extra chunks go before the sample block and after it. The sample block's declared length
  // is written separately from the samples themselves, which is how a cut file is made: it
  // declares more than it holds.
  const std::string body = "WAVE" + format + before + "data" + Le32(declared) + samples + after;
  // The RIFF size counts everything after its own 8 bytes. With 200 samples and the default
  // format, the body is 4 + 24 + 8 + 200 = 236, so the file is 244 bytes.
  return "RIFF" + Le32(static_cast<std::uint32_t>(body.size())) + body;
}
// Declares exactly the samples it holds, so the wave is whole.
std::string Wave(const std::string& samples) { return Wave(samples, static_cast<std::uint32_t>(samples.size())); }
// A whole wave in a format other than the default.
std::string Wave(const std::string& samples, const std::string& format) {
  return Wave(samples, static_cast<std::uint32_t>(samples.size()), "", format);
}

// A track chunk whose declared length may differ from its events, to build cut or overlong tracks.
std::string Track(const std::string& events, std::size_t declared) { return "MTrk" + Be32(declared) + events; }
std::string Track(const std::string& events) { return Track(events, events.size()); }
// The 14-byte header: length 6, format 1, the track count and the ticks per beat. The chunks
// follow as given, so a test can put a foreign chunk between the tracks.
std::string Midi(std::uint32_t tracks, const std::string& chunks, std::uint32_t division = 96) {
  return "MThd" + Be32(6) + Be16(1) + Be16(tracks) + Be16(division) + chunks;
}

// Delta time 0, then the end-of-track meta event.
const std::string kEnd("\x00\xFF\x2F\x00", 4);
// Delta time 0, then a tempo meta event with its three data bytes.
const std::string kTempo("\x00\xFF\x51\x03\x07\xA1\x20", 7);
// A note on and off, the second message on running status.
const std::string kNote("\x00\x90\x3C\x40\x60\x3C\x00", 7);

// Joins `times` copies of `s`; zero copies give an empty string.
std::string Repeated(const std::string& s, std::size_t times) {
  std::string all;
  for (std::size_t i = 0; i < times; ++i) all += s;
  return all;
}

// Views the string's own bytes without copying them, so the span is good only while the string
// lives unchanged.
std::span<const std::uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Each case pairs a file with the exact message WaveFault must give; an empty message means the
// wave passes.
TEST(SoundFile, AWavePlaysOnlyWithSamplesThatAreThere) {
  struct Case {
    const char* what;
    std::string file;
    const char* fault;
  };
  // 200 bytes: 100 frames of mono 16-bit samples.
  const std::string samples(200, '\x10');
  // "No sample block" keeps the first 36 bytes: the 12-byte RIFF header and the 24-byte format
  // block, stopping just before "data".
  const Case cases[] = {
      {"whole", Wave(samples), ""},
      {"an odd chunk before the samples", Wave(samples, 200, "LIST" + Le32(3) + "abc" + '\0'), ""},
      {"cut to its header", Wave("", 200), "Блок отсчётов звука выходит за конец файла"},
      {"cut in half", Wave(samples.substr(0, 100), 200), "Блок отсчётов звука выходит за конец файла"},
      {"an empty sample block", Wave("", 0), "Блок отсчётов звука пуст"},
      {"no sample block at all", Wave(samples).substr(0, 36), "В звуке нет блока отсчётов"},
      {"no wave", "just some words", "Это не звук в формате RIFF WAVE"},
      {"empty", "", "Это не звук в формате RIFF WAVE"},
      // The mixer would stretch a sound at a rate this low over minutes, and plays only the
      // first of two sample blocks and garbles one read by the second of two formats.
      {"the lowest rate", Wave(samples, Format(8000, 1, 16)), ""},
      {"the highest rate", Wave(samples, Format(96000, 2, 16)), ""},
      {"7 Hz", Wave(samples, Format(7, 1, 16)), "Частота отсчётов звука 7 Гц, а бывает от 8000 до 96000 Гц"},
      {"200 kHz", Wave(samples, Format(200000, 1, 16)),
       "Частота отсчётов звука 200000 Гц, а бывает от 8000 до 96000 Гц"},
      {"a second sample block", Wave(samples, 200, "", Format(22050, 1, 16), "data" + Le32(2) + "ab"),
       "В звуке второй блок отсчётов"},
      {"a second format block", Wave(samples, 200, Format(11025, 2, 8)), "В звуке второй блок формата"},
      {"an odd chunk after the samples", Wave(samples, 200, "", Format(22050, 1, 16), "LIST" + Le32(3) + "abc" + '\0'),
       ""},
  };
  for (const Case& c : cases) EXPECT_EQ(WaveFault(Bytes(c.file)), c.fault) << c.what;
}

// SamplesAsTheyPlay returns the sample bytes only when the file can go to the device unchanged,
// and an empty span otherwise.
TEST(SoundFile, OnlyAPlainWaveInTheDevicesOwnFormatIsPlayedAsItLies) {
  struct Case {
    const char* what;
    std::string file;
    PcmFormat device;
    bool asItLies;
  };
  const std::string samples(200, '\x10');
  // Matches the rate and channel count of Wave's default format, Format(22050, 1, 16).
  const PcmFormat mono{22050, 1};
  const Case cases[] = {
      {"the device's format", Wave(samples), mono, true},
      {"an odd chunk before the samples", Wave(samples, 200, "LIST" + Le32(3) + "abc" + '\0'), mono, true},
      {"a stereo device's format", Wave(samples, Format(44100, 2, 16)), {44100, 2}, true},
      {"another rate", Wave(samples, Format(44100, 1, 16)), mono, false},
      {"two channels", Wave(samples, Format(22050, 2, 16)), mono, false},
      {"8-bit samples", Wave(samples, Format(22050, 1, 8)), mono, false},
      {"a longer format block", Wave(samples, Format(22050, 1, 16, 18)), mono, false},
      {"half a frame at the end", Wave(samples + 'x'), mono, false},
      {"a RIFF size that is not the file's", Wave(samples) + "more", mono, false},
      // Only the mixer's reader would see what follows the samples, and it refuses too little.
      {"a second sample block", Wave(samples, 200, "", Format(22050, 1, 16), "data" + Le32(2) + "ab"), mono, false},
      {"a second format block", Wave(samples, 200, Format(11025, 2, 8)), mono, false},
      {"cut in half", Wave(samples.substr(0, 100), 200), mono, false},
      {"an empty sample block", Wave("", 0), mono, false},
      {"no sample block at all", Wave(samples).substr(0, 36), mono, false},
      {"no wave", "just some words", mono, false},
      {"a device that takes no 16-bit samples", Wave(samples), {}, false},
  };
  for (const Case& c : cases) {
    // The span points into c.file, which outlives it within this iteration.
    const std::span<const std::uint8_t> found = SamplesAsTheyPlay(Bytes(c.file), c.device);
    // The check from the head uses 60 bytes. That reaches the sample block's header both in a
    // plain wave (at 36 to 44) and with the 12-byte LIST chunk before it (ending at 56).
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(found.data()), found.size()), c.asItLies ? samples : "")
        << c.what;
    // Judged from the head alone, as the look before the window judges it.
    EXPECT_EQ(PlaysAsItLies(Bytes(c.file).first(std::min<std::size_t>(c.file.size(), 60)), c.file.size(), c.device),
              c.asItLies)
        << c.what << ", from its head";
  }
  // 30 bytes stop inside the format block, which ends at 36. So even a whole 244-byte wave in the
  // device's format cannot be judged from this head.
  EXPECT_FALSE(PlaysAsItLies(Bytes(Wave(samples)).first(30), 244, mono)) << "a head that ends before the samples";
}

TEST(SoundFile, ATunePlaysOnlyWhenEveryTrackReadsWholeAndANoteSounds) {
  struct Case {
    const char* what;
    std::string file;
    const char* fault;
  };
  // The conductor holds only a tempo and no note; the melody holds the one sounding note.
  const std::string conductor = Track(kTempo + kEnd);
  const std::string melody = Track(kNote + kEnd);
  // 14 header bytes plus two tracks of 8 + 11 bytes make 52. Cutting it in half leaves 26 bytes:
  // the first track's header ends at 22, but its 11 declared bytes run past 26, so track 1 is
  // reported.
  const std::string whole = Midi(2, conductor + melody);
  const Case cases[] = {
      {"whole", whole, ""},
      {"a chunk of another kind after the tracks", whole + "XFIR" + Be32(2) + "ab", ""},
      {"a chunk of another kind between the tracks", Midi(2, conductor + "XFIR" + Be32(2) + "ab" + melody),
       "Перед дорожкой MIDI № 2 блок другого рода"},
      {"cut in half", whole.substr(0, whole.size() / 2), "Дорожка MIDI № 1 выходит за конец файла"},
      {"cut to its header", whole.substr(0, 14), "Файл MIDI кончается после 0 из 2 своих дорожек"},
      {"a track missing", Midi(3, conductor + melody), "Файл MIDI кончается после 2 из 3 своих дорожек"},
      {"a track length beyond the file", Midi(2, conductor + Track(kNote + kEnd, 400)),
       "Дорожка MIDI № 2 выходит за конец файла"},
      {"a track length short of its events", Midi(2, conductor + Track(kNote + kEnd, 9) + kEnd.substr(3)),
       "Дорожка MIDI № 2 оборвана"},
      {"a track without its end", Midi(1, Track(kNote)), "У дорожки MIDI № 1 нет конца"},
      {"data before any status", Midi(1, Track(std::string("\x00\x3C\x40", 3) + kEnd)),
       "В дорожке MIDI № 1 данные без байта состояния"},
      {"no note", Midi(1, conductor), "В файле MIDI нет ни одной ноты"},
      {"only silent notes", Midi(1, Track(std::string("\x00\x90\x3C\x00", 4) + kEnd)),
       "В файле MIDI нет ни одной ноты"},
      {"no tracks", Midi(0, ""), "В файле MIDI нет дорожек"},
      {"as many tracks as the synthesiser reads", Midi(127, melody + Repeated(Track(kEnd), 126)), ""},
      {"a track more", Midi(128, melody + Repeated(Track(kEnd), 127)), "В файле MIDI дорожек больше 127: 128"},
      {"a division of 0 ticks a beat", Midi(2, conductor + melody, 0), "Файл MIDI делит долю на 0 тиков"},
      {"time in SMPTE frames", Midi(2, conductor + melody, 0xE250), "Файл MIDI считает время в кадрах SMPTE"},
      {"a header cut short", whole.substr(0, 11), "Заголовок файла MIDI оборван"},
      {"no MIDI", "just some words, no tune", "Это не стандартный файл MIDI"},
  };
  // c.what names the failing case.
  for (const Case& c : cases) EXPECT_EQ(MidiFault(Bytes(c.file)), c.fault) << c.what;
}

TEST(SoundFile, RefusalsNameTheFileAndSayWhyInRussianAndATooLargeOneIsNotRead) {
  // An empty throw-away working directory, so the relative paths below land there and vanish
  // afterwards.
  SoundFolder folder(0);
  std::filesystem::create_directories("data/music");
  // The link points at its own name, so following it loops.
  std::filesystem::create_symlink("loop.MID", "data/music/loop.MID");
  // An empty file. It also serves as the path component that is not a folder.
  std::ofstream("data/music/empty.MID").close();
  mkfifo("data/music/pipe.MID", 0600);
  struct Case {
    const char* what;
    std::string path;
    std::uintmax_t size;  // sparse: no disk, and reading it whole would take seconds
    const char* message;
  };
  const Case cases[] = {
      {"missing", "data/music/none.MID", 0, "Не удалось открыть data/music/none.MID: нет такого файла."},
      {"a directory", "data/music", 0, "Не удалось открыть data/music: это папка, а не файл."},
      {"a symbolic link to itself", "data/music/loop.MID", 0,
       "Не удалось открыть data/music/loop.MID: символические ссылки ведут по кругу."},
      {"a path through a file", "data/music/empty.MID/x.MID", 0,
       "Не удалось открыть data/music/empty.MID/x.MID: часть пути — не папка."},
      {"a pipe", "data/music/pipe.MID", 0, "Не удалось открыть data/music/pipe.MID: это не обычный файл."},
      {"empty", "data/music/empty.MID", 0, "Файл data/music/empty.MID пуст."},
      {"beyond the bound", "data/music/big.MID", kMaxSoundFileBytes + 1,
       "Файл слишком велик: 67108865 байт, больше 67108864 (data/music/big.MID)."},
      {"far beyond it", "data/music/huge.MID", std::uintmax_t{4} << 30,
       "Файл слишком велик: 4294967296 байт, больше 67108864 (data/music/huge.MID)."},
  };
  // A positive size makes the file sparse through resize_file, without writing its bytes.
  for (const Case& c : cases) {
    if (c.size > 0) {
      std::ofstream(c.path).close();
      std::filesystem::resize_file(c.path, c.size);
    }
    // Every case must throw SoundOpenError of cause File; a constructor that returns fails the
    // case.
    try {
      SoundFile file(c.path);
      ADD_FAILURE() << c.what << " was opened";
    } catch (const SoundOpenError& error) {
      EXPECT_EQ(error.cause(), SoundOpenError::Cause::File) << c.what;
      EXPECT_STREQ(error.what(), c.message) << c.what;
    }
  }
  // The tests run as whoever builds, which may be root, for whom no mode bars reading.
  EXPECT_EQ(CannotOpen("data/x.wav", EACCES), "Не удалось открыть data/x.wav: нет прав на чтение");
  // EACCES has its own Russian wording; another errno is given as its number followed by the
  // system's description of it.
  EXPECT_EQ(CannotOpen("data/x.wav", EROFS), "Не удалось открыть data/x.wav: ошибка 30 (Read-only file system)");

  // A 4-byte file, opened whole and then with a limit.
  std::ofstream("data/music/fine.MID") << "MThd";
  EXPECT_EQ(SoundFile("data/music/fine.MID").Bytes().size(), 4U);
  // The second argument caps how much is read: only 2 bytes are held, while Size still reports the
  // file's full 4.
  const SoundFile head("data/music/fine.MID", 2);
  EXPECT_EQ(head.Bytes().size(), 2U);
  EXPECT_EQ(head.Size(), 4U);
}

// What the game holds is what the file was when opened: cutting, rewriting or removing the
// file afterwards changes none of it.
TEST(SoundFile, KeepsWhatTheFileHeldWhenOpened) {
  // An empty working directory, so the file below is made, cut, rewritten and removed only there.
  SoundFolder folder(0);
  std::filesystem::create_directories("data/music");
  const std::string tune = Midi(1, Track(kNote + kEnd));
  std::ofstream("data/music/tune.MID", std::ios::binary) << tune;
  const SoundFile file("data/music/tune.MID");
  // Cuts the file on disk to 5 bytes after it has been opened.
  std::filesystem::resize_file("data/music/tune.MID", 5);
  // Copies the bytes held each time it is called, so each check sees the current contents.
  const auto held = [&] {
    return std::string(reinterpret_cast<const char*>(file.Bytes().data()), file.Bytes().size());
  };
  EXPECT_EQ(held(), tune) << "after the file was cut";
  std::ofstream("data/music/tune.MID", std::ios::binary) << "something else entirely";
  std::filesystem::remove("data/music/tune.MID");
  EXPECT_EQ(held(), tune) << "after the file was rewritten and removed";
  // What was held still reads as a whole tune.
  EXPECT_EQ(MidiFault(file.Bytes()), "");
}

TEST(SoundFile, AMessageGetsThePathOnlyWhereItLacksIt) {
  // A message that already holds the path is returned unchanged.
  EXPECT_EQ(NamingFile("Не удалось открыть data/x.wav: нет такого файла", "data/x.wav"),
            "Не удалось открыть data/x.wav: нет такого файла");
  // Otherwise the path is added in parentheses, and the message's closing full stop is dropped.
  EXPECT_EQ(NamingFile("Unrecognized audio format.", "data/x.wav"), "Unrecognized audio format (data/x.wav)");
}

}  // namespace
}  // namespace kvartulin
