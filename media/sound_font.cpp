#include "media/sound_font.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "media/plain_file.h"
#include "media/sound_file.h"
#include "media/sound_open_error.h"

namespace kvartulin {
namespace {

[[noreturn]] void Refuse(const std::string& message, const std::string& path) {
  throw SoundOpenError(SoundOpenError::Cause::File, NamingFile(message, path));
}

std::uint32_t Le32(const std::uint8_t* at) {
  return at[0] | (at[1] << 8) | (at[2] << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}

// A chunk's name and where its body lies in the file.
struct Chunk {
  std::string tag;
  std::uint64_t at;
  std::uint32_t size;
};

// Reads the soundfont by pieces: the sample data, most of the file, is never read.
class FontReader {
 public:
  FontReader(int file, std::uint64_t size, const std::string& path) : file_(file), size_(size), path_(path) {}

  std::vector<std::uint8_t> Read(std::uint64_t at, std::size_t bytes) const {
    std::vector<std::uint8_t> read(bytes);
    std::size_t done = 0;
    while (done < bytes) {
      const ssize_t got = pread(file_, read.data() + done, bytes - done, static_cast<off_t>(at + done));
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) Refuse("Звуковой шрифт не удалось прочитать целиком", path_);
      done += static_cast<std::size_t>(got);
    }
    return read;
  }
  // The chunk at `at`, whose body must end by `end`.
  Chunk ChunkAt(std::uint64_t at, std::uint64_t end) const {
    if (at + 8 > end) Refuse("Звуковой шрифт кончается посреди заголовка блока", path_);
    const std::vector<std::uint8_t> head = Read(at, 8);
    Chunk chunk{std::string(head.begin(), head.begin() + 4), at + 8, Le32(head.data() + 4)};
    if (chunk.at + chunk.size > end) Refuse("Блок " + chunk.tag + " звукового шрифта выходит за его конец", path_);
    return chunk;
  }
  // The LIST chunk of `type` that must stand at `at`.
  Chunk List(std::string_view type, std::uint64_t at, std::uint64_t end) const {
    const Chunk chunk = ChunkAt(at, end);
    if (chunk.tag != "LIST" || chunk.size < 4 || !HasName(chunk.at, type))
      Refuse("В звуковом шрифте нет списка " + std::string(type) + " на своём месте", path_);
    return {std::string(type), chunk.at + 4, chunk.size - 4};
  }
  std::uint64_t size() const { return size_; }

 private:
  bool HasName(std::uint64_t at, std::string_view name) const {
    const std::vector<std::uint8_t> read = Read(at, 4);
    return std::string_view(reinterpret_cast<const char*>(read.data()), 4) == name;
  }

  int file_;
  std::uint64_t size_;
  const std::string& path_;
};

// The preset tables in the order they must come, with the size of one record of each.
// clang-format off
constexpr std::array<std::pair<std::string_view, std::uint32_t>, 9> kTables{{
    {"phdr", 38}, {"pbag", 4}, {"pmod", 10}, {"pgen", 4}, {"inst", 22},
    {"ibag", 4}, {"imod", 10}, {"igen", 4}, {"shdr", 46},
}};
// clang-format on

// No soundfont's preset tables come near this; a file that says otherwise is not read further.
constexpr std::uint32_t kMaxPresetTableBytes = 16u << 20;

// One table's records, `record` bytes each, the last of which only closes the table.
class Records {
 public:
  Records(std::span<const std::uint8_t> bytes, std::uint32_t record) : bytes_(bytes), record_(record) {}
  std::size_t Count() const { return bytes_.size() / record_; }
  std::uint16_t Word(std::size_t index, std::size_t offset) const {
    const std::uint8_t* at = &bytes_[index * record_ + offset];
    return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
  }
  std::uint32_t Long(std::size_t index, std::size_t offset) const { return Le32(&bytes_[index * record_ + offset]); }

