// The soundfont looked through before the synthesiser gets it: one that is damaged anywhere
// the synthesiser would only stumble over without a word stops the opening, named.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "media/sound_check.h"
#include "media/sound_file.h"
#include "media/sound_font.h"
#include "media/sound_open_error.h"
#include "tests/sound/sound_folder.h"

namespace kvartulin {
namespace {

std::string Le32(std::uint32_t v) {
  return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
}
std::string Chunk(const std::string& tag, const std::string& body) {
  return tag + Le32(static_cast<std::uint32_t>(body.size())) + body;
}
std::string List(const std::string& type, const std::string& body) { return Chunk("LIST", type + body); }

// A sample header: its name, where it starts and ends among the samples, and its kind.
std::string SampleHeader(std::uint32_t start, std::uint32_t end, std::uint16_t kind = 1) {
  return std::string(20, 's') + Le32(start) + Le32(end) + Le32(start) + Le32(end) + Le32(22050) + std::string(4, '\0') +
         static_cast<char>(kind) + static_cast<char>(kind >> 8);
}

// A soundfont of one sample, `samples` samples of sample data; `sampleEnd` is where its
// header says the sample ends, and `pgen` and `igen` the preset and instrument generators.
std::string Font(std::uint32_t samples, std::uint32_t sampleEnd, const std::string& pgen = std::string(8, '\0'),
                 const std::string& igen = std::string(8, '\0')) {
  const std::string presets = Chunk("phdr", std::string(2 * 38, '\0')) + Chunk("pbag", std::string(8, '\0')) +
                              Chunk("pmod", std::string(20, '\0')) + Chunk("pgen", pgen) +
                              Chunk("inst", std::string(2 * 22, '\0')) + Chunk("ibag", std::string(8, '\0')) +
                              Chunk("imod", std::string(20, '\0')) + Chunk("igen", igen) +
                              Chunk("shdr", SampleHeader(0, sampleEnd) + std::string(46, '\0'));
  const std::string body = "sfbk" + List("INFO", Chunk("ifil", Le32(0x00010002))) +
                           List("sdta", Chunk("smpl", std::string(2 * samples, '\0'))) + List("pdta", presets);
  return Chunk("RIFF", body);
}

// `before` generators naming nothing, then one naming sample `sample`, then the closing one.
std::string GeneratorsNaming(std::size_t before, std::uint16_t sample, bool closing) {
  constexpr std::uint16_t kSampleId = 53;
  const std::string naming = {static_cast<char>(kSampleId), '\0', static_cast<char>(sample),
                              static_cast<char>(sample >> 8)};
  return std::string(4 * before, '\0') + naming + (closing ? "" : std::string(4, '\0'));
}

// The message that stopped the look at the soundfont at `path`, or none.
std::string Refusal(const std::string& path) {
  try {
    CheckSoundFont(path);
  } catch (const SoundOpenError& error) {
    EXPECT_EQ(error.cause(), SoundOpenError::Cause::File) << path;
    return error.what();
  }
  return "";
}

TEST(SoundFont, OnlyASoundFontWholeToItsSamplesPasses) {
  SoundFolder folder(0);
  std::ifstream in(kTimGM6mbSoundFont, std::ios::binary);
  const std::string installed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  struct Case {
    const char* what;
    std::string bytes;
    const char* message;  // without the file's name, which every message ends in
  };
  const Case cases[] = {
      {"the installed one", installed, ""},
      {"a small whole one", Font(100, 100), ""},
      {"the installed one cut in half", installed.substr(0, installed.size() / 2), "Звуковой шрифт оборван"},
      {"its first 12 bytes", installed.substr(0, 12), "Звуковой шрифт оборван"},
      {"no sample data", Font(100, 100).replace(48, 4, "smpX"), "В звуковом шрифте нет отсчётов звука"},
      {"a sample past the sample data", Font(100, 101), "Образец № 0 звукового шрифта лежит вне его отсчётов"},
      {"a table of broken records", Font(100, 100, std::string(6, '\0')), "Таблица pgen звукового шрифта неполна"},
      // The one sample is № 0; the generators are looked through by thousands.
      {"a sample not there named far down the generators",
       Font(100, 100, std::string(8, '\0'), GeneratorsNaming(5000, 1, false)),
       "Инструмент ссылается на образец № 1, которого в звуковом шрифте нет"},
      {"the closing generator naming one", Font(100, 100, std::string(8, '\0'), GeneratorsNaming(4096, 1, true)), ""},
      {"no preset tables", Font(100, 100).substr(0, 58), "Звуковой шрифт оборван"},
      {"random bytes", std::string(4096, '\x5A'), "Это не звуковой шрифт SoundFont"},
      {"empty", "", "Это не звуковой шрифт SoundFont"},
  };
  for (const Case& c : cases) {
    std::ofstream("font.sf2", std::ios::binary | std::ios::trunc) << c.bytes;
    const std::string expected = *c.message == '\0' ? "" : std::string(c.message) + " (font.sf2).";
    EXPECT_EQ(Refusal("font.sf2"), expected) << c.what;
  }
  std::filesystem::create_directory("folder.sf2");
  EXPECT_EQ(Refusal("folder.sf2"), "Не удалось открыть folder.sf2: это папка, а не файл.");
  EXPECT_EQ(Refusal("none.sf2"), "Не удалось открыть none.sf2: нет такого файла.");
}

// SDL_SOUNDFONTS names the soundfont as for any program on SDL_mixer; a damaged one stops the
// look before the window.
TEST(SoundFont, ADamagedOneNamedInTheEnvironmentStopsTheCheck) {
  SoundFolder folder;
  std::ofstream("font.sf2", std::ios::binary) << Font(100, 101);
  setenv("SDL_SOUNDFONTS", "font.sf2:/elsewhere.sf2", 1);
  EXPECT_EQ(SoundFontPath(), "font.sf2");
  std::string message;
  try {
    CheckSound();
    ReleaseDevice();
  } catch (const SoundOpenError& error) {
    message = error.what();
  }
  unsetenv("SDL_SOUNDFONTS");
  EXPECT_EQ(message, "Образец № 0 звукового шрифта лежит вне его отсчётов (font.sf2).");
  const std::string debians = SoundFontPath();
  EXPECT_TRUE(debians == kDefaultSoundFont || debians == kTimGM6mbSoundFont) << debians;
}

// The setting is read as every program reads it: an empty one is no setting, and of a list
// the first name counts.
TEST(SoundFont, TheSettingNamesTheFirstOfItsListAndAnEmptyOneNone) {
  std::error_code error;
  const std::string debians =
      std::filesystem::exists(kDefaultSoundFont, error) ? kDefaultSoundFont : kTimGM6mbSoundFont;
  const struct {
    const char* setting;  // null: not set
    std::string named;
  } cases[]{
      {nullptr, debians},
      {"", debians},
      {"font.sf2", "font.sf2"},
      {"font.sf2:/elsewhere.sf2", "font.sf2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting ? '"' + std::string(c.setting) + '"' : "not set");
    c.setting ? setenv("SDL_SOUNDFONTS", c.setting, 1) : unsetenv("SDL_SOUNDFONTS");
    EXPECT_EQ(SoundFontPath(), c.named);
  }
  unsetenv("SDL_SOUNDFONTS");
}

}  // namespace
}  // namespace kvartulin
