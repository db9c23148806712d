#pragma once

#include <QWidget>

#include "core/layout.h"

namespace kvartulin {

// A group box (and the frame of a radio group): an etched frame whose top edge runs at half
// the caption's height, and the caption 8 pixels from the left on a patch of the box's colour.
class GroupBoxWidget : public QWidget {
 public:
  GroupBoxWidget(const ControlSpec& spec, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const ControlSpec& spec_;
};

}  // namespace kvartulin
