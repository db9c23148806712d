/*
 * Decides from the file alone whether it is a 64-bit x86-64 ELF shared library defining a named
 * function. ModuleFile hands out bounds-checked pread reads of whole records; CheckSoundModule
 * goes from the header to the section headers, then each dynamic symbol table and its string
 * table, and any failure leaves through Refuse as a module-kind SoundOpenError naming the path.
 */
#include "media/sound_module_file.h"

#include <elf.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "media/plain_file.h"
#include "media/sound_open_error.h"

namespace kvartulin {
namespace {

constexpr auto kModule = SoundOpenError::Cause::Module;

// The module's file, read by pieces: only its headers and its table of exported names.
class ModuleFile {
 public:
  explicit ModuleFile(const std::string& path) : path_(path), file_(OpenPlainFile(path, size_, kModule)) {}
  ~ModuleFile() { close(file_); }
  ModuleFile(const ModuleFile&) = delete;
  ModuleFile& operator=(const ModuleFile&) = delete;

  [[noreturn]] void Refuse(const std::string& why) const {
    throw SoundOpenError(kModule, "Модуль " + path_ + " не годится: " + why);
  }
  template <typename Record>
  std::vector<Record> Read(std::uint64_t at, std::uint64_t count) const {
    // The first test keeps count * sizeof(Record) from overflowing, so the second can subtract it:
    // with a 100-byte file and 64-byte records, count 1 allows at up to 36.
    if (count > size_ / sizeof(Record) || at > size_ - count * sizeof(Record)) Refuse("он обрезан");
    std::vector<Record> records(static_cast<std::size_t>(count));
    auto* into = reinterpret_cast<char*>(records.data());
    std::size_t done = 0;
    const std::size_t bytes = records.size() * sizeof(Record);
    while (done < bytes) {
      // Retries on EINTR and carries on after short reads; a return of 0, the file ending early,
      // is refused like an error.
      const ssize_t got = pread(file_, into + done, bytes - done, static_cast<off_t>(at + done));
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) Refuse("он не читается");
      done += static_cast<std::size_t>(got);
    }
    return records;
  }

 private:
  std::string path_;
  // Declared before file_, so it is initialised before OpenPlainFile is handed it.
  std::uint64_t size_ = 0;
  int file_;
};

}  // namespace

void CheckSoundModule(const std::string& path, const std::string& entry) {
  const ModuleFile module(path);
  // A file shorter than the header is refused as cut short before its magic is looked at.
  const auto header = module.Read<Elf64_Ehdr>(0, 1);
  const Elf64_Ehdr& elf = header.front();
  if (std::memcmp(elf.e_ident, ELFMAG, SELFMAG) != 0) module.Refuse("это не библиотека");
  if (elf.e_ident[EI_CLASS] != ELFCLASS64 || elf.e_type != ET_DYN || elf.e_machine != EM_X86_64 ||
      elf.e_shentsize != sizeof(Elf64_Shdr))
    module.Refuse("это библиотека не для этой машины");
  const auto sections = module.Read<Elf64_Shdr>(elf.e_shoff, elf.e_shnum);
  for (const Elf64_Shdr& section : sections) {
    if (section.sh_type != SHT_DYNSYM || section.sh_entsize != sizeof(Elf64_Sym) || section.sh_link >= sections.size())
      continue;
    const Elf64_Shdr& names = sections[section.sh_link];
    const auto text = module.Read<char>(names.sh_offset, names.sh_size);
    for (const Elf64_Sym& symbol : module.Read<Elf64_Sym>(section.sh_offset, section.sh_size / sizeof(Elf64_Sym))) {
      if (symbol.st_shndx == SHN_UNDEF || ELF64_ST_TYPE(symbol.st_info) != STT_FUNC || symbol.st_name >= text.size())
        continue;
      const char* name = text.data() + symbol.st_name;
      // strnlen stops at the string table's end, so a name without its terminating zero still
      // stays inside text.
      if (std::string_view(name, strnlen(name, text.size() - symbol.st_name)) == entry) return;
    }
  }
  module.Refuse("в нём нет функции " + entry);
}

}  // namespace kvartulin
