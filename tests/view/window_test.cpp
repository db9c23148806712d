// The window as the player meets it: geometry, caption, menu, and the rules by which
// clicks and focus find their control.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include "support/game_texts.h"
#include "support/shown_window.h"
#include "view/window_place.h"
#include "core/roles.h"

namespace kvartulin {
namespace {

using enum Id;
using namespace game_texts;

// Adds to the shown-window fixture a way to reach the game screen and direct access to the form,
// so tests can call its click handlers and read its state without the mouse.
class WindowTest : public ShownWindow {
 protected:
  // Lock open, title screen gone: the game screen as after the first "play".
  void Play() {
    // The steps run in the order a player takes them, the lock before play.
    player.OpenTheLock();
    player.PressPlay();
  }

  TForm1& form() { return window.form(); }
};

TEST_F(WindowTest, FixedClientAreaCaptionAndMenu) {
  // Equal minimum and maximum sizes keep the window from being resized, so the 642x646 client area
  // stays fixed.
  EXPECT_EQ(window.centralWidget()->size(), QSize(642, 646));
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  const QString caption = window.windowTitle();
  // "Квартулин" is 9 characters and is followed by exactly 98 spaces, so the character at index 9
  // + 98 = 107 must be the first one that is not a space.
  EXPECT_TRUE(caption.startsWith(QString("Квартулин") + QString(98, ' ')));
  EXPECT_NE(caption.at(9 + 98), ' ');
  EXPECT_EQ(window.centralWidget()->palette().color(QPalette::Window), QColor(192, 220, 192));

  // The bar holds exactly two entries, and the first entry's menu holds exactly two actions,
  // checked by position.
  const auto bar = window.menuBar()->actions();
  ASSERT_EQ(bar.size(), 2);
  EXPECT_EQ(bar[0]->text(), "Файл");
  EXPECT_EQ(bar[1]->text(), "О программе");
  const auto file = bar[0]->menu()->actions();
  ASSERT_EQ(file.size(), 2);
  EXPECT_EQ(file[0]->text(), "Меню");
  EXPECT_EQ(file[1]->text(), "Выход");
}

// WindowPlace keeps the window's own place (338, 52) on each axis where the window fits there,
// moves it just inside the area where it does not, and uses the area's top-left edge where the
// window is larger than the area. For example, on 800x600, 338 + 642 = 980 > 800 gives x = 800 -
// 642 = 158, and 666 > 600 gives y = 0. Below a 24-pixel panel, 52 + 666 = 718 > 700 gives y = 700
// - 666 = 34.
TEST(WindowPlaceTest, OwnPlaceWhereItFitsElseJustInsideTheAreaElseItsTopLeftCorner) {
  const QSize window(642, 666);
  // Each row is a label for the failure message, the screen's available area, and the top-left
  // point expected there.
  struct Case {
    const char* screen;
    QRect available;
    QPoint place;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"1920x1080", {0, 0, 1920, 1080}, {338, 52}},
           {"exactly fits", {0, 0, 980, 718}, {338, 52}},
           {"a panel on top", {0, 60, 1920, 1020}, {338, 60}},
           {"1024x700 below a panel", {0, 24, 1024, 676}, {338, 34}},
           {"800x600", {0, 0, 800, 600}, {158, 0}},
           {"a second screen to the right", {1920, 0, 1280, 1024}, {1920, 52}},
           {"1280x800 at 200 %", {0, 0, 640, 400}, {0, 0}},
           {"as wide as the window", {0, 0, 642, 800}, {0, 52}},
       }) {
    EXPECT_EQ(WindowPlace(window, c.available), c.place) << c.screen;
  }
}

