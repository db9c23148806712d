/*
 * Opens sound files for reading and words each failure for the player. OpenPlainFile opens and
 * checks a file and throws SoundOpenError on any refusal, taking its words from CannotOpen and
 * Reason; NamingFile adds the path to a message that lacks it.
 */
#include "media/plain_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kvartulin {

std::string Reason(int error) {
  const char* why = nullptr;
  switch (error) {
    case ENOENT: why = "нет такого файла"; break;
    case EACCES:
    case EPERM: why = "нет прав на чтение"; break;
    case ELOOP: why = "символические ссылки ведут по кругу"; break;
    case EISDIR: why = "это папка, а не файл"; break;
    case ENOTDIR: why = "часть пути — не папка"; break;
    case ENAMETOOLONG: why = "слишком длинное имя"; break;
    case EIO: why = "ошибка чтения с диска"; break;
    case EMFILE:
    case ENFILE: why = "открыто слишком много файлов"; break;
    case ENOMEM: why = "не хватает памяти"; break;
    default: break;
  }
  // An error with no phrase of its own is shown by number with the system's description.
  return why != nullptr ? why : "ошибка " + std::to_string(error) + " (" + std::strerror(error) + ")";
}

std::string CannotOpen(std::string_view path, int error) {
  return "Не удалось открыть " + std::string(path) + ": " + Reason(error);
}

int OpenPlainFile(const std::string& path, std::uint64_t& size, SoundOpenError::Cause cause) {
  // Not blocking, so that a pipe where a file should be does not wait for a writer.
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  const std::string notAFile = "Не удалось открыть " + path + ": это не обычный файл";
  struct stat about {};
  if (file < 0) {
    const int error = errno;
    // A socket is refused by the opening itself; it is no file, as a pipe or a device is not.
    if (error == ENXIO && stat(path.c_str(), &about) == 0 && S_ISSOCK(about.st_mode))
      throw SoundOpenError(cause, notAFile);
    throw SoundOpenError(cause, CannotOpen(path, error));
  }
  // Opening a directory read-only succeeds, so it is mapped to EISDIR for its own reason; a pipe
  // or device leaves 0 but fails S_ISREG.
  const int error = fstat(file, &about) != 0 ? errno : S_ISDIR(about.st_mode) ? EISDIR : 0;
  if (error != 0 || !S_ISREG(about.st_mode)) {
    // Closed before throwing, since the caller never receives the descriptor.
    close(file);
    throw SoundOpenError(cause, error != 0 ? CannotOpen(path, error) : notAFile);
  }
  size = static_cast<std::uint64_t>(about.st_size);
  return file;
}

std::string NamingFile(std::string_view message, std::string_view path) {
  std::string named(message);
  if (named.find(path) != std::string::npos) return named;
  while (!named.empty() && (named.back() == '.' || named.back() == ' ')) named.pop_back();
  // Trailing dots and spaces are dropped first, so "Bad file." becomes "Bad file (a.wav)".
  return named + " (" + std::string(path) + ")";
}

}  // namespace kvartulin
