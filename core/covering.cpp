/*
 * Decides whether the player can see a control. Each rectangle is mapped into window coordinates
 * and clipped by every container on the way up. At each level of containment, the layout's later
 * siblings, which stack above, are checked for a visible panel that contains that rectangle whole.
 */
#include "core/covering.h"

#include <algorithm>

namespace kvartulin {
namespace {

Rect Intersection(const Rect& a, const Rect& b) {
  const int left = std::max(a.left, b.left), top = std::max(a.top, b.top);
  const int right = std::min(a.left + a.width, b.left + b.width);
  const int bottom = std::min(a.top + a.height, b.top + b.height);
  // Clamping at zero makes rectangles that do not overlap come out empty rather than negative.
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// What shows of the control, in the window's client coordinates: a container clips what
// sticks out of it, as the title picture sticks out of the title screen at the top.
Rect InWindow(Id id) {
  Rect r = Spec(id).rect;
  for (Id c = Spec(id).container; c != Id::Form1; c = Spec(c).container) {
    const Rect& container = Spec(c).rect;
    // Example: a container at (10,20), 100×50, and a child at (−5,0), 30×10, give (5,20) before
    // clipping and (10,20), 25×10 after.
    r = Intersection({r.left + container.left, r.top + container.top, r.width, r.height},
                     {container.left, container.top, container.width, container.height});
  }
  return r;
}

bool Contains(const Rect& outer, const Rect& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.left + inner.width <= outer.left + outer.width &&
         inner.top + inner.height <= outer.top + outer.height;
}

}  // namespace

bool Covered(const TForm1& form, Id id) {
  const Rect r = InWindow(id);
  // An empty result means nothing of the control shows in the window, so nothing can cover it.
  if (r.width <= 0 || r.height <= 0) return false;
  for (Id level = id; level != Id::Form1; level = Spec(level).container) {
    // Only rows after `level` are tested, since layout order is stacking order.
    for (std::size_t i = Index(level) + 1; i < kControlCount; ++i) {
      const ControlSpec& above = kLayout[i];
      if (above.container == Spec(level).container && above.kind == Kind::Panel && form.Visible(above.id) &&
          Contains(InWindow(above.id), r))
        return true;
    }
  }
  return false;
}

bool OnScreen(const TForm1& form, Id id) {
  for (Id level = id; level != Id::Form1; level = Spec(level).container)
    if (!form.Visible(level)) return false;
  return !Covered(form, id);
}

}  // namespace kvartulin
