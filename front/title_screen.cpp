// The title screen: a highlight follows the pointer over the four words, and each word acts.

#include "core/form1.h"

namespace kvartulin {
using enum Id;

namespace {

// Shows the highlight `lit` (or none) and hides the other three.
void Highlight(TForm1& form, Id lit) {
  for (Id highlight : {Image30, Image32, Image33, Image34})
    highlight == lit ? form.Show(highlight) : form.Hide(highlight);
}

}  // namespace

void TForm1::Image29MouseMove() { Highlight(*this, Image29); }
void TForm1::Image31MouseMove() { Highlight(*this, Image30); }
void TForm1::Image35MouseMove() { Highlight(*this, Image32); }
void TForm1::Image36MouseMove() { Highlight(*this, Image33); }
void TForm1::Image37MouseMove() { Highlight(*this, Image34); }

void TForm1::Image31Click() {
  Hide(Panel9);
  sound_.Play(ClickSound);
  sound_.Stop(MenuMusic);
  ResetProgress();
}

void TForm1::Image35Click() {
  Show(Panel10);
  sound_.Play(ClickSound);
}

void TForm1::Image36Click() {
  Show(Panel13);
  sound_.Play(ClickSound);
  sound_.Play(AboutSound);
}

void TForm1::Image37Click() { close_(); }

void TForm1::N2Click() {
  Show(Panel9);
  if (!Visible(Panel12)) sound_.Play(MenuMusic);
}

}  // namespace kvartulin
