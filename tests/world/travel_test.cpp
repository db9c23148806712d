// Travel: sounds on each trip, the guard's four stages, the teacher's pose, and the
// cloakroom's way-out question.

#include <gtest/gtest.h>

#include "support/game.h"
#include "support/game_texts.h"
#include "core/roles.h"

namespace kvartulin {
namespace {

using enum Id;
using namespace game_texts;

TEST(Travel, ShowsOnePanelAndSwitchesTheAmbience) {
  Game g;
  g.Play();
  g.form.Button3Click();
  // Exactly two channels start and five stop, in this order, so any extra play or stop fails the
  // comparison.
  EXPECT_EQ(g.sound.Take(), (std::vector<std::string>{"Play MediaPlayer7", "Play MediaPlayer3", "Stop MediaPlayer5",
                                                      "Stop MediaPlayer6", "Stop MediaPlayer8", "Stop MediaPlayer9",
                                                      "Stop MediaPlayer10"}));
  // Every location's panel is checked, so a second panel left showing also fails.
  for (const LocationSpec& l : kLocations) EXPECT_EQ(g.form.Visible(l.panel), l.location == Location::SecretaryRoom);
  EXPECT_TRUE(g.form.At(Location::SecretaryRoom));
}

TEST(Travel, TheGuardGoesThroughHisFourStages) {
  Game g;
  g.Play();
  g.form.Button2Click();
  g.form.Button12Click();
  g.form.Button10Click();  // the lie
  EXPECT_EQ(g.form.flags.GuardAway, 1);
  EXPECT_FALSE(g.form.Visible(GuardAtTheDoor));

  // Upstairs he catches the player, every visit, until the player has been to the exit.
  for (int visit = 0; visit < 2; ++visit) {
    // The spoken line is blanked first, so the second visit proves the threat is said again rather
    // than left over from the first.
    g.form.SayLine("");
    g.form.Button1Click();
    EXPECT_TRUE(g.form.Visible(GuardUpstairs));
    EXPECT_EQ(g.Said(), kGuardThreat);
    EXPECT_EQ(g.form.flags.GuardWarned, 1);
  }

  // Going back to the door brings the guard back and clears GuardAway, so the next trip upstairs
  // meets nobody.
  g.form.Button2Click();  // back at the door
  EXPECT_TRUE(g.form.Visible(GuardAtTheDoor));
  EXPECT_EQ(g.form.flags.GuardAway, 0);
  g.form.Button1Click();
  EXPECT_FALSE(g.form.Visible(GuardUpstairs));
}

// Without the lie GuardAway stays 0, so going upstairs neither shows the guard, nor sets
// GuardWarned, nor says anything.
TEST(Travel, GoingUpstairsBeforeTheLieChangesNothing) {
  Game g;
  g.Play();
  g.form.Button1Click();
  EXPECT_FALSE(g.form.Visible(GuardUpstairs));
  EXPECT_EQ(g.form.flags.GuardWarned, 0);
  EXPECT_EQ(g.Said(), "");
}

TEST(Travel, TheTeachersPoseFollowsThePhoneCallOnEntry) {
  Game g;
  g.Play();
  g.form.Button1Click();
  EXPECT_TRUE(g.form.Visible(TeacherFacingTheRoom));
  EXPECT_FALSE(g.form.Visible(TeacherOnThePhone));
  // The flag is set directly, and the pose is chosen only on entry, so the room is entered again
  // to see it change.
  g.form.flags.TeacherOnPhone = 1;
  g.form.Button1Click();
  EXPECT_FALSE(g.form.Visible(TeacherFacingTheRoom));
  EXPECT_TRUE(g.form.Visible(TeacherOnThePhone));
}

// Each case changes one flag of the ready set, and only the untouched set offers AskTheWayOut;
// setting AskedWayOut or GuardAway to 1 withholds it just as a missing condition does.
TEST(Travel, TheWayOutQuestionNeedsEveryConditionOnEntry) {
  const auto ready = [] {
    ProgressFlags f;
    f.GuardWarned = f.TeasedAttendant = f.AskedSecretary = f.AskedSmoker = f.AskedCleaner = 1;
    return f;
  };
  struct Case {
    const char* name;
    void (*change)(ProgressFlags&);
    bool offered;
  };
  const Case cases[] = {
      {"all set", [](ProgressFlags&) {}, true},
      {"guard never warned", [](ProgressFlags& f) { f.GuardWarned = 0; }, false},
      {"attendant not teased", [](ProgressFlags& f) { f.TeasedAttendant = 0; }, false},
      {"secretary not asked", [](ProgressFlags& f) { f.AskedSecretary = 0; }, false},
      {"smoker not asked", [](ProgressFlags& f) { f.AskedSmoker = 0; }, false},
      {"cleaner not asked", [](ProgressFlags& f) { f.AskedCleaner = 0; }, false},
      {"already asked", [](ProgressFlags& f) { f.AskedWayOut = 1; }, false},
      {"guard still away", [](ProgressFlags& f) { f.GuardAway = 1; }, false},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh game, so no earlier case's flags or pictures carry over.
    Game g;
    g.Play();
    g.form.flags = ready();
    c.change(g.form.flags);
    g.form.Button6Click();
    EXPECT_EQ(g.form.Visible(AskTheWayOut), c.offered) << c.name;
  }
}

}  // namespace
}  // namespace kvartulin
