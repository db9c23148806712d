#pragma once
// The window as a screen reader reads it. Buttons, edit boxes and memos speak for themselves
// through Qt; the game's own controls (pictures, labels, panels, group boxes) are described
// here from the layout, and only what the player can see is listed. Nothing is built until a
// reader asks for it.

#include <QObject>
#include <QString>

class QWidget;

namespace kvartulin {

// Lets the game's own controls answer a screen reader. Safe to call more than once.
void InstallAccessibility();

// Tells a screen reader that `w` came into the player's sight or went out of it, whether by
// being shown or hidden or by a screen above it going or coming: its visible and showing
// states, and when `amongItsSiblings`, its container's children changed. A reader that
// already looked at the window then sees the new scene without looking again.
void TellSight(QWidget* w, bool seen, bool amongItsSiblings);

// The window's voice: what it says is spoken by a screen reader wherever the player's focus
// is. It is the last child of the window's client area in the accessibility tree.
class Announcer : public QObject {
 public:
  explicit Announcer(QObject* parent);

  // An empty text says nothing.
  void Say(const QString& text);
  const QString& text() const { return text_; }

 private:
  QString text_;
};

}  // namespace kvartulin
