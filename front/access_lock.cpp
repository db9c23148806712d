// The lock over the title screen: three codes, then "Вход".

#include "core/form1.h"
#include "core/game_content.h"

namespace kvartulin {
using enum Id;

void TForm1::Panel12MouseMove() { sound_.Play(EnterSound); }

void TForm1::Button31Click() {
  // The boxes are checked in order and the first wrong one sounds the alarm.
  constexpr std::array kCodeBoxes{Edit5, Edit6, Edit7};
  for (std::size_t i = 0; i < kCodeBoxes.size(); ++i) {
    if (Text(kCodeBoxes[i]) != AccessCodes[i]) {
      sound_.Play(AlarmSound);
      return;
    }
  }
  Show(Button33);
}

void TForm1::Button33Click() {
  sound_.Play(MenuMusic);
  Hide(Panel12);
}

}  // namespace kvartulin
