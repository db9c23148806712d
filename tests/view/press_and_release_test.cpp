// Every kind of control the player presses acts when the mouse button comes up inside it,
// never on the way down, and a press that is taken elsewhere before it comes up does nothing:
// buttons, pictures, the menu bar's own item and an item of a menu alike.

#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/events.h"
#include "core/roles.h"
#include "support/application.h"
#include "support/player.h"
#include "support/recording_sound.h"
#include "support/screens.h"
#include "view/form1_window.h"

namespace kvartulin {
namespace {

using enum Id;

// What a press could change: what is shown, the dialogue, the sounds, the window itself.
struct Seen {
  std::bitset<kControlCount> visible;
  unsigned linesSaid;
  std::vector<std::string> sounds;
  bool open;
  bool operator==(const Seen&) const = default;
  friend void PrintTo(const Seen& seen, std::ostream* out) {
    *out << "lines said " << seen.linesSaid << ", sounds";
    for (const std::string& sound : seen.sounds) *out << " \"" << sound << '"';
    *out << (seen.open ? ", window open, shown:" : ", window closed, shown:");
    for (const ControlSpec& c : kLayout)
      if (seen.visible[Index(c.id)]) *out << ' ' << c.name;
  }
};

// Where the mouse goes: a window of the game's, and a point in it.
struct Spot {
  QWindow* window;
  QPoint at;
};

struct Played {
  explicit Played(void (*reach)(TForm1&)) {
    reach(window.form());
    window.Mirror();
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  Seen Now() { return {window.form().VisibleFlags(), window.form().LinesSaid(), sound.log, window.isVisible()}; }

  // A point inside a control, or its centre, in the window.
  Spot In(Id id, std::optional<QPoint> inside) { return {window.windowHandle(), Player(window).InWindow(id, inside)}; }
  Spot OnBar(Id item) {
    QMenuBar* bar = window.menuBar();
    return {window.windowHandle(), bar->mapTo(&window, bar->actionGeometry(window.action(item)).center())};
  }
  // The item in its menu, the menu opened from the bar first.
  Spot InMenu(Id item) {
    const Spot bar = OnBar(Spec(item).container);
    QTest::mouseClick(bar.window, Qt::LeftButton, {}, bar.at);
    QMenu* menu = window.action(Spec(item).container)->menu();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
    return {menu->windowHandle(), menu->actionGeometry(window.action(item)).center()};
  }

  RecordingSound sound;
  Form1Window window{sound};
};

enum class Kind { Control, BarItem, MenuItem };

struct Case {
  const char* what;
  void (*before)(TForm1&);
  Kind kind;
  Id control;
  std::optional<QPoint> inside;  // where in the control it is pressed; its centre if none
  QPoint outside;                // where the press is taken to before it comes up, in the client area
};

// Where a press is taken to, nothing answers a pointer passing over.
const Case kCases[] = {
    {"a button", screens::InGame, Kind::Control, CombineButton, {}, {620, 580}},
    {"a button that travels", screens::InGame, Kind::Control, GoToTheClassroom, {}, {300, 400}},
    {"a button of the lock", [](TForm1&) {}, Kind::Control, CheckTheCodes, {}, {100, 100}},
    {"a picture to pick up", screens::Classroom, Kind::Control, PaperOnTheDesk, QPoint(1, 1), {76, 300}},
    {"a word of the title", screens::Title, Kind::Control, AboutWord, {}, {300, 560}},
    {"the menu bar's own item", screens::InGame, Kind::BarItem, N5, {}, {300, 400}},
    {"an item of a menu", screens::InGame, Kind::MenuItem, N2, {}, {300, 400}},
};

class PressAndRelease : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartApplication("press_and_release_test"); }

  static Spot Inside(Played& game, const Case& c) {
    switch (c.kind) {
      case Kind::Control: return game.In(c.control, c.inside);
      case Kind::BarItem: return game.OnBar(c.control);
      case Kind::MenuItem: return game.InMenu(c.control);
    }
    return {};
  }
};

TEST_F(PressAndRelease, ActsOnTheReleaseInsideAndNotOnThePress) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    Played game(c.before);
    const Spot inside = Inside(game, c);
    QTest::mouseMove(inside.window, inside.at);
    const Seen before = game.Now();
    QTest::mousePress(inside.window, Qt::LeftButton, {}, inside.at);
    EXPECT_EQ(game.Now(), before) << "acted on the press";
    QTest::mouseRelease(inside.window, Qt::LeftButton, {}, inside.at);
    EXPECT_NE(game.Now(), before) << "did nothing on the release";
  }
}

TEST_F(PressAndRelease, APressTakenOutsideBeforeItComesUpDoesNothing) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    Played game(c.before);
    const Spot inside = Inside(game, c);
    // Where the press comes up, in the coordinates of the window that has the mouse.
    const QPoint outside = inside.window->mapFromGlobal(game.window.centralWidget()->mapToGlobal(c.outside));
    QTest::mouseMove(inside.window, inside.at);
    const Seen before = game.Now();
    QTest::mousePress(inside.window, Qt::LeftButton, {}, inside.at);
    QTest::mouseMove(inside.window, outside);
    QTest::mouseRelease(inside.window, Qt::LeftButton, {}, outside);
    EXPECT_EQ(game.Now(), before);
  }
}

}  // namespace
}  // namespace kvartulin
