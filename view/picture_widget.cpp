#include "view/picture_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTimer>
#include <QtDebug>

#include "view/focus_marks.h"
#include "view/hints.h"
#include "view/pictures.h"

namespace kvartulin {

PictureWidget::PictureWidget(const ControlSpec& spec, ControlEvents& events, Hints& hints, QWidget* parent)
    : QWidget(parent), spec_(spec), events_(events), hints_(hints) {
  setMouseTracking(true);
}

void PictureWidget::SetPicture(Picture* picture, const PictureWidget* below) {
  picture_ = picture;
  below_ = below;
  if (picture_ && spec_.style.autoSize && !picture_->size().isEmpty()) resize(picture_->size());
}

bool PictureWidget::Waiting() const {
  // On a location's first visit nothing stands on the "Гружу локацию..." caption before the
  // background it belongs on is decoded.
  for (const PictureWidget* p = below_; p; p = p->below_)
    if (!p->isHidden() && p->picture_ && p->picture_->NeedsDecode(devicePixelRatioF())) return true;
  return false;
}

void PictureWidget::Decode(qreal ratio) {
  if (const QString error = picture_->Decode(ratio); !error.isEmpty())
    qWarning("%s: %s", qPrintable(objectName()), qPrintable(error));
  // With the pictures that waited for it.
  parentWidget()->update();
}

void PictureWidget::DecodeAhead() {
  if (const qreal ratio = devicePixelRatioF(); picture_ && picture_->NeedsDecode(ratio)) Decode(ratio);
}

void PictureWidget::paintEvent(QPaintEvent*) {
  // The mark over the picture; a hotspot with no picture shows the mark alone.
  PaintPicture();
  if (!hasFocus() || !FocusMarkShown(this)) return;
  QPainter painter(this);
  QStyleOptionFocusRect mark;
  mark.initFrom(this);
  mark.rect = rect().adjusted(1, 1, -1, -1);
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &mark, &painter, this);
}

void PictureWidget::PaintPicture() {
  if (!picture_ || Waiting()) return;
  if (const qreal ratio = devicePixelRatioF(); picture_->NeedsDecode(ratio)) {
    // First sight of a location's background: this paint leaves its panel's "Гружу
    // локацию..." on screen, and the decode runs once that is shown.
    if (!decodeScheduled_) {
      decodeScheduled_ = true;
      QTimer::singleShot(0, this, [this, ratio] {
        decodeScheduled_ = false;
        Decode(ratio);
      });
    }
    return;
  }
  QPainter painter(this);
  picture_->Draw(painter, spec_.style.transparent);
}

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
  if (!spec_.text.empty()) hints_.PointerAt(spec_.id, event->globalPosition().toPoint());
  events_.OnEvent(spec_.id, Event::MouseMove);
}

void PictureWidget::enterEvent(QEnterEvent* event) {
  // Also where the picture comes up under a pointer at rest.
  if (!spec_.text.empty()) hints_.PointerAt(spec_.id, event->globalPosition().toPoint());
}

void PictureWidget::leaveEvent(QEvent*) {
  if (!spec_.text.empty()) hints_.PointerLeft();
}

// The keys that press a push button press the picture: the same click, by the same way.
void PictureWidget::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool press = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
  if (!press || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return QWidget::keyPressEvent(event);
  if (!event->isAutoRepeat()) events_.OnEvent(spec_.id, Event::Click);
}

void GivePictures(const std::array<QWidget*, kControlCount>& widgets, QObject* owner) {
  const auto* pictures = new Pictures(owner);
  std::array<const PictureWidget*, kControlCount> lastIn{};  // by container
  for (const ControlSpec& c : kLayout)
    if (c.kind == Kind::Picture && widgets[Index(c.id)]) {
      auto* w = static_cast<PictureWidget*>(widgets[Index(c.id)]);
      w->SetPicture(pictures->Get(c.style.picture), lastIn[Index(c.container)]);
      lastIn[Index(c.container)] = w;
    }
}

}  // namespace kvartulin
