// The teacher's password prompt and the door out.

#include <gtest/gtest.h>

#include "core/game_content.h"
#include "core/roles.h"
#include "support/game.h"
#include "support/game_texts.h"

namespace kvartulin {
namespace {

using enum Id;
using namespace game_texts;

TEST(PasswordPrompt, WrongThenRightThenReopened) {
  Game g;
  g.Play();
  g.form.Button1Click();
  g.form.Show(OpenThePasswordPrompt);
  g.form.Show(KeyHeld);
  g.sound.Take();

  g.form.Button23Click();
  EXPECT_TRUE(g.form.Visible(PasswordPrompt));
  g.EnterPassword(std::string(ComputerPassword) + " ");
  EXPECT_EQ(g.Said(), kPasswordWrong);
  EXPECT_FALSE(g.form.Visible(PasswordPrompt));
  EXPECT_TRUE(g.form.Visible(OpenThePasswordPrompt));
  EXPECT_TRUE(g.form.Visible(KeyHeld));

  g.form.Button23Click();
  EXPECT_EQ(g.form.Text(PasswordBox), std::string(ComputerPassword) + " ");  // kept for the next try
  g.EnterPassword(ComputerPassword);
  EXPECT_EQ(g.Said(), kPasswordRight);
  EXPECT_FALSE(g.form.Visible(OpenThePasswordPrompt));
  EXPECT_FALSE(g.form.Visible(PasswordPrompt));
  EXPECT_FALSE(g.form.Visible(KeyHeld));
  EXPECT_TRUE(g.form.Visible(DisketteHeld));

  // Offered again through the repeat chain, the prompt passes at once with the kept text.
  g.form.Hide(DisketteHeld);
  g.form.Show(OpenThePasswordPrompt);
  g.form.Button23Click();
  g.form.Button24Click();
  EXPECT_TRUE(g.form.Visible(DisketteHeld));
  EXPECT_TRUE(g.sound.Take().empty());
}

TEST(Ending, TheDoorShowsTheCongratulationsAndItsButtonCloses) {
  Game g;
  g.Play();
  g.form.Button2Click();
  g.form.Show(WalkOut);
  g.form.Button27Click();
  EXPECT_TRUE(g.form.Visible(Congratulations));
  g.form.Button27Click();
  EXPECT_TRUE(g.form.Visible(Congratulations));
  // The panel belongs to the exit scene and travels with it.
  g.form.Button1Click();
  EXPECT_FALSE(g.form.Visible(TheSchoolExit));
  EXPECT_TRUE(g.form.Visible(Congratulations));
  EXPECT_EQ(g.closed, 0);
  g.form.Button28Click();
  EXPECT_EQ(g.closed, 1);
}

}  // namespace
}  // namespace kvartulin
