// The whole story played through the real window by keys alone, as a player who cannot see
// it plays: Tab and Shift+Tab to reach a control, Space or Enter to press it, digits to type.
// No click, no accessibility action, no handler called. After each step the focus is where
// the player needs it and the dialogue box says what it must.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <string_view>

#include "core/covering.h"
#include "core/game_content.h"
#include "support/game_texts.h"
#include "support/shown_window.h"
#include "view/text.h"

namespace kvartulin {
namespace {

using enum Id;
using namespace game_texts;

enum class Press : std::uint8_t { Space, Enter, Type };

// One step: the focus brought to `control` by Tab (or Shift+Tab when `back`), then pressed or
// typed into; `focusAfter` is where the focus must be then.
struct Step {
  Id control;
  Press press;
  Id focusAfter;
  std::string_view says = {};  // the dialogue box's new line; empty when it keeps the last
  std::string_view typed = {};
  bool back = false;
};

// clang-format off
const Step kByKeys[]{
    {Edit5,    Press::Type,  Edit5,    {}, AccessCodes[0]},
    {Edit6,    Press::Type,  Edit6,    {}, AccessCodes[1]},
    {Edit7,    Press::Type,  Edit7,    {}, AccessCodes[2]},
    {Button31, Press::Space, Button31},
    {Button33, Press::Enter, Image31},   // the lock opens onto "Играть"
    {Image31,  Press::Space, Button1},   // play: the first place
    {Button3,  Press::Space, Button3},
    {Image13,  Press::Enter, Button13},  // the scrap taken: the next control of the scene
    {Button6,  Press::Space, Button6},
    {Image17,  Press::Space, Button16},
    {Button4,  Press::Space, Button4},
    {Edit3,    Press::Type,  Edit3,    {}, "4"},
    {Button8,  Press::Space, Button8,  kCleanerRunsOff},
    {Button20, Press::Space, Button14, kRagFound},  // the one-time search gone: the scene's own next
    {Button1,  Press::Space, Button1,  {}, {}, true},
    {Edit1,    Press::Type,  Edit1,    {}, "2"},
    {Edit2,    Press::Type,  Edit2,    {}, "3"},
    {Button7,  Press::Space, Button7,  kPhoneCall, {}, true},
    {Image11,  Press::Space, Button9},
    {Edit3,    Press::Type,  Edit3,    {}, "5"},
    {Button8,  Press::Enter, Button8,  kGlassesWiped},
    {Button3,  Press::Space, Button3},
    {Edit3,    Press::Type,  Edit3,    {}, "1"},
    {Button8,  Press::Space, Button8,  kPaperAccepted},
    {Button1,  Press::Space, Button1},
    {Button18, Press::Space, Button23, kForgotPassword},
    {Button23, Press::Space, Edit4},     // the prompt opens with its box
    {Edit4,    Press::Type,  Edit4,    {}, ComputerPassword},
    {Button24, Press::Enter, Button9,  kPasswordRight},  // the prompt gone: back to the scene
    {Button3,  Press::Space, Button3},
    {Edit3,    Press::Type,  Edit3,    {}, "4"},
    {Button8,  Press::Space, Button8,  kTonerRunOut},
    {Button1,  Press::Space, Button1},
    {Image26,  Press::Space, Button9},
    {Button3,  Press::Space, Button3},
    {Edit3,    Press::Type,  Edit3,    {}, "4"},
    {Button8,  Press::Space, Button8,  kCertificateGiven},
    {Button2,  Press::Space, Button2},
    {Edit3,    Press::Type,  Edit3,    {}, "4"},
    {Button8,  Press::Space, Button8,  kGuardLetsOut},
    {Button27, Press::Space, Button27},
    {Button28, Press::Enter, Button28},
};
// clang-format on

class Keyboard : public ShownWindow {
 protected:
  void SetUp() override {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  static QWidget* Focused() { return QApplication::focusWidget(); }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window.windowHandle(), key, modifiers);
    // An edit box reached by Tab selects what it holds once the focus is told.
    QCoreApplication::processEvents();
  }

