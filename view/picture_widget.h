#pragma once

#include <QWidget>
#include <array>

#include "core/layout.h"
#include "view/control_events.h"

namespace kvartulin {

class Hints;
class Picture;

// A picture control. Its whole rectangle takes presses, movement and its hint, whatever its
// picture draws there; without a picture it is an invisible hotspot. A click fires on
// release inside the control that took the press; the second press of a double click fires
// none. Its picture is drawn from its top-left corner at the picture's own size, cut off by
// the control's edges; where the picture does not reach, the control paints nothing. One
// that takes the keyboard focus clicks on Space and Enter and, while it has it, shows the
// dotted focus mark to a player on the keys (view/focus_marks).
class PictureWidget : public QWidget {
 public:
  PictureWidget(const ControlSpec& spec, ControlEvents& events, Hints& hints, QWidget* parent);

  // An AutoSize control takes the picture's size. `below` is the picture control drawn just
  // before this one in the same container, if any.
  void SetPicture(Picture* picture, const PictureWidget* below = nullptr);
  Picture* picture() const { return picture_; }
  // Decodes a JPEG now rather than at its first sight: for one that is shown but covered, so
  // that it is there at once when what covers it goes.
  void DecodeAhead();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  const ControlSpec& spec_;
  ControlEvents& events_;
  Hints& hints_;
  bool pressed_ = false;
  bool Waiting() const;
  void Decode(qreal ratio);
  void PaintPicture();

  Picture* picture_ = nullptr;
  const PictureWidget* below_ = nullptr;
  bool decodeScheduled_ = false;
};

// Loads the game's pictures, to live as long as `owner`, and gives each picture control
// among `widgets` its own.
void GivePictures(const std::array<QWidget*, kControlCount>& widgets, QObject* owner);

}  // namespace kvartulin
