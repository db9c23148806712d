/*
 * Shows the keyboard focus mark after keys that move the focus and hides it at a click. One
 * application-wide event filter, owned by the window, sees presses for every widget and keeps
 * those in its window. Show toggles Qt's WA_KeyboardFocusChange flag on the window and repaints
 * the focused widget so that its mark is redrawn.
 */
#include "view/focus_marks.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace kvartulin {

// The window's flag is Qt's own, which Qt sets on Tab and the styles read; Qt never clears it.
bool FocusMarkShown(const QWidget* w) { return w->window()->testAttribute(Qt::WA_KeyboardFocusChange); }

FocusMarks::FocusMarks(QWidget* window) : QObject(window), window_(window) { qApp->installEventFilter(this); }

bool FocusMarks::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // Returning false lets every event go on to its target.
  if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick) return false;
  const auto* w = qobject_cast<const QWidget*>(watched);
  // Presses in other top-level windows, such as a popup menu, leave the mark alone.
  if (!w || w->window() != window_) return false;
  if (type != QEvent::KeyPress) {
    Show(false);
    return false;
  }
  switch (static_cast<const QKeyEvent*>(event)->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right: Show(true); break;
    default: break;
  }
  return false;
}

void FocusMarks::Show(bool shown) {
  // Returning early when nothing changes saves a repaint on every key or click.
  if (FocusMarkShown(window_) == shown) return;
  window_->setAttribute(Qt::WA_KeyboardFocusChange, shown);
  if (QWidget* focused = window_->focusWidget()) focused->update();
}

}  // namespace kvartulin
