#pragma once
// The plain controls of the layout as Qt widgets: buttons, labels, edit boxes, memos and
// radio groups. Panels, group boxes and pictures have files of their own.

#include <QWidget>

#include "core/layout.h"
#include "view/control_events.h"

namespace kvartulin {

class Hints;

// Makes the widget of one control inside `parent`, placed and styled by its row of the layout.
QWidget* MakeWidget(const ControlSpec& spec, ControlEvents& events, Hints& hints, QWidget* parent);

}  // namespace kvartulin
