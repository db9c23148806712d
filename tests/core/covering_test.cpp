// What lies under an opaque screen, on the way from the lock to the game.

#include <gtest/gtest.h>

#include "core/covering.h"
#include "core/roles.h"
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
    {FirstCodeBox,     false,       false,        false},  // on the lock itself
    {CheckTheCodes,  false,       false,        false},
    {PlayWord,   true,        false,        false},  // the title's play, under the lock
    {OptionsOk,  true,        false,        false},  // the options' OK, under the lock
    {TitlePicture,   true,        false,        false},  // the title picture, sticking out of its screen
    {GoToTheClassroom,   true,        true,         false},  // the game, under the title screen
    {CombineFirstBox,     true,        true,         false},
    {DialogueBox,     true,        true,         false},
    {MobileHeld,   true,        true,         false},
    {AboutOk,  false,       false,        false},  // the About panel lies over everything
    {Id::N2,        false,       false,        false},  // the menu has no place in the window
    {MenuMusic, false,    false,        false},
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
  EXPECT_FALSE(Covered(game.form, GoToTheSchoolExit));
  EXPECT_TRUE(Covered(game.form, Id::Label5));
  EXPECT_FALSE(Covered(game.form, TeacherFacingTheRoom));
}

}  // namespace
}  // namespace kvartulin
