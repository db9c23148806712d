// The lock over the title screen: three codes, then "Вход".

#include "core/form1.h"
#include "core/game_content.h"
#include "core/roles.h"

namespace kvartulin {

void TForm1::Panel12MouseMove() { sound_.Play(EnterSound); }

void TForm1::Button31Click() {
  // The boxes are checked in order and the first wrong one sounds the alarm.
  constexpr std::array kCodeBoxes{FirstCodeBox, SecondCodeBox, ThirdCodeBox};
  for (std::size_t i = 0; i < kCodeBoxes.size(); ++i) {
    if (Text(kCodeBoxes[i]) != AccessCodes[i]) {
      sound_.Play(AlarmSound);
      return;
    }
  }
  Show(EnterButton);
}

void TForm1::Button33Click() {
  sound_.Play(MenuMusic);
  Hide(LockScreen);
}

}  // namespace kvartulin
