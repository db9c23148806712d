#pragma once
// Where a picture always stands on the same spot of the same scene, so that the build can
// finish its edges against what lies beneath them.

#include <optional>
#include <vector>

#include "media/picture_table.h"

namespace kvartulin {

// A picture that lies beneath part of another one at times only, as the guard upstairs
// stands behind the teacher on the phone: where it is drawn, in the other's own pixels.
struct Behind {
  Pic pic;
  int left, top, width, height;
};

struct Backdrop {
  Pic background;
  int left, top;               // the picture's top-left corner in the background's own pixels
  std::vector<Behind> behind;  // between the background and the picture, overlapping it
};

// A bitmap shown by one control only, over the opaque JPEG that its container draws beneath
// it and that reaches under all of it. Anything shown in two places, or over no picture, has
// none: its edges must look right on every ground.
std::optional<Backdrop> BackdropOf(Pic pic);

}  // namespace kvartulin
