// Loose items clicked into the inventory. Pick-ups make no sound.

#include "core/form1.h"
#include "core/roles.h"

namespace kvartulin {

void TForm1::Image11Click() {
  if (flags.PaperAllowed == 1) {
    Hide(PaperOnTheDesk);
    Show(PaperHeld);
    // She is drawn turned away until the next visit, when she faces the room again.
    flags.TeacherOnPhone = 0;
  }
  if (flags.PaperAllowed == 0)
    SayLine(
        "Мирель Дюсо: Не трожь птичку, положь собачку! Я жду срочного звонка и мне, возможно прийдётся "
        "что-нибудь записать!");
}

void TForm1::Image13Click() {
  Hide(PhoneScrapOnTheDesk);
  Show(PhoneScrapHeld);
}

void TForm1::Image17Click() {
  Hide(KeyOnTheHook);
  Show(KeyHeld);
}

void TForm1::Image21Click() {
  Show(LighterHeld);
  Hide(LighterOnTheFloor);
}

void TForm1::Image26Click() {
  Hide(TonerOnTheDesk);
  Show(TonerHeld);
}

}  // namespace kvartulin