 private:
  std::span<const std::uint8_t> bytes_;
  std::uint32_t record_;
};

// Each record of `headers` names where its zones (or generators, or modulators) begin in a
// table of `count` records, the word at `offset`; the closing record where the last ends. The
// synthesiser gives up on the whole soundfont when they run backwards or past the table they
// point into.
void CheckIndices(const Records& headers, std::size_t offset, std::size_t count, std::string_view from,
                  std::string_view to, const std::string& path) {
  for (std::size_t i = 0; i < headers.Count(); ++i)
    if ((i > 0 && headers.Word(i, offset) < headers.Word(i - 1, offset)) || headers.Word(i, offset) >= count)
      Refuse("Таблица " + std::string(from) + " звукового шрифта ссылается мимо таблицы " + std::string(to), path);
}

// Generators read at a time: the generator tables are most of a large soundfont's preset
// data, and are only looked through, never held whole.
constexpr std::size_t kGeneratorsAtOnce = 4096;
// The size of one generator, in either generators' table.
constexpr std::uint32_t kGeneratorBytes = kTables[3].second;
static_assert(kTables[7].second == kGeneratorBytes);

// Each generator of the table `generators` of the kind `kind` names a record of `named`, which
// has one closing record more than it names.
void CheckNamed(const FontReader& font, const Chunk& generators, std::uint16_t kind, const Records& named,
                const std::string& what, const std::string& path) {
  // The closing generator names nothing.
  const std::size_t count = generators.size / kGeneratorBytes - 1;
  for (std::size_t first = 0; first < count; first += kGeneratorsAtOnce) {
    const std::size_t many = std::min(kGeneratorsAtOnce, count - first);
    const std::vector<std::uint8_t> bytes = font.Read(generators.at + first * kGeneratorBytes, many * kGeneratorBytes);
    const Records some(bytes, kGeneratorBytes);
    for (std::size_t i = 0; i < many; ++i)
      if (some.Word(i, 0) == kind && some.Word(i, 2) + std::size_t{1} >= named.Count())
        Refuse(what + " № " + std::to_string(some.Word(i, 2)) + ", которого в звуковом шрифте нет", path);
  }
}

// The tables whose records are looked at one by one, and so held whole; of the others, the
// generators are looked through a piece at a time and the modulators only counted.
constexpr std::array<std::string_view, 5> kHeldTables{"phdr", "pbag", "inst", "ibag", "shdr"};

// The preset tables, each where it lies in the file, and those held.
struct PresetTables {
  std::array<Chunk, kTables.size()> chunks;
  std::array<std::vector<std::uint8_t>, kTables.size()> bytes;
};

// The presets' zones, the instruments' zones and their generators as the synthesiser follows
// them from a preset down to a sample.
void CheckReferences(const FontReader& font, const PresetTables& tables, const std::string& path) {
  const auto table = [&tables](std::size_t t) { return Records(tables.bytes[t], kTables[t].second); };
  const auto count = [&tables](std::size_t t) { return tables.chunks[t].size / kTables[t].second; };
  const Records phdr = table(0), pbag = table(1), inst = table(4), ibag = table(5), shdr = table(8);
  CheckIndices(phdr, 24, count(1), "phdr", "pbag", path);
  CheckIndices(pbag, 0, count(3), "pbag", "pgen", path);
  CheckIndices(pbag, 2, count(2), "pbag", "pmod", path);
  CheckIndices(inst, 20, count(5), "inst", "ibag", path);
  CheckIndices(ibag, 0, count(7), "ibag", "igen", path);
  CheckIndices(ibag, 2, count(6), "ibag", "imod", path);
  constexpr std::uint16_t kInstrument = 41, kSampleId = 53;
  CheckNamed(font, tables.chunks[3], kInstrument, inst, "Пресет ссылается на инструмент", path);
  CheckNamed(font, tables.chunks[7], kSampleId, shdr, "Инструмент ссылается на образец", path);
}

// Every sample lies inside the sample data, and in the file, not in a synthesiser's ROM; one
// at least is not empty.
void CheckSamples(const Records& shdr, std::uint64_t sampleCount, const std::string& path) {
  bool sounds = false;
  for (std::size_t i = 0; i + 1 < shdr.Count(); ++i) {
    const std::uint32_t start = shdr.Long(i, 20);
    const std::uint32_t stop = shdr.Long(i, 24);
    if ((shdr.Word(i, 44) & 0x8000) != 0)
      Refuse("Образец № " + std::to_string(i) + " звукового шрифта записан в ПЗУ синтезатора, а не в файл", path);
    if (start > stop || stop > sampleCount)
      Refuse("Образец № " + std::to_string(i) + " звукового шрифта лежит вне его отсчётов", path);
    sounds = sounds || stop > start;
  }
  if (!sounds) Refuse("Все образцы звукового шрифта пусты", path);
}

// The synthesiser reads soundfonts of versions 2 and 3 only, and none that does not say which
// it is; it refuses any other whole, and the tune is silent.
void CheckVersion(const FontReader& font, const Chunk& info, const std::string& path) {
  const std::uint64_t end = info.at + info.size;
  for (std::uint64_t at = info.at; at + 8 <= end;) {
    const Chunk chunk = font.ChunkAt(at, end);
    if (chunk.tag == "ifil") {
      if (chunk.size != 4) Refuse("Версия звукового шрифта записана не в 4 байтах", path);
      const std::vector<std::uint8_t> version = font.Read(chunk.at, 4);
      const unsigned major = version[0] | (version[1] << 8), minor = version[2] | (version[3] << 8);
      if (major != 2 && major != 3)
        Refuse("Звуковой шрифт версии " + std::to_string(major) + "." + std::to_string(minor) +
                   ", а синтезатор читает только версии 2 и 3",
               path);
      return;
    }
    at = chunk.at + chunk.size + (chunk.size & 1);
  }
  Refuse("Звуковой шрифт не говорит, какой он версии", path);
}

void CheckFont(const FontReader& font, const std::string& path) {
  if (font.size() < 12) Refuse("Это не звуковой шрифт SoundFont", path);
  const std::vector<std::uint8_t> head = font.Read(0, 12);
  const std::string_view tag(reinterpret_cast<const char*>(head.data()), 4);
  const std::string_view type(reinterpret_cast<const char*>(head.data()) + 8, 4);
  if (tag != "RIFF" || type != "sfbk") Refuse("Это не звуковой шрифт SoundFont", path);
  const std::uint64_t end = 8 + std::uint64_t{Le32(head.data() + 4)};
  if (end > font.size()) Refuse("Звуковой шрифт оборван", path);

  // The three lists follow one another in this order, and the synthesiser reads them so: a
  // file whose first chunk is none of them is refused at once, however long it is.
  const Chunk info = font.List("INFO", 12, end);
  CheckVersion(font, info, path);
  const Chunk samples = font.List("sdta", info.at + info.size + (info.size & 1), end);
  const Chunk smpl = font.ChunkAt(samples.at, samples.at + samples.size);
  if (smpl.tag != "smpl") Refuse("В звуковом шрифте нет отсчётов звука", path);
  const std::uint64_t sampleCount = smpl.size / 2;

  const Chunk presets = font.List("pdta", samples.at + samples.size + (samples.size & 1), end);
  if (presets.size > kMaxPresetTableBytes) Refuse("Таблицы пресетов звукового шрифта слишком велики", path);
  PresetTables tables;
  std::uint64_t at = presets.at;
  for (std::size_t t = 0; t < kTables.size(); ++t) {
    const auto& [name, record] = kTables[t];
    const Chunk table = font.ChunkAt(at, presets.at + presets.size);
    if (table.tag != name) Refuse("В звуковом шрифте нет таблицы " + std::string(name), path);
    // Each table ends in a record that only closes it; the presets, the instruments and the
    // samples have one more at least.
    const std::uint32_t least = name == "phdr" || name == "inst" || name == "shdr" ? 2 : 1;
    if (table.size % record != 0 || table.size < least * record)
      Refuse("Таблица " + std::string(name) + " звукового шрифта неполна", path);
    tables.chunks[t] = table;
    if (std::ranges::find(kHeldTables, name) != kHeldTables.end()) tables.bytes[t] = font.Read(table.at, table.size);
    at = table.at + table.size;
  }
  CheckReferences(font, tables, path);
  CheckSamples(Records(tables.bytes[8], kTables[8].second), sampleCount, path);
}

}  // namespace

std::string SoundFontPath() {
  const char* named = std::getenv("SDL_SOUNDFONTS");
  if (named == nullptr || *named == '\0') {
    std::error_code error;
    return std::filesystem::exists(kDefaultSoundFont, error) ? kDefaultSoundFont : kTimGM6mbSoundFont;
  }
  const std::string_view list(named);
  return std::string(list.substr(0, list.find(':')));
}

void CheckSoundFont(const std::string& path) {
  std::uint64_t size = 0;
  const int file = OpenPlainFile(path, size, SoundOpenError::Cause::File);
  try {
    CheckFont(FontReader(file, size, path), path);
  } catch (...) {
    close(file);
    throw;
  }
  close(file);
}

}  // namespace kvartulin
