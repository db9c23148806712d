// Loose items clicked into the inventory. Pick-ups make no sound.

#include "core/form1.h"

namespace kvartulin {
using enum Id;

void TForm1::Image11Click() {
  if (flags.PaperAllowed == 1) {
    Hide(Image11);
    Show(Image12);
    // She is drawn turned away until the next visit, when she faces the room again.
    flags.TeacherOnPhone = 0;
  }
  if (flags.PaperAllowed == 0)
    SayLine(
        "Мирель Дюсо: Не трожь птичку, положь собачку! Я жду срочного звонка и мне, возможно прийдётся "
        "что-нибудь записать!");
}

void TForm1::Image13Click() {
  Hide(Image13);
  Show(Image14);
}

void TForm1::Image17Click() {
  Hide(Image17);
  Show(Image18);
}

void TForm1::Image21Click() {
  Show(Image22);
  Hide(Image21);
}

void TForm1::Image26Click() {
  Hide(Image26);
  Show(Image27);
}

}  // namespace kvartulin
