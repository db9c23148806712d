#pragma once
// Pictures as the player sees them, read back pixel by pixel from rendered widgets, and the
// picture a container must show, composed by hand from its controls' pictures.

#include <QImage>
#include <QString>
#include <QWidget>
#include <set>
#include <string>
#include <vector>

#include "view/form1_window.h"
#include "view/picture_widget.h"
#include "view/pictures.h"
#include "core/roles.h"

namespace kvartulin {

inline constexpr QRgb kItemKey = qRgb(255, 0, 252);
inline constexpr QRgb kPeopleKey = qRgb(255, 0, 255);
inline const std::set<Id> kPeople{TeacherFacingTheRoom, TeacherOnThePhone, GuardUpstairs, GuardAtTheDoor, Cleaner};

// In device pixels: twice the layout's on a screen of twice the density.
inline QImage Shot(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

inline QString Name(QRgb colour) { return QColor(colour).name(); }

// Pixels of `actual` unlike `expected`, with the first of them named.
inline std::string Differences(const QImage& actual, const QImage& expected) {
  if (actual.size() != expected.size()) return "sizes differ";
  int count = 0;
  std::string first;
  for (int y = 0; y < actual.height(); ++y)
    for (int x = 0; x < actual.width(); ++x)
      if (actual.pixel(x, y) != expected.pixel(x, y) && count++ == 0)
        first = QString("first at %1,%2: %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(Name(actual.pixel(x, y)), Name(expected.pixel(x, y)))
                    .toStdString();
  return count == 0 ? "" : std::to_string(count) + " pixels differ, " + first;
}

inline Picture* PictureOf(const Form1Window& window, Id id) {
  return static_cast<PictureWidget*>(window.widget(id))->picture();
}

// Shows `container` bare: none of its children.
inline QImage Bare(const Form1Window& window, Id container) {
  QWidget* widget = window.widget(container);
  widget->show();
  for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) child->hide();
  return Shot(widget);
}

// The container as it must look on a screen of `ratio` device pixels to a layout pixel:
// `bare`, then each shown control's picture, from the rendering for that screen, laid on in
// layout order from the control's top-left at the picture's own size, cut by the control and
// the container, a transparent bitmap leaving out the key of its kind: the people's or the
// items'.
inline QImage Composed(const Form1Window& window, QImage bare, const std::vector<Id>& shown, int ratio = 1) {
  for (Id id : shown) {
    const ControlSpec& row = Spec(id);
    const Picture& picture = *PictureOf(window, id);
    const QImage& image = picture.image(ratio);
    const QRect control(row.rect.left * ratio, row.rect.top * ratio, row.rect.width * ratio, row.rect.height * ratio);
    const bool keyed = picture.kind() == PictureKind::Bitmap && row.style.transparent;
    const QRgb key = kPeople.contains(id) ? kPeopleKey : kItemKey;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QPoint at = control.topLeft() + QPoint(x, y);
        const QRgb pixel = image.pixel(x, y);
        if (control.contains(at) && bare.rect().contains(at) && !(keyed && pixel == key)) bare.setPixel(at, pixel);
      }
  }
  return bare;
}

}  // namespace kvartulin
