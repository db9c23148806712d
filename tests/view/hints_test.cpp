// When the pictures' hints show and hide, driven as the player drives them: the pointer
// entering, moving over, leaving the real widgets of the window and going on to the next,
// presses of mouse and keys, and the hints' clock turned by hand.

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "support/application.h"
#include "support/hand_clock.h"
#include "support/player.h"
#include "support/recording_sound.h"
#include "view/form1_window.h"
#include "view/hints.h"
#include "core/roles.h"

namespace kvartulin {
namespace {

using enum Id;

class HintsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartApplication("hints_test"); }

  // The classroom on the first visit: the teacher facing the room, the paper on the desk.
  HintsTest() {
    window.form().Button33Click();
    window.form().Image31Click();
    window.form().Button1Click();
    window.Mirror();
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  // One step of the pointer to a point inside `control`; the event loop turns once after it,
  // as after every step of a real pointer.
  void MoveTo(Id control, QPoint inside) {
    player.Hover(control, inside);
    QCoreApplication::processEvents();
    pointer = window.mapToGlobal(player.InWindow(control, inside));
  }

  // The hint on screen, or "" for none.
  QString Hint() const {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "hint" && w->isVisible()) return static_cast<QLabel*>(w)->text();
    return "";
  }

  QLabel* Tip() const {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "hint" && w->isVisible()) return static_cast<QLabel*>(w);
    return nullptr;
  }

  QPoint HintAt() const {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "hint" && w->isVisible()) return w->pos();
    return {};
  }

  HandClock clock;
  RecordingSound sound;
  Form1Window window{sound, &clock};
  Player player{window};
  QPoint pointer;
};

const QPoint kOnTeacher(60, 120);
const QPoint kOnRoom(150, 200);  // in the classroom picture, clear of the people and the paper
const QPoint kOnPaper(28, 28);
const QPoint kOnActionBox(500, 10);  // the action box has no hint

TEST_F(HintsTest, ShowsBelowThePointerOnceItRestsAndHidesAfterItsTime) {
  MoveTo(TeacherFacingTheRoom, kOnTeacher);
  clock.Turn(400);
  MoveTo(TeacherFacingTheRoom, kOnTeacher + QPoint(3, 0));  // still moving: the wait starts again
  clock.Turn(499);
  EXPECT_EQ(Hint(), "");
  clock.Turn(1);
  EXPECT_EQ(Hint(), "Мирель Дюсо");
  EXPECT_EQ(HintAt().x(), pointer.x());
  EXPECT_GT(HintAt().y(), pointer.y());
  clock.Turn(2499);
  EXPECT_EQ(Hint(), "Мирель Дюсо");
  clock.Turn(1);
  EXPECT_EQ(Hint(), "");
  // Not again while the pointer stays on the same picture.
  MoveTo(TeacherFacingTheRoom, kOnTeacher + QPoint(0, 5));
  clock.Turn(10000);
  EXPECT_EQ(Hint(), "");
}

TEST_F(HintsTest, WearsTheApplicationsTooltipColours) {
  MoveTo(PaperOnTheDesk, kOnPaper);
  clock.Turn(500);
  QLabel* tip = Tip();
  ASSERT_TRUE(tip);
  const QPalette app = QApplication::palette();
  ASSERT_NE(app.color(QPalette::ToolTipBase), app.color(QPalette::Window));
  EXPECT_EQ(QColor(tip->grab().toImage().pixel(1, 1)), app.color(QPalette::ToolTipBase)) << "inside the frame";
  EXPECT_EQ(tip->palette().color(tip->foregroundRole()), app.color(QPalette::ToolTipText));
}

TEST_F(HintsTest, MovingStraightToAnotherHintedPictureShowsItsHintAtOnce) {
  MoveTo(TeacherFacingTheRoom, kOnTeacher);
  clock.Turn(500);
  ASSERT_EQ(Hint(), "Мирель Дюсо");
  // Off the teacher onto the room behind her, and on to the paper, with no time passing.
  MoveTo(ClassroomBackdrop, kOnRoom);
  EXPECT_EQ(Hint(), "Кабинет информатики.");
  MoveTo(PaperOnTheDesk, kOnPaper);
  EXPECT_EQ(Hint(), "Лист чистой бумаги");
  EXPECT_EQ(HintAt().x(), pointer.x());
  // The new hint keeps its own time.
  clock.Turn(2499);
  EXPECT_EQ(Hint(), "Лист чистой бумаги");
  clock.Turn(1);
  EXPECT_EQ(Hint(), "");
}

TEST_F(HintsTest, ByWayOfAControlWithoutAHintTheNextPictureWaitsItsTime) {
  MoveTo(TeacherFacingTheRoom, kOnTeacher);
  clock.Turn(500);
  MoveTo(GroupBox5, kOnActionBox);
  EXPECT_EQ(Hint(), "");
  MoveTo(PaperOnTheDesk, kOnPaper);
  EXPECT_EQ(Hint(), "");
  clock.Turn(499);
  EXPECT_EQ(Hint(), "");
  clock.Turn(1);
  EXPECT_EQ(Hint(), "Лист чистой бумаги");
}

TEST_F(HintsTest, AnyPressHidesTheHintAtOnceAndForTheStay) {
  const std::function<void()> presses[] = {
      [this] { QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, window.mapFromGlobal(pointer)); },
      [this] { QTest::keyClick(&window, Qt::Key_A); },
  };
  for (const auto& press : presses) {
    MoveTo(GroupBox5, kOnActionBox);
    MoveTo(TeacherFacingTheRoom, kOnTeacher);
    clock.Turn(500);
    ASSERT_EQ(Hint(), "Мирель Дюсо");
    press();
    EXPECT_EQ(Hint(), "");
    MoveTo(TeacherFacingTheRoom, kOnTeacher + QPoint(2, 2));
    clock.Turn(3000);
    EXPECT_EQ(Hint(), "");
  }
  // Leaving and coming back earns a new hint.
  MoveTo(GroupBox5, kOnActionBox);
  MoveTo(TeacherFacingTheRoom, kOnTeacher);
  clock.Turn(500);
  EXPECT_EQ(Hint(), "Мирель Дюсо");
}

}  // namespace
}  // namespace kvartulin
