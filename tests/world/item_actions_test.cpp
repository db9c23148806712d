// Combining and applying items by typed slot numbers: every rule, its refusals, and the
// repeats that the story allows.

#include <gtest/gtest.h>

#include <set>

#include "support/game.h"
#include "support/game_texts.h"
#include "core/roles.h"

namespace kvartulin {
namespace {

using enum Id;
using namespace game_texts;

// One row of the Apply table. The test plays, travels to `at` unless it is empty, shows each held
// picture, types `slot` and presses Apply. It then checks the reply, the listed visibilities, an
// emptied box and a single sound.
struct ApplyCase {
  const char* name;
  std::string_view slot;
  std::optional<Location> at;  // none: before any trip
  std::set<Id> held;           // inventory pictures shown before the press
  std::string_view reply;
  std::set<Id> shown;   // shown afterwards
  std::set<Id> hidden;  // hidden afterwards
};

// Clicks the location's own button through Dispatch, as a player would.
void Travel(TForm1& form, Location l) { Dispatch(form, SpecOf(l).button, Event::Click); }

// The malformed slots " 4", "4 " and "04" each leave the guard at the door, so only the bare digit
// is accepted.
TEST(Apply, EveryRuleAndItsRefusals) {
  // clang-format off
  const ApplyCase cases[] = {
      {"paper to the secretary", "1", Location::SecretaryRoom, {PaperHeld}, kPaperAccepted, {AskForTheForm, PaperHeld}, {}},
      {"diskette to the secretary", "4", Location::SecretaryRoom, {DisketteHeld}, kTonerRunOut, {TonerOnTheDesk}, {DisketteHeld}},
      {"toner to the secretary", "4", Location::SecretaryRoom, {TonerHeld}, kCertificateGiven, {CertificateHeld}, {TonerHeld}},
      {"diskette taken before the toner", "4", Location::SecretaryRoom, {DisketteHeld, TonerHeld}, kTonerRunOut, {TonerOnTheDesk, TonerHeld}, {DisketteHeld}},
      {"certificate to the guard", "4", Location::SchoolExit, {CertificateHeld}, kGuardLetsOut, {WalkOut}, {GuardAtTheDoor}},
      {"cigarette to the attendant", "8", Location::Wardrobe, {LitCigaretteHeld}, kNoteGiven, {PasswordNoteHeld}, {LitCigaretteHeld}},
      {"key to the cleaner", "4", Location::Staircase, {KeyHeld}, kCleanerRunsOff, {LookBehindTheDoor}, {Cleaner}},
      {"rag to the teacher", "5", Location::Informatics, {RagHeld}, kGlassesWiped, {}, {}},
      {"paper elsewhere", "1", Location::Informatics, {PaperHeld}, kNoUse, {}, {AskForTheForm}},
      {"certificate to the secretary", "4", Location::SecretaryRoom, {CertificateHeld}, kNoUse, {}, {}},
      {"before any trip", "4", std::nullopt, {CertificateHeld}, kNoUse, {}, {WalkOut}},
      {"not held", "5", Location::Informatics, {}, kNoUse, {}, {}},
      {"blank before the digit", " 4", Location::SchoolExit, {CertificateHeld}, kNoUse, {GuardAtTheDoor}, {WalkOut}},
      {"blank after the digit", "4 ", Location::SchoolExit, {CertificateHeld}, kNoUse, {GuardAtTheDoor}, {WalkOut}},
      {"leading zero", "04", Location::SchoolExit, {CertificateHeld}, kNoUse, {GuardAtTheDoor}, {WalkOut}},
      {"empty box", "", Location::SchoolExit, {CertificateHeld}, kNoUse, {}, {}},
      {"a letter", "a", Location::SchoolExit, {CertificateHeld}, kNoUse, {}, {}},
  };
  // clang-format on
  for (const ApplyCase& c : cases) {
    // Each row gets a fresh Game, so no row sees another row's flags or shown pictures.
    Game g;
    g.Play();
    if (c.at) Travel(g.form, *c.at);
    for (Id item : c.held) g.form.Show(item);
    // Called here and again after the press, so the second call is compared with the sounds of the
    // press alone.
    g.sound.Take();
    g.Apply(c.slot);
    EXPECT_EQ(g.Said(), c.reply) << c.name;
    for (Id id : c.shown) EXPECT_TRUE(g.form.Visible(id)) << c.name << ": " << Spec(id).name;
    for (Id id : c.hidden) EXPECT_FALSE(g.form.Visible(id)) << c.name << ": " << Spec(id).name;
    // Every row, refusals included, expects the box to be emptied.
    EXPECT_EQ(g.form.Text(ApplyBox), "") << c.name;
    // Every row expects exactly one play on MediaPlayer3, refusals included.
    EXPECT_EQ(g.sound.Take(), std::vector<std::string>{"Play MediaPlayer3"}) << c.name;
  }
}

TEST(Apply, TheRagSetsTheFlagAndRulesReadNoOtherFlag) {
  Game g;
  g.Play();
  g.form.Button1Click();
  g.form.Show(RagHeld);
  g.Apply("5");
  EXPECT_EQ(g.form.flags.GlassesWiped, 1);
  // The key sends off a cleaner who is already gone, with the same line.
  g.form.Button4Click();
  g.form.Show(KeyHeld);
  g.Apply("4");
  // Only the reply to this second apply is checked; it is the cleaner's line again, and
  // LookBehindTheDoor stays shown.
  g.form.Button20Click();
  g.Apply("4");
  EXPECT_EQ(g.Said(), kCleanerRunsOff);
  EXPECT_TRUE(g.form.Visible(LookBehindTheDoor));
  // The rag applied earlier is still held, so applying it did not use it up.
  EXPECT_TRUE(g.form.Visible(RagHeld));
}

TEST(Combine, ThePhoneCallTurnsTheTeacherAndAllowsThePaper) {
  Game g;
  g.Play();
  g.form.Button1Click();
  g.form.Show(PhoneScrapHeld);
  g.Combine("2", "3");
  EXPECT_EQ(g.Said(), kPhoneCall);
  EXPECT_EQ(g.form.flags.TeacherOnPhone, 1);
  EXPECT_EQ(g.form.flags.PaperAllowed, 1);
  EXPECT_FALSE(g.form.Visible(TeacherFacingTheRoom));
  EXPECT_TRUE(g.form.Visible(TeacherOnThePhone));
  EXPECT_EQ(g.form.Text(CombineFirstBox), "");
  EXPECT_EQ(g.form.Text(CombineSecondBox), "");

  // Now the paper can be taken; she stays turned away until the next visit.
  g.form.Image11Click();
  // Taking the paper clears TeacherOnPhone but leaves TeacherOnThePhone shown; the teacher faces
  // the room again only after Button1 is clicked once more.
  EXPECT_TRUE(g.form.Visible(PaperHeld));
  EXPECT_FALSE(g.form.Visible(PaperOnTheDesk));
  EXPECT_EQ(g.form.flags.TeacherOnPhone, 0);
  EXPECT_TRUE(g.form.Visible(TeacherOnThePhone));
  g.form.Button1Click();
  EXPECT_TRUE(g.form.Visible(TeacherFacingTheRoom));
}

TEST(Combine, RefusalsAndTheCigarette) {
  struct Case {
    const char* name;
    std::string_view first, second;
    std::set<Id> held;
    // true makes the row click Button1, false makes it click Button5, before the items are shown.
    bool inClassroom;
    std::string_view reply;
  };
  const Case cases[] = {
      {"numbers swapped", "3", "2", {PhoneScrapHeld}, true, kNoUse},
      {"call from elsewhere", "2", "3", {PhoneScrapHeld}, false, kNoUse},
      {"no scrap", "2", "3", {}, true, kNoUse},
      {"cigarette anywhere", "6", "7", {PackHeld, LighterHeld}, false, kCigaretteLit},
      {"no lighter", "6", "7", {PackHeld}, false, kNoUse},
      {"blank after", "6", "7 ", {PackHeld, LighterHeld}, false, kNoUse},
  };
  for (const Case& c : cases) {
    Game g;
    g.Play();
    c.inClassroom ? g.form.Button1Click() : g.form.Button5Click();
    for (Id item : c.held) g.form.Show(item);
    g.Combine(c.first, c.second);
    EXPECT_EQ(g.Said(), c.reply) << c.name;
    // Only the cigarette row expects a reply other than kNoUse, so the lit cigarette must be shown
    // in that row alone.
    EXPECT_EQ(g.form.Visible(LitCigaretteHeld), c.reply != kNoUse) << c.name;
    // No row sets PaperAllowed: swapped numbers, a call from elsewhere and the cigarette all leave
    // it at 0.
    EXPECT_EQ(g.form.flags.PaperAllowed, 0) << c.name;
  }
}

}  // namespace
}  // namespace kvartulin
