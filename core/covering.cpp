#include "core/covering.h"

namespace kvartulin {
namespace {

// The control's rectangle in the window's client coordinates.
Rect InWindow(Id id) {
  Rect r = Spec(id).rect;
  for (Id c = Spec(id).container; c != Id::Form1; c = Spec(c).container) {
    r.left += Spec(c).rect.left;
    r.top += Spec(c).rect.top;
  }
  return r;
}

bool Contains(const Rect& outer, const Rect& inner) {
  return inner.left >= outer.left && inner.top >= outer.top &&
         inner.left + inner.width <= outer.left + outer.width &&
         inner.top + inner.height <= outer.top + outer.height;
}

}  // namespace

bool Covered(const TForm1& form, Id id) {
  const Rect r = InWindow(id);
  if (r.width <= 0 || r.height <= 0) return false;
  for (Id level = id; level != Id::Form1; level = Spec(level).container) {
    for (std::size_t i = Index(level) + 1; i < kControlCount; ++i) {
      const ControlSpec& above = kLayout[i];
      if (above.container == Spec(level).container && above.kind == Kind::Panel &&
          form.Visible(above.id) && Contains(InWindow(above.id), r))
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
