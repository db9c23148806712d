#pragma once

#include <QWidget>

#include "app/layout.h"
#include "app/qt/control_events.h"

namespace kvartulin {

class Hints;

// A picture control. Its whole rectangle takes presses, movement and its hint, whatever its
// picture draws there; without a picture it is an invisible hotspot. A click fires on
// release inside the control that took the press; the second press of a double click fires
// none.
class PictureWidget : public QWidget {
 public:
  PictureWidget(const ControlSpec& spec, ControlEvents& events, Hints& hints, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  const ControlSpec& spec_;
  ControlEvents& events_;
  Hints& hints_;
  bool pressed_ = false;
};

}  // namespace kvartulin
