// The lock over the title screen: three codes, then "Вход".

#include "core/form1.h"
#include "core/roles.h"

namespace kvartulin {

void TForm1::Panel12MouseMove() { sound_.Play(EnterSound); }

void TForm1::Button31Click() {
  if (WrongCodeBox()) {
    sound_.Play(AlarmSound);
    return;
  }
  Show(EnterButton);
}

void TForm1::Button33Click() {
  sound_.Play(MenuMusic);
  Hide(LockScreen);
}

}  // namespace kvartulin
