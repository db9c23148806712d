// The dotted focus mark through the real window, as two players meet it: one on the mouse who
// pressed Tab once at the lock, and never sees a mark after the next click; one on the keys,
// who sees it wherever the focus goes, on buttons and pictures alike, and again after a click
// at the first Tab, Shift+Tab or arrow. The focus itself moves as it always did.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QRadioButton>
#include <QTest>
#include <optional>
#include <string_view>

#include "core/game_content.h"
#include "core/roles.h"
#include "support/shown_window.h"

namespace kvartulin {
namespace {

using enum Id;

enum class Act : std::uint8_t { Tab, TabTo, ShiftTab, Down, Space, Click, Type };

struct Step {
  const char* what;
  Act act;
  Id control;                  // clicked, typed into, or reached by Tab
  Id focus;                    // where the focus is then
  std::optional<bool> marked;  // whether it shows the mark; none for an edit box, which has none
  std::string_view typed = {};
};

// clang-format off
const Step kSteps[]{
    // On the mouse, after one Tab at the lock: no mark once the pointer clicks.
    {"Tab at the lock",                Act::Tab,   Form1,             SecondCodeBox,     {}},
    {"the codes typed by the mouse",   Act::Type,  FirstCodeBox,      FirstCodeBox,      {}, AccessCodes[0]},
    {"",                               Act::Type,  SecondCodeBox,     SecondCodeBox,     {}, AccessCodes[1]},
    {"",                               Act::Type,  ThirdCodeBox,      ThirdCodeBox,      {}, AccessCodes[2]},
    {"\"Проверить\" clicked",          Act::Click, CheckTheCodes,     CheckTheCodes,     false},
    {"\"Вход\": \"Играть\" in focus",  Act::Click, EnterButton,       PlayWord,          false},
    {"play: the first place's button", Act::Click, PlayWord,          GoToTheClassroom,  false},
    {"the exit's button",              Act::Click, GoToTheSchoolExit, GoToTheSchoolExit, false},
    {"the lighter taken",              Act::Click, LighterOnTheFloor, GoToTheSchoolExit, false},
    {"the classroom's button",         Act::Click, GoToTheClassroom,  GoToTheClassroom,  false},
    {"the paper refused",              Act::Click, PaperOnTheDesk,    GoToTheClassroom,  false},
    // On the keys: the mark wherever the focus goes.
    {"Tab",                              Act::Tab,      Form1,                  GoToTheSecretary,    true},
    {"Shift+Tab",                        Act::ShiftTab, Form1,                  GoToTheClassroom,    true},
    {"Space: the classroom again",       Act::Space,    Form1,                  GoToTheClassroom,    true},
    {"a click on the secretary's",       Act::Click,    GoToTheSecretary,       GoToTheSecretary,    false},
    {"Down",                             Act::Down,     Form1,                  GoToTheSchoolExit,   true},
    {"a click on the secretary's",       Act::Click,    GoToTheSecretary,       GoToTheSecretary,    false},
    {"Tab on to the scrap",              Act::TabTo,    PhoneScrapOnTheDesk,    PhoneScrapOnTheDesk, true},
    {"a click beside it, on the office", Act::Click,    SecretarysRoomBackdrop, PhoneScrapOnTheDesk, false},
    {"Shift+Tab",                        Act::ShiftTab, Form1,                  AskForANote,         true},
    {"Tab back to the scrap",            Act::Tab,      Form1,                  PhoneScrapOnTheDesk, true},
    {"Space: the scrap taken",           Act::Space,    Form1,                  AskForANote,         true},
};
// clang-format on

class FocusMarks : public ShownWindow {
 protected:
  void SetUp() override {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window.windowHandle(), key, modifiers);
    QCoreApplication::processEvents();
  }

  // Whether the control in focus is drawn otherwise than without the focus: with its mark.
  static bool Marked(QWidget* w) {
    const QImage focused = w->grab().toImage();
    w->clearFocus();
    const QImage unfocused = w->grab().toImage();
    w->setFocus(Qt::OtherFocusReason);
    return focused != unfocused;
  }
};

TEST_F(FocusMarks, ShowForTheKeysAndHideAtTheNextClick) {
  for (const Step& step : kSteps) {
    SCOPED_TRACE(step.what);
    switch (step.act) {
      case Act::Tab: Key(Qt::Key_Tab); break;
      case Act::TabTo:
        for (int i = 0; i < 40 && QApplication::focusWidget() != window.widget(step.control); ++i) Key(Qt::Key_Tab);
        break;
      case Act::ShiftTab: Key(Qt::Key_Tab, Qt::ShiftModifier); break;
      case Act::Down: Key(Qt::Key_Down); break;
      case Act::Space: Key(Qt::Key_Space); break;
      case Act::Click: player.Click(step.control); break;
      case Act::Type: player.Type(step.control, step.typed); break;
    }
    QWidget* focused = QApplication::focusWidget();
    ASSERT_EQ(focused, window.widget(step.focus))
        << "focus on " << (focused ? focused->objectName().toStdString() : "nothing");
    if (step.marked) {
      EXPECT_EQ(Marked(focused), *step.marked);
    }
  }
}

// The options' radio items mark the focus as the buttons do: after Tab, not after a click.
TEST_F(FocusMarks, RadioItemsToo) {
  window.form().Button33Click();
  window.Mirror();
  player.Click(OptionsWord);
  const QList<QRadioButton*> items = window.widget(RadioGroup1)->findChildren<QRadioButton*>();
  ASSERT_GE(items.size(), 2);
  for (int i = 0; i < 20 && !items.contains(QApplication::focusWidget()); ++i) Key(Qt::Key_Tab);
  auto* focused = qobject_cast<QRadioButton*>(QApplication::focusWidget());
  ASSERT_TRUE(items.contains(focused)) << "Tab never reached the first radio group";
  EXPECT_TRUE(Marked(focused));

  QRadioButton* other = focused == items[0] ? items[1] : items[0];
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, other->mapTo(&window, other->rect().center()));
  ASSERT_EQ(QApplication::focusWidget(), other);
  EXPECT_FALSE(Marked(other));
}

}  // namespace
}  // namespace kvartulin
