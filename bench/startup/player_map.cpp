// Where a player clicks and what he types, for driving the real game from outside: the
// centre of every control in client-area coordinates (below the menu bar), then the
// access codes and the computer password this build was made with.
// Prints "NAME X Y" lines, then "codes A B C" and "password P".

#include <cstdio>

#include "core/game_content.h"
#include "core/layout.h"

namespace {

using kvartulin::Id;

// The control's top-left corner in the client area: its place plus its containers' places.
void Origin(Id id, int& x, int& y) {
  for (; id != Id::Form1; id = kvartulin::Spec(id).container) {
    x += kvartulin::Spec(id).rect.left;
    y += kvartulin::Spec(id).rect.top;
  }
}

}  // namespace

int main() {
  for (const kvartulin::ControlSpec& c : kvartulin::kLayout) {
    if (c.rect.width == 0 || c.id == Id::Form1) continue;
    int x = c.rect.width / 2, y = c.rect.height / 2;
    Origin(c.id, x, y);
    std::printf("%.*s %d %d\n", static_cast<int>(c.name.size()), c.name.data(), x, y);
  }
  const auto& codes = kvartulin::AccessCodes;
  std::printf("codes %.*s %.*s %.*s\n", static_cast<int>(codes[0].size()), codes[0].data(),
              static_cast<int>(codes[1].size()), codes[1].data(), static_cast<int>(codes[2].size()),
              codes[2].data());
  std::printf("password %.*s\n", static_cast<int>(kvartulin::ComputerPassword.size()),
              kvartulin::ComputerPassword.data());
}
