// What every "play" on the title screen clears of the story's progress, and what it keeps.

#include <gtest/gtest.h>

#include "support/game.h"
#include "core/roles.h"

namespace kvartulin {
namespace {

using enum Id;

// All ten flags are raised by hand, and ResetProgress must clear eight of them, keeping GuardAway
// and GuardWarned, while leaving the pictures, the spoken line and the password box as they were.
TEST(ResetProgress, ClearsEightFlagsAndNothingElse) {
  Game g;
  g.Play();
  g.form.Button2Click();
  g.form.Button12Click();
  g.form.SetText(PasswordBox, "123");
  ProgressFlags all;
  for (auto flag : {&ProgressFlags::GuardAway, &ProgressFlags::GuardWarned, &ProgressFlags::AskedSecretary,
                    &ProgressFlags::TeasedAttendant, &ProgressFlags::AskedSmoker, &ProgressFlags::AskedCleaner,
                    &ProgressFlags::AskedWayOut, &ProgressFlags::PaperAllowed, &ProgressFlags::TeacherOnPhone,
                    &ProgressFlags::GlassesWiped})
    all.*flag = 1;
  g.form.flags = all;
  // Snapshots are taken before the reset, so the comparisons below catch any change it makes
  // besides the flags.
  const auto visible = g.form.VisibleFlags();
  const std::string said = g.Said();

  g.form.ResetProgress();
  ProgressFlags guardOnly;
  guardOnly.GuardAway = guardOnly.GuardWarned = 1;
  EXPECT_EQ(g.form.flags, guardOnly);
  EXPECT_EQ(g.form.VisibleFlags(), visible);
  EXPECT_EQ(g.Said(), said);
  EXPECT_EQ(g.form.Text(PasswordBox), "123");
}

}  // namespace
}  // namespace kvartulin
