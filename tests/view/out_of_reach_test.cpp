// What a player cannot reach stays out of reach: the game behind the lock by keyboard, and
// a paste the toolkit could not survive or lay out in time.

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>

#include "core/covering.h"
#include "core/roles.h"
#include "support/shown_window.h"
#include "view/memo_widget.h"

namespace kvartulin {
namespace {

using enum Id;

class OutOfReach : public ShownWindow {
 protected:
  OutOfReach() {
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  // The control whose widget holds the keyboard focus.
  Id Focused() const {
    for (const ControlSpec& c : kLayout)
      if (window.widget(c.id) && window.widget(c.id) == QApplication::focusWidget()) return c.id;
    return Form1;
  }

  bool AnyLocationShown() {
    for (Id panel : {TheClassroom, TheSchoolExit, TheSecretarysRoom, TheStaircase, TheToilet, TheCloakroom})
      if (window.form().Visible(panel)) return true;
    return false;
  }
};

TEST_F(OutOfReach, TabAndSpaceFromStartUpNeverReachWhatTheLockCovers) {
  EXPECT_EQ(Focused(), FirstCodeBox);
  for (int i = 0; i < 24; ++i) {
    const Id focused = Focused();
    EXPECT_FALSE(Covered(window.form(), focused)) << Spec(focused).name;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(window.form().Visible(LockScreen)) << "after Space on " << Spec(focused).name;
    EXPECT_FALSE(AnyLocationShown()) << "after Space on " << Spec(focused).name;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
}

TEST_F(OutOfReach, TheTitleScreenKeepsTheGameOutOfReachUntilPlay) {
  // The lock keeps the whole title screen out of reach, its picture too, which sticks out.
  EXPECT_FALSE(window.widget(TitlePicture)->isEnabled());
  window.form().Button33Click();
  window.Mirror();
  EXPECT_TRUE(window.widget(TitlePicture)->isEnabled());
  EXPECT_FALSE(window.widget(GoToTheClassroom)->isEnabled());
  EXPECT_FALSE(window.widget(CombineFirstBox)->isEnabled());
  window.form().Image31Click();
  window.Mirror();
  EXPECT_TRUE(window.widget(GoToTheClassroom)->isEnabled());
  EXPECT_TRUE(window.widget(CombineFirstBox)->isEnabled());
}

struct NoEvents : ControlEvents {
  void OnEvent(Id, Event) override {}
  void OnTextEdited(Id, std::string_view) override {}
};

// The About text as the toolkit hands it a paste.
struct PastedMemo : MemoWidget {
  PastedMemo() : MemoWidget(Spec(Memo3), events, nullptr) {}
  using MemoWidget::insertFromMimeData;
  NoEvents events;
};

TEST(AboutMemoPaste, TakesOnlyWhatItCanSurviveAndHold) {
  StartApplication("kvartulin_test");
  QMimeData empty;
  QMimeData huge;
  huge.setText(QString(1'000'000, 'x'));
  QMimeData emojiAtTheEdge;
  emojiAtTheEdge.setText(QString(kMaxTextLength - 1, 'y') + QString::fromUtf8("\xF0\x9F\x98\x80"));
  QMimeData controls;
  controls.setText(QString::fromUtf8("a\x01\x1b\tb"));

  struct Case {
    const char* what;
    const QMimeData* data;
    int added;  // characters added to an emptied memo
  } cases[]{{"no data at all", nullptr, 0},
            {"data with no format", &empty, 0},
            {"a million characters", &huge, kMaxTextLength},
            {"an emoji that would cross the cap", &emojiAtTheEdge, kMaxTextLength - 1},
            {"control characters", &controls, 5}};
  for (const Case& c : cases) {
    PastedMemo memo;
    memo.clear();
    memo.insertFromMimeData(c.data);
    EXPECT_EQ(memo.toPlainText().size(), c.added) << c.what;
  }
}

// Whatever the keyboard or an input method adds, a full memo takes none of it: a letter, an
// emoji, a mark that turns the text right to left, a private-use character, a new line.
TEST(AboutMemoTyping, AFullMemoTakesNothingMore) {
  StartApplication("kvartulin_test");
  struct Case {
    const char* what;
    Qt::Key key;
    QString text;
  } cases[]{{"a letter", Qt::Key_A, "a"},
            {"a Cyrillic letter", static_cast<Qt::Key>(0x416), "ж"},
            {"an emoji", Qt::Key_unknown, QString::fromUtf8("\xF0\x9F\x98\x80")},
            {"a right-to-left override", Qt::Key_unknown, QString(QChar(0x202E))},
            {"a private-use character", Qt::Key_unknown, QString(QChar(0xE000))},
            {"Enter", Qt::Key_Return, "\r"},
            {"Tab", Qt::Key_Tab, "\t"}};
  for (const Case& c : cases) {
    PastedMemo memo;
    memo.setPlainText(QString(kMaxTextLength, 'x'));
    memo.moveCursor(QTextCursor::End);
    QTest::sendKeyEvent(QTest::Click, &memo, c.key, c.text, Qt::NoModifier);
    EXPECT_EQ(memo.toPlainText().size(), kMaxTextLength) << c.what;
  }

  PastedMemo memo;
  memo.setPlainText(QString(kMaxTextLength - 2, 'x'));
  memo.moveCursor(QTextCursor::End);
  QInputMethodEvent commit;
  commit.setCommitString("ёлка");
  QCoreApplication::sendEvent(&memo, &commit);
  EXPECT_EQ(memo.toPlainText().right(3), "xёл") << "an input method's word cut at the cap";
}

}  // namespace
}  // namespace kvartulin
