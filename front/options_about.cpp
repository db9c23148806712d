// The options panel (its choices are kept by the radio groups and read by nobody) and the
// About panel.

#include "core/form1.h"

namespace kvartulin {
using enum Id;

void TForm1::Button29Click() {
  Hide(Panel10);
  sound_.Play(ClickSound);
}

void TForm1::N5Click() {
  Show(Panel13);
  sound_.Play(AboutSound);
}

void TForm1::Button30Click() {
  Hide(Panel13);
  sound_.Play(ClickSound);
}

}  // namespace kvartulin