TEST_F(WindowTest, ButtonsTheMenuBarAndRadioGroupsWearTheButtonFaceWithItsEdges) {
  const QColor face(212, 208, 200);
  const auto shot = [](QWidget* w) { return w->grab().toImage(); };

  const QImage button = shot(window.widget(CheckTheCodes));
  // `right` and `bottom` are the last pixel indices, and (3, bottom / 2) lies inside the face,
  // past the edges.
  const int right = button.width() - 1, bottom = button.height() - 1;
  EXPECT_EQ(QColor(button.pixel(3, bottom / 2)), face);
  EXPECT_EQ(QColor(button.pixel(0, 0)), QColor(255, 255, 255)) << "light outer edge, top left";
  EXPECT_EQ(QColor(button.pixel(right, bottom)), QColor(64, 64, 64)) << "dark shadow outer edge, bottom right";
  EXPECT_EQ(QColor(button.pixel(right - 1, bottom - 1)), QColor(128, 128, 128)) << "shadow inner edge";

  const QImage bar = shot(window.menuBar());
  EXPECT_EQ(QColor(bar.pixel(bar.width() - 4, bar.height() / 2)), face);
  // Two pixels down from the top of the N1 action's menu, at mid-width.
  const QImage menu = shot(window.action(N1)->menu());
  EXPECT_EQ(QColor(menu.pixel(menu.width() / 2, 2)), face);

  const QImage radios = shot(window.widget(RadioGroup1));
  // Twelve pixels in from the group's right edge, at mid-height.
  EXPECT_EQ(QColor(radios.pixel(radios.width() - 12, radios.height() / 2)), face);
}

TEST_F(WindowTest, TheMenusOpenInTheBarsOwnFont) {
  const QFont bar = window.menuBar()->font();
  EXPECT_EQ(bar.pixelSize(), 11);
  // Only bar entries that open a menu are checked, and each must use the bar's own font.
  for (QAction* onBar : window.menuBar()->actions()) {
    if (const QMenu* menu = onBar->menu()) {
      EXPECT_EQ(menu->font(), bar) << onBar->text().toStdString();
    }
  }
}

TEST_F(WindowTest, ExitEndsTheProgramWithCodeZero) {
  // The trigger is queued with zero delay, so it fires inside the event loop that exec starts;
  // exec returning is how the test sees the program end, and its return value is the exit code.
  QTimer::singleShot(0, &window, [this] { window.action(N3)->trigger(); });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(WindowTest, EveryControlIsNamed) {
  for (const ControlSpec& c : kLayout) {
    QWidget* w = window.widget(c.id);
    // Layout entries without a widget are skipped, and so is Form1.
    if (w && c.id != Form1) {
      EXPECT_EQ(w->objectName().toStdString(), c.name);
    }
  }
}

TEST_F(WindowTest, LaterOverlappingButtonTakesTheClickAndTheEarlierKeepsItsUncoveredPart) {
  Play();
  form().Button1Click();
  form().Show(AskForTheForm);  // over AskToPlay, which is wider
  window.Mirror();
  // At x = 100 the point also lies inside AskForTheForm, so that later button takes the click and
  // answers kCannotHear, because the glasses are still unwiped.
  player.Click(AskToPlay, QPoint(100, 12));
  EXPECT_EQ(form().Text(DialogueBox), kCannotHear);
  // At x = 300 only AskToPlay lies under the point, and its own handler hides it.
  player.Click(AskToPlay, QPoint(300, 12));
  EXPECT_FALSE(form().Visible(AskToPlay));

  // A narrower earlier button under a wider later one cannot be pressed at all.
  form().Button6Click();
  form().Show(AskForThePassword);
  window.Mirror();
  // The click lands inside AskForThePassword, whose reply kWantsASwap shows that it took the
  // click, while the button underneath stays shown.
  player.Click(CallTheAttendantALamer, QPoint(150, 12));
  EXPECT_TRUE(form().Visible(CallTheAttendantALamer));
  EXPECT_EQ(form().Text(DialogueBox), kWantsASwap);
}

TEST_F(WindowTest, ReleaseOutsideTheControlGivesNoClick) {
  form().Button33Click();
  window.Mirror();
  QWindow* handle = window.windowHandle();
  // Press and release go to the window handle at points mapped from PlayWord, so Qt's own hit
  // testing decides which control gets them.
  QTest::mousePress(handle, Qt::LeftButton, {}, player.InWindow(PlayWord, QPoint(100, 40)));
  QTest::mouseRelease(handle, Qt::LeftButton, {}, player.InWindow(PlayWord, QPoint(100, 120)));
  EXPECT_TRUE(form().Visible(TitleScreen));
}

TEST_F(WindowTest, TheSecondPressOfADoubleClickFiresNoClick) {
  Play();
  form().Button1Click();
  form().Show(AskForTheForm);
  window.Mirror();
  QWindow* handle = window.windowHandle();
  const QPoint p = player.InWindow(AskForTheForm, QPoint(20, 12));
  form().flags.GlassesWiped = 1;  // a first click hides AskForTheForm; a second would reach AskToPlay
  // If the second press of the double click fired a click, it would reach the now uncovered
  // AskToPlay, whose handler hides it; AskToPlay still being visible proves it did not.
  QTest::mouseDClick(handle, Qt::LeftButton, {}, p);
  EXPECT_FALSE(form().Visible(AskForTheForm));
  EXPECT_TRUE(form().Visible(AskToPlay));
}

TEST_F(WindowTest, FocusMovesThroughTheBoxesInTheirOwnOrder) {
  const std::vector<std::vector<Id>> chains{
      {GoToTheClassroom, GoToTheSecretary, GoToTheSchoolExit, GoToTheStaircase, GoToTheToilet, GoToTheCloakroom},
      {CombineButton, CombineFirstBox, CombineSecondBox, ApplyBox, ApplyButton}};
  // What Tab reaches next: the next widget in the chain that takes focus by Tab.
  const auto next = [](QWidget* w) {
    // Widgets in the focus chain without a Tab focus policy are skipped, as Tab skips them.
    do w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus));
    return w;
  };
  // Each pair of neighbours in a chain is checked, so every link of the order is tested.
  for (const auto& chain : chains)
    for (std::size_t i = 1; i < chain.size(); ++i)
      EXPECT_EQ(next(window.widget(chain[i - 1])), window.widget(chain[i]))
          << Spec(chain[i - 1]).name << " then " << Spec(chain[i]).name;
}

