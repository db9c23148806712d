// Where a player clicks on the story's shortest way out, for driving the real game from
// outside: one line a step, "X Y" for a click at the control's centre in the client area (below
// the menu bar), or "X Y TEXT" to click a box and type TEXT into it. Before them, the title
// screen's exit and About, the About panel's "OK" and the six places' buttons among the places,
// as "exit X Y", "about X Y", "about_ok X Y", "classroom X Y", "school_exit X Y", "secretary X Y",
// "staircase X Y", "toilet X Y" and "wardrobe X Y".

#include <cstdio>

#include "core/layout.h"
#include "core/roles.h"
#include "tests/support/client_area.h"
#include "tests/support/way_out.h"

namespace {

using kvartulin::Id;

void PrintCentre(Id id) {
  const kvartulin::ClientPoint centre = kvartulin::CentreOf(id);
  std::printf("%d %d", centre.x, centre.y);
}

void PrintPlace(const char* name, Id id) {
  std::printf("%s ", name);
  PrintCentre(id);
  std::printf("\n");
}

}  // namespace

int main() {
  PrintPlace("exit", kvartulin::ExitWord);
  PrintPlace("about", kvartulin::AboutWord);
  PrintPlace("about_ok", kvartulin::AboutOk);
  PrintPlace("classroom", kvartulin::GoToTheClassroom);
  PrintPlace("school_exit", kvartulin::GoToTheSchoolExit);
  PrintPlace("secretary", kvartulin::GoToTheSecretary);
  PrintPlace("staircase", kvartulin::GoToTheStaircase);
  PrintPlace("toilet", kvartulin::GoToTheToilet);
  PrintPlace("wardrobe", kvartulin::GoToTheCloakroom);
  for (const kvartulin::WayStep& step : kvartulin::kWayOut) {
    PrintCentre(step.control);
    if (!step.typed.empty()) std::printf(" %.*s", static_cast<int>(step.typed.size()), step.typed.data());
    std::printf("\n");
  }
}
