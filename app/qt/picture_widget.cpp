/*
 * Turns mouse input on a picture control into the game's Click and MouseMove events, and passes
 * the pointer's place to the shared Hints while the pointer is over the control.
 */
#include "app/qt/picture_widget.h"

#include <QMouseEvent>

#include "app/qt/hints.h"

namespace kvartulin {

PictureWidget::PictureWidget(const ControlSpec& spec, ControlEvents& events, Hints& hints, QWidget* parent)
    : QWidget(parent), spec_(spec), events_(events), hints_(hints) {
  // Tracking delivers moves even when no button is held, so the hint and MouseMove follow the bare
  // pointer.
  setMouseTracking(true);
}

void PictureWidget::paintEvent(QPaintEvent*) {}

void PictureWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed_ = true;
}

void PictureWidget::mouseDoubleClickEvent(QMouseEvent*) { pressed_ = false; }

void PictureWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressed_) return;
  pressed_ = false;
  if (rect().contains(event->position().toPoint())) events_.OnEvent(spec_.id, Event::Click);
}

void PictureWidget::mouseMoveEvent(QMouseEvent* event) {
  // A control with empty text has no hint to show, so Hints is told nothing.
  if (!spec_.text.empty()) hints_.PointerAt(this, event->globalPosition().toPoint());
  events_.OnEvent(spec_.id, Event::MouseMove);
}

void PictureWidget::leaveEvent(QEvent*) {
  if (!spec_.text.empty()) hints_.PointerOff();
}

}  // namespace kvartulin
