// The teacher's computer password, and the way out of the door. No sound here.

#include "core/form1.h"
#include "core/game_content.h"
#include "core/roles.h"

namespace kvartulin {

void TForm1::Button23Click() { Show(PasswordPrompt); }

void TForm1::Button24Click() {
  // The box keeps what was typed, so a reopened prompt shows it again.
  if (Text(PasswordBox) == ComputerPassword) {
    Hide(OpenThePasswordPrompt);
    Hide(PasswordPrompt);
    SayLine("Правильный пароль! Мирель Дюсо качнула вам форму на дискету и отдала.");
    Hide(KeyHeld);
    Show(DisketteHeld);
  } else {
    Hide(PasswordPrompt);
    SayLine("Неправильный пароль! Доступ запрещён!");
  }
}

void TForm1::Button27Click() { Show(Congratulations); }

void TForm1::Button28Click() { close_(); }

}  // namespace kvartulin
