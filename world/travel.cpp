// Moving between the six locations, and the guard and the teacher changing on entry.

#include "core/form1.h"
#include "core/roles.h"

namespace kvartulin {

// Plays the destination's ambience and a click, stops the ambience of every other location,
// applies the destination's entry changes, then shows its panel and hides the rest.
void TForm1::TravelTo(Location location) {
  const LocationSpec& here = SpecOf(location);
  sound_.Play(here.ambience);
  sound_.Play(ClickSound);
  // Skipping the destination keeps its just-started ambience from being stopped.
  for (const LocationSpec& other : kLocations)
    if (other.location != location) sound_.Stop(other.ambience);

  switch (location) {
    case Location::Informatics:
      // Arriving here while the guard is away shows him upstairs and sets GuardWarned, which the
      // exit and wardrobe cases below depend on.
      if (flags.GuardAway == 1) {
        Show(GuardUpstairs);
        SayLine("Охранник: Если это ещё раз повторится, то я тебя своей дубинкой насмерть затыкаю!");
        flags.GuardWarned = 1;
      }
      if (flags.GuardAway == 0) Hide(GuardUpstairs);
      // Values other than 0 or 1 leave both teacher images as they were.
      if (flags.TeacherOnPhone == 0) {
        Show(TeacherFacingTheRoom);
        Hide(TeacherOnThePhone);
      }
      if (flags.TeacherOnPhone == 1) {
        Hide(TeacherFacingTheRoom);
        Show(TeacherOnThePhone);
      }
      break;
    case Location::SchoolExit:
      // Once warned, the guard is back at the door on arrival and GuardAway is cleared.
      if (flags.GuardWarned == 1) {
        Show(GuardAtTheDoor);
        flags.GuardAway = 0;
      }
      break;
    case Location::Wardrobe:
      // The way-out question is offered only after the warning, all four conversations and the
      // guard's return, and only while it has not yet been asked.
      if (flags.GuardWarned == 1 && flags.TeasedAttendant == 1 && flags.AskedSecretary == 1 && flags.AskedSmoker == 1 &&
          flags.AskedCleaner == 1 && flags.AskedWayOut == 0 && flags.GuardAway == 0)
        Show(AskTheWayOut);
      break;
    default: break;
  }

  // Only panels whose location matches the destination stay visible.
  for (const LocationSpec& each : kLocations) each.location == location ? Show(each.panel) : Hide(each.panel);
}

void TForm1::Button1Click() { TravelTo(Location::Informatics); }
void TForm1::Button2Click() { TravelTo(Location::SchoolExit); }
void TForm1::Button3Click() { TravelTo(Location::SecretaryRoom); }
void TForm1::Button4Click() { TravelTo(Location::Staircase); }
void TForm1::Button5Click() { TravelTo(Location::Toilet); }
void TForm1::Button6Click() { TravelTo(Location::Wardrobe); }

}  // namespace kvartulin
