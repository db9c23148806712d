#include "core/form1.h"

namespace kvartulin {

// Run by every "play" on the title screen. The guard's two flags, the controls and the
// texts are left as they are: "play" is not a new game.
void TForm1::ResetProgress() {
  flags.AskedSecretary = 0;
  flags.TeasedAttendant = 0;
  flags.AskedSmoker = 0;
  flags.AskedCleaner = 0;
  flags.AskedWayOut = 0;
  flags.PaperAllowed = 0;
  flags.TeacherOnPhone = 0;
  flags.GlassesWiped = 0;
}

}  // namespace kvartulin
