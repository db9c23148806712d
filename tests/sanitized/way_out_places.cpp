// Where a player clicks on the story's shortest way out, for driving the real game from
// outside: one line a step, "X Y" for a click at the control's centre in the client area (below
// the menu bar), or "X Y TEXT" to click a box and type TEXT into it. Before them, the title
// screen's exit and About, and the About panel's "OK", as "exit X Y", "about X Y" and
// "about_ok X Y".

#include <cstdio>

#include "core/layout.h"
#include "tests/support/way_out.h"

namespace {

using kvartulin::Id;

void PrintCentre(Id id) {
  int x = kvartulin::Spec(id).rect.width / 2, y = kvartulin::Spec(id).rect.height / 2;
  for (Id at = id; at != Id::Form1; at = kvartulin::Spec(at).container) {
    x += kvartulin::Spec(at).rect.left;
    y += kvartulin::Spec(at).rect.top;
  }
  std::printf("%d %d", x, y);
}

void PrintPlace(const char* name, Id id) {
  std::printf("%s ", name);
  PrintCentre(id);
  std::printf("\n");
}

}  // namespace

int main() {
  PrintPlace("exit", Id::Image37);
  PrintPlace("about", Id::Image36);
  PrintPlace("about_ok", Id::Button34);
  for (const kvartulin::WayStep& step : kvartulin::kWayOut) {
    PrintCentre(step.control);
    if (!step.typed.empty()) std::printf(" %.*s", static_cast<int>(step.typed.size()), step.typed.data());
    std::printf("\n");
  }
}
