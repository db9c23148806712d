// The teacher's password prompt and the door out.

#include <gtest/gtest.h>

#include "core/game_content.h"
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
  g.form.Show(Button23);
  g.form.Show(Image18);
  g.sound.Take();

  g.form.Button23Click();
  EXPECT_TRUE(g.form.Visible(Panel7));
  g.EnterPassword(std::string(ComputerPassword) + " ");
  EXPECT_EQ(g.Said(), kPasswordWrong);
  EXPECT_FALSE(g.form.Visible(Panel7));
  EXPECT_TRUE(g.form.Visible(Button23));
  EXPECT_TRUE(g.form.Visible(Image18));

  g.form.Button23Click();
  EXPECT_EQ(g.form.Text(Edit4), std::string(ComputerPassword) + " ");  // kept for the next try
  g.EnterPassword(ComputerPassword);
  EXPECT_EQ(g.Said(), kPasswordRight);
  EXPECT_FALSE(g.form.Visible(Button23));
  EXPECT_FALSE(g.form.Visible(Panel7));
  EXPECT_FALSE(g.form.Visible(Image18));
  EXPECT_TRUE(g.form.Visible(Image24));

  // Offered again through the repeat chain, the prompt passes at once with the kept text.
  g.form.Hide(Image24);
  g.form.Show(Button23);
  g.form.Button23Click();
  g.form.Button24Click();
  EXPECT_TRUE(g.form.Visible(Image24));
  EXPECT_TRUE(g.sound.Take().empty());
}

TEST(Ending, TheDoorShowsTheCongratulationsAndItsButtonCloses) {
  Game g;
  g.Play();
  g.form.Button2Click();
  g.form.Show(Button27);
  g.form.Button27Click();
  EXPECT_TRUE(g.form.Visible(Panel8));
  g.form.Button27Click();
  EXPECT_TRUE(g.form.Visible(Panel8));
  // The panel belongs to the exit scene and travels with it.
  g.form.Button1Click();
  EXPECT_FALSE(g.form.Visible(Panel2));
  EXPECT_TRUE(g.form.Visible(Panel8));
  EXPECT_EQ(g.closed, 0);
  g.form.Button28Click();
  EXPECT_EQ(g.closed, 1);
}

}  // namespace
}  // namespace kvartulin
