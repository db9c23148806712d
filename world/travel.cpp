// Moving between the six locations, and the guard and the teacher changing on entry.

#include "core/form1.h"

namespace kvartulin {
using enum Id;

void TForm1::TravelTo(Location location) {
  const LocationSpec& here = SpecOf(location);
  sound_.Play(here.ambience);
  sound_.Play(ClickSound);
  for (const LocationSpec& other : kLocations)
    if (other.location != location) sound_.Stop(other.ambience);

  switch (location) {
    case Location::Informatics:
      if (flags.GuardAway == 1) {
        Show(Image10);
        SayLine("Охранник: Если это ещё раз повторится, то я тебя своей дубинкой насмерть затыкаю!");
        flags.GuardWarned = 1;
      }
      if (flags.GuardAway == 0) Hide(Image10);
      if (flags.TeacherOnPhone == 0) {
        Show(Image2);
        Hide(Image16);
      }
      if (flags.TeacherOnPhone == 1) {
        Hide(Image2);
        Show(Image16);
      }
      break;
    case Location::SchoolExit:
      if (flags.GuardWarned == 1) {
        Show(Image4);
        flags.GuardAway = 0;
      }
      break;
    case Location::Wardrobe:
      if (flags.GuardWarned == 1 && flags.TeasedAttendant == 1 && flags.AskedSecretary == 1 &&
          flags.AskedSmoker == 1 && flags.AskedCleaner == 1 && flags.AskedWayOut == 0 && flags.GuardAway == 0)
        Show(Button17);
      break;
    default:
      break;
  }

  for (const LocationSpec& each : kLocations)
    each.location == location ? Show(each.panel) : Hide(each.panel);
}

void TForm1::Button1Click() { TravelTo(Location::Informatics); }
void TForm1::Button2Click() { TravelTo(Location::SchoolExit); }
void TForm1::Button3Click() { TravelTo(Location::SecretaryRoom); }
void TForm1::Button4Click() { TravelTo(Location::Staircase); }
void TForm1::Button5Click() { TravelTo(Location::Toilet); }
void TForm1::Button6Click() { TravelTo(Location::Wardrobe); }

}  // namespace kvartulin