  // Tab until the focus is on `target`, never more than once round the window.
  void TabTo(Id target, bool back) {
    for (int i = 0; i < 80 && Focused() != window.widget(target); ++i) Key(Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    ASSERT_EQ(Focused(), window.widget(target)) << "Tab never reached " << Spec(target).name;
  }

  QString Dialogue() const { return static_cast<QPlainTextEdit*>(window.widget(Memo1))->toPlainText(); }
};

TEST_F(Keyboard, FromTheLockToTheDoorByKeysAlone) {
  QString says;
  for (const Step& step : kByKeys) {
    SCOPED_TRACE(std::string(Spec(step.control).name) + (step.typed.empty() ? "" : " <- " + std::string(step.typed)));
    TabTo(step.control, step.back);
    switch (step.press) {
      case Press::Space: Key(Qt::Key_Space); break;
      case Press::Enter: Key(Qt::Key_Return); break;
      case Press::Type:
        for (const char c : step.typed) QTest::keyClick(window.windowHandle(), c);
        break;
    }
    if (!window.isVisible()) break;
    if (!step.says.empty()) says = ToQString(step.says);
    EXPECT_EQ(Dialogue(), says);
    EXPECT_EQ(Focused(), window.widget(step.focusAfter)) << "focus on " << (Focused() ? Focused()->objectName().toStdString() : "nothing");
  }
  EXPECT_FALSE(window.isVisible()) << "the congratulations' \"Выход\" closes the game";
}

// Every clickable picture of a screen is reached by Tab after its buttons and boxes, and the
// title's four words in their order on the screen; a picture reached by Tab shows it.
TEST_F(Keyboard, PicturesComeAfterTheButtonsOfTheirScreen) {
  window.form().Button33Click();
  window.Mirror();
  EXPECT_EQ(Focused(), window.widget(Image31));
  // The focus mark shows once the focus moves by keys, never to a player on the mouse.
  const QImage unmarked = window.widget(Image31)->grab().toImage();
  for (Id next : {Image35, Image36, Image37, Image31}) {
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focused(), window.widget(next)) << Spec(next).name;
  }
  EXPECT_NE(window.widget(Image31)->grab().toImage(), unmarked);
  Key(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(Focused(), window.widget(Image37));

  Key(Qt::Key_Tab);
  Key(Qt::Key_Return);  // "Играть"
  window.form().Show(Image26);  // the toner beside the paper
  window.widget(Button1)->setFocus();
  Key(Qt::Key_Space);
  std::vector<QWidget*> order;
  for (QWidget* w = Focused(); order.empty() || w != order.front(); w = Focused()) {
    order.push_back(w);
    Key(Qt::Key_Tab);
  }
  const std::vector<QWidget*> expected{
      window.widget(Button1), window.widget(Button3), window.widget(Button2), window.widget(Button4),
      window.widget(Button5), window.widget(Button6), window.widget(Memo1),   window.widget(Button7),
      window.widget(Edit1),   window.widget(Edit2),   window.widget(Edit3),   window.widget(Button8),
      window.widget(Button9), window.widget(Image11), window.widget(Image26)};
  ASSERT_EQ(order.size(), expected.size());
  // The scene's own buttons come first in the window's chain, before the frame's; the ring
  // is the same read from Button1.
  for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], expected[i]) << i;
}

// F10 takes the menu bar to the keys: along it by Left and Right, "О программе" as well,
// though it has no menu; Return acts, Escape leaves it.
TEST_F(Keyboard, F10GoesAlongTheMenuBar) {
  QMenuBar* bar = window.menuBar();
  Key(Qt::Key_F10);
  EXPECT_EQ(bar->activeAction(), window.action(N1));
  EXPECT_EQ(Focused(), bar);
  Key(Qt::Key_Right);
  EXPECT_EQ(bar->activeAction(), window.action(N5));
  EXPECT_EQ(Focused(), bar);
  Key(Qt::Key_Left);
  EXPECT_EQ(bar->activeAction(), window.action(N1));
  Key(Qt::Key_Escape);
  EXPECT_NE(Focused(), bar);
  EXPECT_EQ(bar->activeAction(), nullptr);

  // From the opened menu too.
  Key(Qt::Key_F10);
  Key(Qt::Key_Down);
  ASSERT_TRUE(window.action(N1)->menu()->isVisible());
  Key(Qt::Key_Right);
  EXPECT_FALSE(window.action(N1)->menu()->isVisible());
  EXPECT_EQ(bar->activeAction(), window.action(N5));
  Key(Qt::Key_Return);
  EXPECT_TRUE(window.form().Visible(Panel13)) << "\"О программе\" opens the About panel";
}

}  // namespace
}  // namespace kvartulin
