// The teacher's computer password, and the way out of the door. No sound here.

#include "core/form1.h"
#include "core/game_content.h"

namespace kvartulin {
using enum Id;

void TForm1::Button23Click() { Show(Panel7); }

void TForm1::Button24Click() {
  // Edit4 keeps what was typed, so a reopened prompt shows it again.
  if (Text(Edit4) == ComputerPassword) {
    Hide(Button23);
    Hide(Panel7);
    SayLine("Правильный пароль! Мирель Дюсо качнула вам форму на дискету и отдала.");
    Hide(Image18);
    Show(Image24);
  } else {
    Hide(Panel7);
    SayLine("Неправильный пароль! Доступ запрещён!");
  }
}

void TForm1::Button27Click() { Show(Panel8); }

void TForm1::Button28Click() { close_(); }

}  // namespace kvartulin
