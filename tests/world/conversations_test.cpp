// Conversation buttons: the reply, what each offers next, and which flags they set.

#include <gtest/gtest.h>

#include <set>

#include "support/game.h"
#include "support/game_texts.h"
#include "core/roles.h"

namespace kvartulin {
namespace {

using enum Id;
using namespace game_texts;

// Each row describes one conversation button: the handler to call, the button it belongs to, the
// expected reply, the controls it must leave shown and hidden, and the one progress flag it sets.
struct Case {
  void (TForm1::*press)();
  Id button;
  std::string_view reply;
  std::set<Id> shown;
  std::set<Id> hidden;
  std::uint8_t ProgressFlags::*flag;  // set to 1, or nullptr
};

TEST(Conversations, EachButtonAnswersAndOffersTheNext) {
  // clang-format off
  const Case cases[] = {
      {&TForm1::Button9Click, AskToPlay, kMayIPlay, {}, {AskToPlay}, nullptr},
      {&TForm1::Button12Click, AskToBeLetOut, kNoNoteNoExit, {LieToTheGuard}, {AskToBeLetOut}, nullptr},
      {&TForm1::Button10Click, LieToTheGuard, kGuardRunsUp, {RushTheDoor}, {LieToTheGuard, GuardAtTheDoor}, &ProgressFlags::GuardAway},
      {&TForm1::Button11Click, RushTheDoor, kDoorLocked, {}, {RushTheDoor}, nullptr},
      {&TForm1::Button13Click, AskForANote, kSecretaryBusy, {}, {AskForANote}, &ProgressFlags::AskedSecretary},
      {&TForm1::Button22Click, AskForANoteAgain, kBringPaper, {}, {AskForANoteAgain}, nullptr},
      {&TForm1::Button14Click, AskToWashTheStairs, kCleanerRefuses, {}, {AskToWashTheStairs}, &ProgressFlags::AskedCleaner},
      {&TForm1::Button19Click, SayTheCloakroomIsOpen, kCleanerDisbelieves, {}, {SayTheCloakroomIsOpen}, nullptr},
      {&TForm1::Button20Click, LookBehindTheDoor, kRagFound, {RagHeld}, {LookBehindTheDoor}, nullptr},
      {&TForm1::Button15Click, AskTheSmokerHowHeFeels, kSmokerFeelsBad, {}, {AskTheSmokerHowHeFeels}, &ProgressFlags::AskedSmoker},
      {&TForm1::Button26Click, AskForACigarette, kPackGiven, {PackHeld}, {AskForACigarette}, nullptr},
      {&TForm1::Button16Click, CallTheAttendantALamer, kAttendantAngry, {}, {CallTheAttendantALamer}, &ProgressFlags::TeasedAttendant},
      {&TForm1::Button17Click, AskTheWayOut, kAskSecretaryAgain, {SayTheCloakroomIsOpen, AskForANoteAgain}, {AskTheWayOut}, &ProgressFlags::AskedWayOut},
      {&TForm1::Button25Click, AskForThePassword, kWantsASwap, {AskForACigarette}, {AskForThePassword}, nullptr},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Each row gets a fresh game, so no row's flags or shown controls leak into the next.
    Game g;
    g.Play();
    // The button is shown directly, so each handler is tested apart from whatever normally reveals
    // it.
    g.form.Show(c.button);
    (g.form.*c.press)();
    const std::string_view name = Spec(c.button).name;
    EXPECT_EQ(g.Said(), c.reply) << name;
    for (Id id : c.shown) EXPECT_TRUE(g.form.Visible(id)) << name << " shows " << Spec(id).name;
    for (Id id : c.hidden) EXPECT_FALSE(g.form.Visible(id)) << name << " hides " << Spec(id).name;
    // The whole flag set is compared, so any flag other than the row's one, such as a second flag
    // set by Button10Click beside GuardAway, fails the row.
    ProgressFlags expected;
    if (c.flag) expected.*c.flag = 1;
    EXPECT_EQ(g.form.flags, expected) << name;
    // Take drains the sounds played, so an empty result means the handler played none.
    EXPECT_TRUE(g.sound.Take().empty()) << name << " makes no sound";
  }
}

TEST(Conversations, TheFormQuestionWaitsForWipedGlasses) {
  Game g;
  g.Play();
  g.form.Show(AskForTheForm);
  // Two presses in a row give the same refusal and leave the question offered, so asking again
  // does not get around the glasses.
  for (int i = 0; i < 2; ++i) {
    g.form.Button18Click();
    EXPECT_EQ(g.Said(), kCannotHear);
    EXPECT_TRUE(g.form.Visible(AskForTheForm));
    EXPECT_FALSE(g.form.Visible(OpenThePasswordPrompt));
  }
  // Only once the flag is set does the question give way to the password prompt and the password
  // question.
  g.form.flags.GlassesWiped = 1;
  g.form.Button18Click();
  EXPECT_EQ(g.Said(), kForgotPassword);
  EXPECT_FALSE(g.form.Visible(AskForTheForm));
  EXPECT_TRUE(g.form.Visible(OpenThePasswordPrompt));
  EXPECT_TRUE(g.form.Visible(AskForThePassword));
}

}  // namespace
}  // namespace kvartulin