TEST_F(WindowTest, ChooseALocationIsSeenOnlyBeforeTheFirstTrip) {
  QWidget* client = window.centralWidget();
  const auto seen = [&](Id label) {
    QWidget* w = window.widget(label);
    // childAt returns the topmost widget at the label's centre, so a match means nothing covers
    // the label there.
    return client->childAt(w->mapTo(client, w->rect().center())) == w;
  };
  EXPECT_FALSE(seen(Label4));  // under the title screen
  Play();
  EXPECT_TRUE(seen(Label4));
  EXPECT_TRUE(seen(Label5));
  EXPECT_EQ(form().Text(DialogueBox), "");
  // After this first trip, both labels must be hidden or covered.
  form().Button4Click();
  window.Mirror();
  EXPECT_FALSE(seen(Label4));
  EXPECT_FALSE(seen(Label5));
}

TEST_F(WindowTest, GraphicControlsLieBeneathTheirContainersWindowedChildren) {
  // Slot 4's pictures sit under nothing windowed; the action box of a location lies over its
  // background picture, and the scrap in the secretary's room reaches under that box.
  Play();
  form().Button3Click();
  window.Mirror();
  QWidget* client = window.centralWidget();
  // Fifty pixels down, the point falls under the action box, so childAt finds something other than
  // the scrap; ten pixels down lies above the box and finds the scrap.
  const QPoint underBox = window.widget(PhoneScrapOnTheDesk)->mapTo(client, QPoint(20, 50));
  EXPECT_NE(client->childAt(underBox), window.widget(PhoneScrapOnTheDesk));
  const QPoint abovebox = window.widget(PhoneScrapOnTheDesk)->mapTo(client, QPoint(20, 10));
  EXPECT_EQ(client->childAt(abovebox), window.widget(PhoneScrapOnTheDesk));
}

}  // namespace
}  // namespace kvartulin
