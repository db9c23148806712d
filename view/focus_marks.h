#pragma once
// The dotted focus mark is for a player on the keys, as in the desktop's own programs: it
// shows once a key moves the focus (Tab, Shift+Tab or an arrow) and hides again at the next
// click of the pointer. A player on the mouse is never shown which controls can be clicked.
// The focus itself follows the player as before; only its mark waits for the keys.

#include <QObject>

class QWidget;

namespace kvartulin {

// Watches the application's keys and clicks for one window, and keeps its marks shown or
// hidden. A child of the window.
class FocusMarks : public QObject {
 public:
  explicit FocusMarks(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Show(bool shown);

  QWidget* window_;
};

// True while the focus marks of `w`'s window show.
bool FocusMarkShown(const QWidget* w);

}  // namespace kvartulin
