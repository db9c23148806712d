#pragma once

#include <QWidget>

#include "core/layout.h"
#include "view/control_events.h"

namespace kvartulin {

// A panel: its colour, a one-pixel raised bevel and its caption centred, all beneath its
// pictures and children. Reports mouse movement over itself (not over its children).
class PanelWidget : public QWidget {
 public:
  PanelWidget(const ControlSpec& spec, ControlEvents& events, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  const ControlSpec& spec_;
  ControlEvents& events_;
};

}  // namespace kvartulin
