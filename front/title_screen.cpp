// The title screen: a highlight follows the pointer over the four words, and each word acts;
// the "Файл" menu's "Меню" brings the title back and its "Выход" closes the game.

#include <optional>

#include "core/form1.h"
#include "core/roles.h"

namespace kvartulin {

namespace {

// Shows the highlight `lit`, or none, and hides the others.
void Highlight(TForm1& form, std::optional<Id> lit) {
  for (Id highlight : {PlayLit, OptionsLit, AboutLit, ExitLit})
    highlight == lit ? form.Show(highlight) : form.Hide(highlight);
}

}  // namespace

void TForm1::Image29MouseMove() { Highlight(*this, std::nullopt); }
void TForm1::Image31MouseMove() { Highlight(*this, PlayLit); }
void TForm1::Image35MouseMove() { Highlight(*this, OptionsLit); }
void TForm1::Image36MouseMove() { Highlight(*this, AboutLit); }
void TForm1::Image37MouseMove() { Highlight(*this, ExitLit); }

void TForm1::Image31Click() {
  Hide(TitleScreen);
  sound_.Play(ClickSound);
  sound_.Stop(MenuMusic);
  ResetProgress();
}

void TForm1::Image35Click() {
  Show(OptionsPanel);
  sound_.Play(ClickSound);
}

void TForm1::Image36Click() {
  Show(AboutPanel);
  sound_.Play(ClickSound);
  sound_.Play(AboutSound);
}

void TForm1::Image37Click() { close_(); }

void TForm1::N2Click() {
  Show(TitleScreen);
  if (!Visible(LockScreen)) sound_.Play(MenuMusic);
}

void TForm1::N3Click() { close_(); }

}  // namespace kvartulin
