#pragma once
// What the player can neither see nor reach: a control that a visible panel stacked above it
// hides whole, as the title screen hides the game and the access lock hides the title screen.

#include "core/form1.h"

namespace kvartulin {

// True while a visible panel that stacks above `id` (a later sibling of it or of one of its
// containers) covers the whole of its rectangle. Controls with no place in the window (menu
// items, sound channels) are never covered.
bool Covered(const TForm1& form, Id id);

// True while the player can see `id`: it and every container above it are visible, and no
// opaque screen covers it whole.
bool OnScreen(const TForm1& form, Id id);

}  // namespace kvartulin
