/*
 * Paints a group box by filling it with the control's colour, drawing an etched frame whose top
 * edge runs through the middle of the caption's line, and then laying the caption over that edge
 * on a patch of the same colour.
 */
#include "view/group_box_widget.h"

#include <QPainter>

#include "view/colours.h"
#include "view/fonts.h"
#include "view/text.h"

namespace kvartulin {

GroupBoxWidget::GroupBoxWidget(const ControlSpec& spec, QWidget* parent) : QWidget(parent), spec_(spec) {
  setFont(FontOf(spec.style.font));
}

void GroupBoxWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QColor face = ColourOf(spec_.id);
  p.fillRect(rect(), face);

  const QString caption = ToQString(spec_.text);
  const QFontMetrics metrics(font());
  const int top = metrics.height() / 2;
  // The etched line: a shadow line with a light one beside it, one pixel down and right.
  const QRect frame(0, top, width() - 2, height() - top - 2);
  p.setPen(kBevelShadow);
  p.drawRect(frame);
  p.setPen(kBevelLight);
  p.drawRect(frame.translated(1, 1));

  if (caption.isEmpty()) return;
  // The patch is exactly as wide as the caption, so the frame's top line is broken only under the
  // text.
  const QRect text(8, 0, metrics.horizontalAdvance(caption), metrics.height());
  p.fillRect(text, face);
  p.setPen(TextColourOf(spec_.style.font));
  p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, caption);
}

}  // namespace kvartulin
