#include "view/panel_widget.h"

#include <QPainter>

#include "core/events.h"
#include "view/colours.h"
#include "view/fonts.h"
#include "view/text.h"

namespace kvartulin {

PanelWidget::PanelWidget(const ControlSpec& spec, ControlEvents& events, QWidget* parent)
    : QWidget(parent), spec_(spec), events_(events) {
  setMouseTracking(Handles(spec.id, Event::MouseMove));
  // It paints every pixel of its rectangle: what lies wholly beneath it, the title screen and
  // the game under the lock, is then not painted at all while it is covered.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PanelWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = rect();
  p.fillRect(r, ColourOf(spec_.id));
  p.setPen(kBevelLight);
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(kBevelShadow);
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
  p.setFont(FontOf(spec_.style.font));
  p.setPen(TextColourOf(spec_.style.font));
  p.drawText(r.adjusted(1, 1, -1, -1), Qt::AlignCenter, ToQString(spec_.text));
}

void PanelWidget::mouseMoveEvent(QMouseEvent*) { events_.OnEvent(spec_.id, Event::MouseMove); }

}  // namespace kvartulin
