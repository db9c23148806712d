// The options panel (its choices are kept by the radio groups and read by nobody) and the
// About panel.

#include "core/form1.h"
#include "core/roles.h"

namespace kvartulin {

void TForm1::Button29Click() {
  Hide(OptionsPanel);
  sound_.Play(ClickSound);
}

void TForm1::N5Click() {
  Show(AboutPanel);
  sound_.Play(AboutSound);
}

void TForm1::Button30Click() {
  Hide(AboutPanel);
  sound_.Play(ClickSound);
}

}  // namespace kvartulin
