// The access lock: three codes in order, the alarm, and the way in.

#include <gtest/gtest.h>

#include <optional>

#include "core/game_content.h"
#include "core/roles.h"
#include "support/game.h"

namespace kvartulin {
namespace {

using enum Id;

// Each case types three codes into a fresh game and clicks Button31, then expects either
// EnterButton shown with no sound, or MediaPlayer2 played and the wrong box reported.
TEST(AccessLock, ChecksTheThreeBoxesWholeAndInOrder) {
  const std::string a{AccessCodes[0]}, b{AccessCodes[1]}, c{AccessCodes[2]};
  struct Case {
    const char* name;
    std::string first, second, third;
    std::optional<Id> wrong;  // the box the player is sent to; none: the way in is offered
  };
  // Codes are compared whole and box by box: a blank, or a right code in another box, counts as
  // wrong, and with several wrong the earliest box is reported.
  const Case cases[] = {
      {"right codes", a, b, c, std::nullopt},
      {"first wrong", "000", b, c, FirstCodeBox},
      {"second wrong", a, "000", c, SecondCodeBox},
      {"third wrong", a, b, "000", ThirdCodeBox},
      {"all wrong", "000", "000", "000", FirstCodeBox},
      {"right codes in the wrong boxes", b, c, a, FirstCodeBox},
      {"blank before a code", " " + a, b, c, FirstCodeBox},
      {"blank after a code", a, b, c + " ", ThirdCodeBox},
      {"empty boxes", "", "", "", FirstCodeBox},
  };
  for (const Case& k : cases) {
    // A new game for each case, since once the codes match the way in stays offered.
    Game g;
    g.form.SetText(FirstCodeBox, k.first);
    g.form.SetText(SecondCodeBox, k.second);
    g.form.SetText(ThirdCodeBox, k.third);
    g.form.Button31Click();
    const bool opens = !k.wrong;
    EXPECT_EQ(g.form.Visible(EnterButton), opens) << k.name;
    EXPECT_EQ(g.sound.Take(), opens ? std::vector<std::string>{} : std::vector<std::string>{"Play MediaPlayer2"})
        << k.name;
    EXPECT_EQ(g.form.WrongCodeBox(), k.wrong) << k.name;
    EXPECT_EQ(g.form.Text(FirstCodeBox), k.first) << k.name << ": the boxes keep what was typed";
  }
}

TEST(AccessLock, TheWayInStaysOfferedAndOpensForGood) {
  Game g;
  g.form.SetText(FirstCodeBox, AccessCodes[0]);
  g.form.SetText(SecondCodeBox, AccessCodes[1]);
  g.form.SetText(ThirdCodeBox, AccessCodes[2]);
  g.form.Button31Click();
  // A wrong code typed after the right ones no longer hides the way in.
  g.form.SetText(FirstCodeBox, "999");
  g.form.Button31Click();
  EXPECT_TRUE(g.form.Visible(EnterButton));
  // Drops the sounds played so far, so the checks below see only their own.
  g.sound.Take();

  // Moving over Panel12 plays MediaPlayer1; clicking Button33 then plays MediaPlayer4 and takes
  // the lock screen away.
  g.form.Panel12MouseMove();
  EXPECT_EQ(g.sound.Take(), std::vector<std::string>{"Play MediaPlayer1"});
  g.form.Button33Click();
  EXPECT_EQ(g.sound.Take(), std::vector<std::string>{"Play MediaPlayer4"});
  EXPECT_FALSE(g.form.Visible(LockScreen));
}

}  // namespace
}  // namespace kvartulin
