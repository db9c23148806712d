// Combining and applying items by typed slot numbers: every rule, its refusals, and the
// repeats that the story allows.

#include <gtest/gtest.h>

#include <set>

#include "support/game.h"
#include "support/game_texts.h"

namespace kvartulin {
namespace {

using enum Id;
using namespace game_texts;

struct ApplyCase {
  const char* name;
  std::string_view slot;
  std::optional<Location> at;  // none: before any trip
  std::set<Id> held;           // inventory pictures shown before the press
  std::string_view reply;
  std::set<Id> shown;          // shown afterwards
  std::set<Id> hidden;         // hidden afterwards
};

void Travel(TForm1& form, Location l) { Dispatch(form, SpecOf(l).button, Event::Click); }

TEST(Apply, EveryRuleAndItsRefusals) {
  const ApplyCase cases[] = {
      {"paper to the secretary", "1", Location::SecretaryRoom, {Image12}, kPaperAccepted, {Button18, Image12}, {}},
      {"diskette to the secretary", "4", Location::SecretaryRoom, {Image24}, kTonerRunOut, {Image26}, {Image24}},
      {"toner to the secretary", "4", Location::SecretaryRoom, {Image27}, kCertificateGiven, {Image28}, {Image27}},
      {"diskette taken before the toner", "4", Location::SecretaryRoom, {Image24, Image27}, kTonerRunOut, {Image26, Image27}, {Image24}},
      {"certificate to the guard", "4", Location::SchoolExit, {Image28}, kGuardLetsOut, {Button27}, {Image4}},
      {"cigarette to the attendant", "8", Location::Wardrobe, {Image23}, kNoteGiven, {Image25}, {Image23}},
      {"key to the cleaner", "4", Location::Staircase, {Image18}, kCleanerRunsOff, {Button20}, {Image9}},
      {"rag to the teacher", "5", Location::Informatics, {Image19}, kGlassesWiped, {}, {}},
      {"paper elsewhere", "1", Location::Informatics, {Image12}, kNoUse, {}, {Button18}},
      {"certificate to the secretary", "4", Location::SecretaryRoom, {Image28}, kNoUse, {}, {}},
      {"before any trip", "4", std::nullopt, {Image28}, kNoUse, {}, {Button27}},
      {"not held", "5", Location::Informatics, {}, kNoUse, {}, {}},
      {"blank before the digit", " 4", Location::SchoolExit, {Image28}, kNoUse, {Image4}, {Button27}},
      {"blank after the digit", "4 ", Location::SchoolExit, {Image28}, kNoUse, {Image4}, {Button27}},
      {"leading zero", "04", Location::SchoolExit, {Image28}, kNoUse, {Image4}, {Button27}},
      {"empty box", "", Location::SchoolExit, {Image28}, kNoUse, {}, {}},
      {"a letter", "a", Location::SchoolExit, {Image28}, kNoUse, {}, {}},
  };
  for (const ApplyCase& c : cases) {
    Game g;
    g.Play();
    if (c.at) Travel(g.form, *c.at);
    for (Id item : c.held) g.form.Show(item);
    g.sound.Take();
    g.Apply(c.slot);
    EXPECT_EQ(g.Said(), c.reply) << c.name;
    for (Id id : c.shown) EXPECT_TRUE(g.form.Visible(id)) << c.name << ": " << Spec(id).name;
    for (Id id : c.hidden) EXPECT_FALSE(g.form.Visible(id)) << c.name << ": " << Spec(id).name;
    EXPECT_EQ(g.form.Text(Edit3), "") << c.name;
    EXPECT_EQ(g.sound.Take(), std::vector<std::string>{"Play MediaPlayer3"}) << c.name;
  }
}

TEST(Apply, TheRagSetsTheFlagAndRulesReadNoOtherFlag) {
  Game g;
  g.Play();
  g.form.Button1Click();
  g.form.Show(Image19);
  g.Apply("5");
  EXPECT_EQ(g.form.flags.GlassesWiped, 1);
  // The key sends off a cleaner who is already gone, with the same line.
  g.form.Button4Click();
  g.form.Show(Image18);
  g.Apply("4");
  g.form.Button20Click();
  g.Apply("4");
  EXPECT_EQ(g.Said(), kCleanerRunsOff);
  EXPECT_TRUE(g.form.Visible(Button20));
  EXPECT_TRUE(g.form.Visible(Image19));
}

TEST(Combine, ThePhoneCallTurnsTheTeacherAndAllowsThePaper) {
  Game g;
  g.Play();
  g.form.Button1Click();
  g.form.Show(Image14);
  g.Combine("2", "3");
  EXPECT_EQ(g.Said(), kPhoneCall);
  EXPECT_EQ(g.form.flags.TeacherOnPhone, 1);
  EXPECT_EQ(g.form.flags.PaperAllowed, 1);
  EXPECT_FALSE(g.form.Visible(Image2));
  EXPECT_TRUE(g.form.Visible(Image16));
  EXPECT_EQ(g.form.Text(Edit1), "");
  EXPECT_EQ(g.form.Text(Edit2), "");

  // Now the paper can be taken; she stays turned away until the next visit.
  g.form.Image11Click();
  EXPECT_TRUE(g.form.Visible(Image12));
  EXPECT_FALSE(g.form.Visible(Image11));
  EXPECT_EQ(g.form.flags.TeacherOnPhone, 0);
  EXPECT_TRUE(g.form.Visible(Image16));
  g.form.Button1Click();
  EXPECT_TRUE(g.form.Visible(Image2));
}

TEST(Combine, RefusalsAndTheCigarette) {
  struct Case {
    const char* name;
    std::string_view first, second;
    std::set<Id> held;
    bool inClassroom;
    std::string_view reply;
  };
  const Case cases[] = {
      {"numbers swapped", "3", "2", {Image14}, true, kNoUse},
      {"call from elsewhere", "2", "3", {Image14}, false, kNoUse},
      {"no scrap", "2", "3", {}, true, kNoUse},
      {"cigarette anywhere", "6", "7", {Image20, Image22}, false, kCigaretteLit},
      {"no lighter", "6", "7", {Image20}, false, kNoUse},
      {"blank after", "6", "7 ", {Image20, Image22}, false, kNoUse},
  };
  for (const Case& c : cases) {
    Game g;
    g.Play();
    c.inClassroom ? g.form.Button1Click() : g.form.Button5Click();
    for (Id item : c.held) g.form.Show(item);
    g.Combine(c.first, c.second);
    EXPECT_EQ(g.Said(), c.reply) << c.name;
    EXPECT_EQ(g.form.Visible(Image23), c.reply != kNoUse) << c.name;
    EXPECT_EQ(g.form.flags.PaperAllowed, 0) << c.name;
  }
}

}  // namespace
}  // namespace kvartulin
