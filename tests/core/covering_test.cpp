// What lies under an opaque screen, on the way from the lock to the game.

#include <gtest/gtest.h>

#include "core/covering.h"
#include "support/game.h"

namespace kvartulin {
namespace {

struct Case {
  Id control;
  bool atLock, atTitle, inGame;
};

// clang-format off
constexpr Case kCases[]{
    // control      at the lock  at the title  in the game
    {Id::Edit5,     false,       false,        false},  // on the lock itself
    {Id::Button31,  false,       false,        false},
    {Id::Image31,   true,        false,        false},  // the title's play, under the lock
    {Id::Button29,  true,        false,        false},  // the options' OK, under the lock
    {Id::Image29,   true,        false,        false},  // the title picture, sticking out of its screen
    {Id::Button1,   true,        true,         false},  // the game, under the title screen
    {Id::Edit1,     true,        true,         false},
    {Id::Memo1,     true,        true,         false},
    {Id::Image15,   true,        true,         false},
    {Id::Button34,  false,       false,        false},  // the About panel lies over everything
    {Id::N2,        false,       false,        false},  // the menu has no place in the window
    {Id::MediaPlayer4, false,    false,        false},
};
// clang-format on

TEST(Covering, OpaqueScreensHideWhatLiesWhollyBeneathThem) {
  Game game;
  for (const Case& c : kCases) EXPECT_EQ(Covered(game.form, c.control), c.atLock) << Spec(c.control).name;
  game.form.Button33Click();
  for (const Case& c : kCases) EXPECT_EQ(Covered(game.form, c.control), c.atTitle) << Spec(c.control).name;
  game.form.Image31Click();
  for (const Case& c : kCases) EXPECT_EQ(Covered(game.form, c.control), c.inGame) << Spec(c.control).name;
}

TEST(Covering, APanelOnlyPartlyOverAControlDoesNotCoverIt) {
  Game game;
  game.Play();
  game.form.Button1Click();
  // The location panel lies beside the location buttons and above the credits label.
  EXPECT_FALSE(Covered(game.form, Id::Button2));
  EXPECT_TRUE(Covered(game.form, Id::Label5));
  EXPECT_FALSE(Covered(game.form, Id::Image2));
}

}  // namespace
}  // namespace kvartulin
