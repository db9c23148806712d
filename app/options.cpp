#include "app/options.h"

#include <cstdlib>
#include <iostream>
#include <string_view>

namespace kvartulin {
namespace {

// The locale messages follow, as the C library chooses it: LC_ALL, then LC_MESSAGES, then
// LANG, the first that is set. It is read from the environment rather than set, so that a
// Russian player is answered in Russian also where the Russian locale is not installed.
bool Russian() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return std::string_view(value).starts_with("ru");
  }
  return false;
}

constexpr std::string_view kHelpRussian = R"(Использование: kvartulin [ПАРАМЕТР]
Небольшой квест: выведите школьника из школы. Без параметров открывает окно игры.

  -h, --help     показать эту справку и выйти
      --version  показать название и версию и выйти

Без звукового устройства игра не запускается; без звука её запускает команда
  SDL_AUDIODRIVER=dummy kvartulin

Коды замка и клавиши игры: man 6 kvartulin
)";

constexpr std::string_view kHelpEnglish = R"(Usage: kvartulin [OPTION]
A small point-and-click adventure in Russian: get a pupil out of a school.
Without an option, opens the game's window.

  -h, --help     print this help and exit
      --version  print the name and version and exit

Without a sound device the game does not start; this starts it silently:
  SDL_AUDIODRIVER=dummy kvartulin

The access codes and the game's keys: man 6 kvartulin
)";

}  // namespace

std::optional<int> AnswerOptions(int argc, char** argv) {
  bool help = false;
  bool version = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      help = true;
    } else if (argument == "--version") {
      version = true;
    } else {
      const bool option = argument.starts_with('-');
      if (Russian())
        std::cerr << "kvartulin: " << (option ? "неизвестный параметр «" : "лишний аргумент «") << argument
                  << "»; параметры перечисляет kvartulin --help\n";
      else
        std::cerr << "kvartulin: " << (option ? "unknown option '" : "unexpected argument '") << argument
                  << "'; kvartulin --help lists the options\n";
      return 2;
    }
  }
  if (help) {
    std::cout << (Russian() ? kHelpRussian : kHelpEnglish);
    return 0;
  }
  if (version) {
    std::cout << "kvartulin " KVARTULIN_VERSION "\n";
    return 0;
  }
  return std::nullopt;
}

}  // namespace kvartulin
