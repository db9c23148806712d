// Prints the files the sound channels open, as a CMake list in the layout's order: the build
// runs this while it is configured, so that the sounds it makes and installs are the layout's
// own, read the way the game reads them.

#include <cstdio>

#include "core/layout.h"

int main() {
  const char* separator = "";
  for (const kvartulin::ControlSpec& c : kvartulin::kLayout) {
    if (c.kind != kvartulin::Kind::SoundChannel) continue;
    std::printf("%s%.*s", separator, static_cast<int>(c.text.size()), c.text.data());
    separator = ";";
  }
}
