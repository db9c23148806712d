#include "view/picture_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QtDebug>

#include "view/hints.h"
#include "view/pictures.h"

namespace kvartulin {

PictureWidget::PictureWidget(const ControlSpec& spec, ControlEvents& events, Hints& hints, QWidget* parent)
    : QWidget(parent), spec_(spec), events_(events), hints_(hints) {
  setMouseTracking(true);
}

void PictureWidget::SetPicture(Picture* picture) {
  picture_ = picture;
  if (picture_ && spec_.style.autoSize && !picture_->size().isEmpty()) resize(picture_->size());
}

void PictureWidget::paintEvent(QPaintEvent*) {
  if (!picture_) return;
  if (const qreal ratio = devicePixelRatioF(); picture_->NeedsDecode(ratio)) {
    // First sight of a location's background: this paint leaves its panel's "Гружу
    // локацию..." on screen, and the decode runs once that is shown.
    if (!decodeScheduled_) {
      decodeScheduled_ = true;
      QTimer::singleShot(0, this, [this, ratio] {
        decodeScheduled_ = false;
        if (const QString error = picture_->Decode(ratio); !error.isEmpty())
          qWarning("%s: %s", qPrintable(objectName()), qPrintable(error));
        update();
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

void GivePictures(const std::array<QWidget*, kControlCount>& widgets, QObject* owner) {
  const auto* pictures = new Pictures(owner);
  for (const ControlSpec& c : kLayout)
    if (c.kind == Kind::Picture && widgets[Index(c.id)])
      static_cast<PictureWidget*>(widgets[Index(c.id)])->SetPicture(pictures->Get(c.style.picture));
}

}  // namespace kvartulin
