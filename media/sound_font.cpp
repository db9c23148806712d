#include "media/sound_font.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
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
constexpr std::array<std::pair<std::string_view, std::uint32_t>, 9> kTables{{
    {"phdr", 38}, {"pbag", 4}, {"pmod", 10}, {"pgen", 4}, {"inst", 22},
    {"ibag", 4}, {"imod", 10}, {"igen", 4}, {"shdr", 46},
}};

// No soundfont's preset tables come near this; a file that says otherwise is not read further.
constexpr std::uint32_t kMaxPresetTableBytes = 16u << 20;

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
  const Chunk samples = font.List("sdta", info.at + info.size + (info.size & 1), end);
  const Chunk smpl = font.ChunkAt(samples.at, samples.at + samples.size);
  if (smpl.tag != "smpl") Refuse("В звуковом шрифте нет отсчётов звука", path);
  const std::uint64_t sampleCount = smpl.size / 2;

  const Chunk presets = font.List("pdta", samples.at + samples.size + (samples.size & 1), end);
  if (presets.size > kMaxPresetTableBytes) Refuse("Таблицы пресетов звукового шрифта слишком велики", path);
  std::uint64_t at = presets.at;
  for (const auto& [name, record] : kTables) {
    const Chunk table = font.ChunkAt(at, presets.at + presets.size);
    if (table.tag != name) Refuse("В звуковом шрифте нет таблицы " + std::string(name), path);
    // Each table ends in a record that only closes it; the presets, the instruments and the
    // samples have one more at least.
    const std::uint32_t least = name == "phdr" || name == "inst" || name == "shdr" ? 2 : 1;
    if (table.size % record != 0 || table.size < least * record)
      Refuse("Таблица " + std::string(name) + " звукового шрифта неполна", path);
    if (name == "shdr") {
      const std::vector<std::uint8_t> headers = font.Read(table.at, table.size);
      for (std::size_t i = 0; i + record < headers.size(); i += record) {
        const std::uint32_t start = Le32(&headers[i + 20]);
        const std::uint32_t stop = Le32(&headers[i + 24]);
        const std::uint16_t kind = static_cast<std::uint16_t>(headers[i + 44] | (headers[i + 45] << 8));
        const bool inRom = (kind & 0x8000) != 0;
        if (!inRom && (start > stop || stop > sampleCount))
          Refuse("Образец № " + std::to_string(i / record) + " звукового шрифта лежит вне его отсчётов", path);
      }
    }
    at = table.at + table.size;
  }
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
