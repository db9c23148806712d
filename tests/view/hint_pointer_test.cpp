// The hints under the real pointer: the test moves the X server's pointer, and the server
// sends each motion, enter and leave to whichever window lies beneath it, the hint included.
// Runs under tests/support/on_own_x_server.sh.

#include <gtest/gtest.h>

#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include "support/application.h"
#include "support/hand_clock.h"
#include "support/recording_sound.h"
#include "view/form1_window.h"
#include "view/hints.h"
#include "core/roles.h"

namespace kvartulin {
namespace {

using enum Id;

// Where the window system last reported the pointer, to whichever window it went.
class LastMotion : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseMove) at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
    return false;
  }
  QPoint at;
};

class HintPointer : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartApplication("hint_pointer_test"); }

  // In the classroom with the paper in slot 1 and the scrap with the number in slot 2.
  HintPointer() {
    TForm1& form = window.form();
    form.Button33Click();
    form.Image31Click();
    form.Button3Click();
    form.Image13Click();
    form.Button1Click();
    form.SetText(CombineFirstBox, "2");
    form.SetText(CombineSecondBox, "3");
    form.Button7Click();
    form.Image11Click();
    window.Mirror();
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    qApp->installEventFilter(&motion);
  }

  // Puts the pointer on a point inside `control` and waits until the motion has come through
  // the window system and the event loop has turned after it, as after any step of a hand.
  void PointerTo(Id control, QPoint inside) {
    pointer = window.widget(control)->mapToGlobal(inside);
    QCursor::setPos(pointer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return motion.at == pointer; }, 5000)) << "no motion to " << inside.y();
    QCoreApplication::processEvents();
  }

  QLabel* Tip() const {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "hint" && w->isVisible()) return static_cast<QLabel*>(w);
    return nullptr;
  }
  QString Hint() const { return Tip() ? Tip()->text() : ""; }

  HandClock clock;
  RecordingSound sound;
  Form1Window window{sound, &clock};
  LastMotion motion;
  QPoint pointer;
};

TEST_F(HintPointer, StraightDownThroughTheHintToTheNextSlotNeverHidesItAndTheNextShowsAtOnce) {
  PointerTo(PaperHeld, {28, 16});
  clock.Turn(HintLogic::kShowAfter);
  ASSERT_EQ(Hint(), "Лист чистой бумаги");
  const QRect hint = Tip()->geometry();

  // A pixel at a time down slot 1, whose last row slot 2 lies over.
  bool crossed = false;
  for (int y = 17; y < 56; ++y) {
    PointerTo(PaperHeld, {28, y});
    crossed = crossed || hint.contains(pointer);
    ASSERT_EQ(Hint(), "Лист чистой бумаги") << "hidden with the pointer " << y << " px down slot 1";
  }
  EXPECT_TRUE(crossed) << "the way down never crossed the hint at " << hint.y();

  PointerTo(PhoneScrapHeld, {28, 0});
  EXPECT_EQ(Hint(), "Листочек с телефоном школы");
}

}  // namespace
}  // namespace kvartulin
