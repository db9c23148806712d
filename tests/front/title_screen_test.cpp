// The title screen's highlights and words, the menu bar's "Меню" and "О программе", and the
// options and About panels.

#include <gtest/gtest.h>

#include "support/game.h"
#include "core/roles.h"

namespace kvartulin {
namespace {

using enum Id;

TEST(TitleScreen, EachHoverShowsItsOwnHighlightOnly) {
  const std::pair<void (TForm1::*)(), std::optional<Id>> hovers[] = {
      {&TForm1::Image31MouseMove, PlayLit},      {&TForm1::Image35MouseMove, OptionsLit},
      {&TForm1::Image36MouseMove, AboutLit},     {&TForm1::Image37MouseMove, ExitLit},
      {&TForm1::Image29MouseMove, std::nullopt},
  };
  Game g;
  // Hovers run in table order on one game, so each row also checks that the previous row's
  // highlight went out; the Image29 row expects all four off.
  for (auto [hover, lit] : hovers) {
    (g.form.*hover)();
    for (Id highlight : {PlayLit, OptionsLit, AboutLit, ExitLit})
      EXPECT_EQ(g.form.Visible(highlight), highlight == lit) << Spec(highlight).name;
  }
  // Neither a click on Image31 nor N2 is a hover, so the options highlight set here must survive
  // both.
  g.form.Image35MouseMove();
  g.form.Image31Click();
  g.form.N2Click();
  EXPECT_TRUE(g.form.Visible(OptionsLit)) << "a highlight stays until another hover";
}

TEST(TitleScreen, SoundsOfEachHandler) {
  struct Case {
    const char* name;
    void (TForm1::*handler)();
    std::vector<std::string> sounds;
  };
  const Case cases[] = {
      {"play", &TForm1::Image31Click, {"Play MediaPlayer3", "Stop MediaPlayer4"}},
      {"options", &TForm1::Image35Click, {"Play MediaPlayer3"}},
      {"about", &TForm1::Image36Click, {"Play MediaPlayer3", "Play MediaPlayer11"}},
      {"options OK", &TForm1::Button29Click, {"Play MediaPlayer3"}},
      {"About OK", &TForm1::Button30Click, {"Play MediaPlayer3"}},
      {"О программе", &TForm1::N5Click, {"Play MediaPlayer11"}},
  };
  for (const Case& c : cases) {
    // A fresh game per case keeps one handler's state from changing the next one's sounds.
    Game g;
    g.form.Button33Click();
    // Take drains whatever construction and Button33Click logged, so only the handler's own sounds
    // are compared.
    g.sound.Take();
    (g.form.*c.handler)();
    EXPECT_EQ(g.sound.Take(), c.sounds) << c.name;
  }
}

TEST(TitleScreen, PanelsOpenAndClose) {
  Game g;
  g.form.Image35Click();
  EXPECT_TRUE(g.form.Visible(OptionsPanel));
  g.form.Button29Click();
  EXPECT_FALSE(g.form.Visible(OptionsPanel));
  g.form.Image36Click();
  EXPECT_TRUE(g.form.Visible(AboutPanel));
  g.form.Button30Click();
  EXPECT_FALSE(g.form.Visible(AboutPanel));
  g.form.N5Click();  // also while the lock is up
  EXPECT_TRUE(g.form.Visible(AboutPanel));
  g.form.Image37Click();
  EXPECT_EQ(g.closed, 1);
}

TEST(TitleScreen, MenuUnderTheLockChangesNothing) {
  Game g;
  // A snapshot of every visibility flag, so any control N2 shows or hides would make the
  // comparison fail.
  const auto before = g.form.VisibleFlags();
  g.form.N2Click();
  EXPECT_EQ(g.form.VisibleFlags(), before);
  EXPECT_TRUE(g.sound.Take().empty());
  g.form.N3Click();
  EXPECT_EQ(g.closed, 1);
}

TEST(TitleScreen, PlayMidGameKeepsTheGameAndClearsTheProgress) {
  Game g;
  g.Play();
  g.form.Button1Click();
  g.form.Show(PhoneScrapHeld);
  g.Combine("2", "3");
  g.form.Image11Click();  // paper taken
  g.form.Button13Click();
  g.form.flags.GuardAway = 1;
  g.form.flags.GlassesWiped = 1;
  const auto visible = g.form.VisibleFlags();
  // Draining here leaves only N2's sound to compare below.
  g.sound.Take();

  g.form.N2Click();
  EXPECT_TRUE(g.form.Visible(TitleScreen));
  EXPECT_EQ(g.sound.Take(), std::vector<std::string>{"Play MediaPlayer4"});
  g.form.Image31Click();
  // Play from the title must restore exactly the snapshot taken mid-game, not a fresh start.
  EXPECT_EQ(g.form.VisibleFlags(), visible);
  EXPECT_TRUE(g.form.At(Location::Informatics));
  // A default ProgressFlags with only GuardAway set: GlassesWiped and the rest are expected back
  // at their defaults, GuardAway kept.
  ProgressFlags expected;
  expected.GuardAway = 1;
  EXPECT_EQ(g.form.flags, expected);
}

}  // namespace
}  // namespace kvartulin
