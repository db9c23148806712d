// Conversation buttons: the reply, what each offers next, and which flags they set.

#include <gtest/gtest.h>

#include <set>

#include "support/game.h"
#include "support/game_texts.h"

namespace kvartulin {
namespace {

using enum Id;
using namespace game_texts;

struct Case {
  void (TForm1::*press)();
  Id button;
  std::string_view reply;
  std::set<Id> shown;
  std::set<Id> hidden;
  std::uint8_t ProgressFlags::*flag;  // set to 1, or nullptr
};

TEST(Conversations, EachButtonAnswersAndOffersTheNext) {
  const Case cases[] = {
      {&TForm1::Button9Click, Button9, kMayIPlay, {}, {Button9}, nullptr},
      {&TForm1::Button12Click, Button12, kNoNoteNoExit, {Button10}, {Button12}, nullptr},
      {&TForm1::Button10Click, Button10, kGuardRunsUp, {Button11}, {Button10, Image4}, &ProgressFlags::GuardAway},
      {&TForm1::Button11Click, Button11, kDoorLocked, {}, {Button11}, nullptr},
      {&TForm1::Button13Click, Button13, kSecretaryBusy, {}, {Button13}, &ProgressFlags::AskedSecretary},
      {&TForm1::Button22Click, Button22, kBringPaper, {}, {Button22}, nullptr},
      {&TForm1::Button14Click, Button14, kCleanerRefuses, {}, {Button14}, &ProgressFlags::AskedCleaner},
      {&TForm1::Button19Click, Button19, kCleanerDisbelieves, {}, {Button19}, nullptr},
      {&TForm1::Button20Click, Button20, kRagFound, {Image19}, {Button20}, nullptr},
      {&TForm1::Button15Click, Button15, kSmokerFeelsBad, {}, {Button15}, &ProgressFlags::AskedSmoker},
      {&TForm1::Button26Click, Button26, kPackGiven, {Image20}, {Button26}, nullptr},
      {&TForm1::Button16Click, Button16, kAttendantAngry, {}, {Button16}, &ProgressFlags::TeasedAttendant},
      {&TForm1::Button17Click, Button17, kAskSecretaryAgain, {Button19, Button22}, {Button17}, &ProgressFlags::AskedWayOut},
      {&TForm1::Button25Click, Button25, kWantsASwap, {Button26}, {Button25}, nullptr},
  };
  for (const Case& c : cases) {
    Game g;
    g.Play();
    g.form.Show(c.button);
    (g.form.*c.press)();
    const std::string_view name = Spec(c.button).name;
    EXPECT_EQ(g.Said(), c.reply) << name;
    for (Id id : c.shown) EXPECT_TRUE(g.form.Visible(id)) << name << " shows " << Spec(id).name;
    for (Id id : c.hidden) EXPECT_FALSE(g.form.Visible(id)) << name << " hides " << Spec(id).name;
    ProgressFlags expected;
    if (c.flag) expected.*c.flag = 1;
    EXPECT_EQ(g.form.flags, expected) << name;
    EXPECT_TRUE(g.sound.Take().empty()) << name << " makes no sound";
  }
}

TEST(Conversations, TheFormQuestionWaitsForWipedGlasses) {
  Game g;
  g.Play();
  g.form.Show(Button18);
  for (int i = 0; i < 2; ++i) {
    g.form.Button18Click();
    EXPECT_EQ(g.Said(), kCannotHear);
    EXPECT_TRUE(g.form.Visible(Button18));
    EXPECT_FALSE(g.form.Visible(Button23));
  }
  g.form.flags.GlassesWiped = 1;
  g.form.Button18Click();
  EXPECT_EQ(g.Said(), kForgotPassword);
  EXPECT_FALSE(g.form.Visible(Button18));
  EXPECT_TRUE(g.form.Visible(Button23));
  EXPECT_TRUE(g.form.Visible(Button25));
}

}  // namespace
}  // namespace kvartulin
