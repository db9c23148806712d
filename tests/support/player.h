#pragma once
// The player's hand on the game's window: clicks and keys delivered to the window as the
// window system delivers them, at a point inside a control, so that stacking decides who
// gets them, as it does for the player.

#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <optional>
#include <string_view>

#include "support/way_out.h"
#include "view/form1_window.h"
#include "view/text.h"
#include "core/roles.h"

namespace kvartulin {

class Player {
 public:
  explicit Player(Form1Window& window) : window_(window) {}

  // Where a point inside a control lies in the window; by default the control's centre.
  QPoint InWindow(Id id, std::optional<QPoint> inside = {}) const {
    QWidget* w = window_.widget(id);
    return w->mapTo(&window_, inside.value_or(w->rect().center()));
  }

  void Click(Id id, std::optional<QPoint> inside = {}) {
    QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, {}, InWindow(id, inside));
  }
  void DoubleClick(Id id, std::optional<QPoint> inside = {}) {
    QTest::mouseDClick(window_.windowHandle(), Qt::LeftButton, {}, InWindow(id, inside));
  }
  void Hover(Id id, std::optional<QPoint> inside = {}) {
    QTest::mouseMove(window_.windowHandle(), InWindow(id, inside));
  }

  // Clicks into the box, then types there.
  void Type(Id box, std::string_view text) {
    Click(box);
    QTest::keyClicks(window_.widget(box), ToQString(text));
  }

  // Opens the menu bar's item, and its submenu's item where it has one; false when the
  // submenu never showed.
  [[nodiscard]] bool Choose(Id item) {
    QMenuBar* bar = window_.menuBar();
    const Id onBar = Spec(item).container == Id::MainMenu1 ? item : Spec(item).container;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(window_.action(onBar)).center());
    if (onBar == item) return true;
    QMenu* menu = window_.action(onBar)->menu();
    if (!QTest::qWaitForWindowExposed(menu)) return false;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(window_.action(item)).center());
    return true;
  }

  void Take(const WayStep& step) { step.typed.empty() ? Click(step.control) : Type(step.control, step.typed); }

  // The way out's first steps: the three codes, "Проверить" and "Вход". The title screen is up.
  void OpenTheLock() {
    for (const WayStep& step : kWayOut) {
      Take(step);
      if (step.control == EnterButton) return;
    }
  }
  void PressPlay() { Click(PlayWord); }

  // What the dialogue box says.
  QString Dialogue() const { return static_cast<QPlainTextEdit*>(window_.widget(DialogueBox))->toPlainText(); }

 private:
  Form1Window& window_;
};

}  // namespace kvartulin
