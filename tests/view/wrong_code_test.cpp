// A wrong code at the lock, as a player meets it in the real window: the alarm, and besides
// it the focus on the box of the first wrong code with what it holds selected, so that typing
// replaces it, and a screen reader told which box it is. Nothing else on the screen changes.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

#include "core/game_content.h"
#include "core/roles.h"
#include "support/shown_window.h"

namespace kvartulin {
namespace {

using enum Id;

// What the window last gave a screen reader to speak, found as a reader finds it.
QString Heard(QAccessibleInterface* iface) {
  if (!iface || iface->state().invisible) return {};
  if (iface->role() == QAccessible::Notification) return iface->text(QAccessible::Name);
  for (int i = 0; i < iface->childCount(); ++i)
    if (const QString heard = Heard(iface->child(i)); !heard.isEmpty()) return heard;
  return {};
}

class WrongCode : public ShownWindow {
 protected:
  void SetUp() override {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  void Key(Qt::Key key) { QTest::keyClick(window.windowHandle(), key); }
  void Type(std::string_view text) {
    for (const char c : text) QTest::keyClick(window.windowHandle(), c);
  }
  QLineEdit* Box(Id id) const { return static_cast<QLineEdit*>(window.widget(id)); }
  std::string Heard() { return kvartulin::Heard(QAccessible::queryAccessibleInterface(&window)).toStdString(); }
};

// The player types three wrong codes, then mends them one check at a time: each check leaves
// the focus in the first box still wrong, its text selected, and tells the reader which box;
// the first code typed there replaces what it held. Pressed by keys or by the mouse alike.
TEST_F(WrongCode, TheFocusGoesToTheFirstWrongBoxWithItsTextSelectedAndTheReaderHearsWhich) {
  for (const Id box : {FirstCodeBox, SecondCodeBox, ThirdCodeBox}) {
    window.widget(box)->setFocus();
    Type("000");
  }
  struct Check {
    bool byMouse;
    Id wrong;
    std::string heard;
  };
  const Check checks[]{
      {false, FirstCodeBox, "Неверно: первый код"},
      {true, SecondCodeBox, "Неверно: второй код"},
      {false, ThirdCodeBox, "Неверно: третий код"},
  };
  for (std::size_t i = 0; i < std::size(checks); ++i) {
    const Check& check = checks[i];
    SCOPED_TRACE(Spec(check.wrong).name);
    const std::bitset<kControlCount> shownBefore = window.form().VisibleFlags();
    sound.Take();
    if (check.byMouse) {
      player.Click(CheckTheCodes);
    } else {
      window.widget(CheckTheCodes)->setFocus();
      Key(Qt::Key_Space);
    }
    EXPECT_EQ(sound.Take(), std::vector<std::string>{"Play MediaPlayer2"});
    EXPECT_EQ(window.form().VisibleFlags(), shownBefore);
    EXPECT_EQ(QApplication::focusWidget(), window.widget(check.wrong));
    EXPECT_EQ(Box(check.wrong)->selectedText(), "000");
    EXPECT_EQ(Heard(), check.heard);

    Type(AccessCodes[i]);
    EXPECT_EQ(Box(check.wrong)->text().toStdString(), AccessCodes[i]);
  }

  // All three right: the way in is offered, with no alarm and no word of a wrong code.
  window.widget(CheckTheCodes)->setFocus();
  Key(Qt::Key_Space);
  EXPECT_TRUE(sound.Take().empty());
  EXPECT_TRUE(window.widget(EnterButton)->isVisible());
  EXPECT_EQ(Heard(), "Новое действие: Вход");
  EXPECT_EQ(QApplication::focusWidget(), window.widget(CheckTheCodes));
}

// An empty box is wrong too: the focus waits there for the code.
TEST_F(WrongCode, AnEmptyBoxTakesTheFocus) {
  window.widget(FirstCodeBox)->setFocus();
  Type(AccessCodes[0]);
  window.widget(CheckTheCodes)->setFocus();
  Key(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), window.widget(SecondCodeBox));
  EXPECT_EQ(Heard(), "Неверно: второй код");
  Type(AccessCodes[1]);
  EXPECT_EQ(Box(SecondCodeBox)->text().toStdString(), AccessCodes[1]);
}

}  // namespace
}  // namespace kvartulin
