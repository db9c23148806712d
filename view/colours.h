#pragma once
// The layout's colours in the classic three-dimensional desktop scheme.

#include <QColor>

#include "core/layout.h"

namespace kvartulin {

inline const QColor kBevelLight{255, 255, 255};
inline const QColor kBevelShadow{128, 128, 128};

// The colour a control fills itself with; Inherit takes the nearest container's colour.
QColor ColourOf(Id id);

}  // namespace kvartulin
