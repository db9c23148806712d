#pragma once
// Where a control lies in the window's client area (below the menu bar), from the layout
// alone: for the tools that drive the real game from outside, where no widget can be asked.
// A test holding the window asks the widget itself (Player).

#include "core/layout.h"

namespace kvartulin {

struct ClientPoint {
  int x, y;
};

// The control's centre: half its size, plus its place and its containers' places.
constexpr ClientPoint CentreOf(Id id) {
  ClientPoint centre{Spec(id).rect.width / 2, Spec(id).rect.height / 2};
  for (Id at = id; at != Id::Form1; at = Spec(at).container) {
    centre.x += Spec(at).rect.left;
    centre.y += Spec(at).rect.top;
  }
  return centre;
}

}  // namespace kvartulin
