// Which pictures the build finishes against the scene they stand on: only one shown by a
// single control over a scene; one that moves between places or sits in the inventory must
// look right on any ground. And which other pictures lie beneath such a one at times.

#include <gtest/gtest.h>

#include <array>

#include "tools/pictures/backdrop.h"

namespace kvartulin {
namespace {

TEST(Backdrop, OnlyAPictureShownInOnePlaceOverASceneHasOne) {
  const struct {
    Pic pic;
    std::optional<Pic> scene;
    int left, top;
  } cases[] = {
      {Pic::Teacher, Pic::Classroom, 200, 72},
      {Pic::TeacherOnPhone, Pic::Classroom, 328, 88},
      {Pic::Cleaner, Pic::Staircase, 272, 104},
      {Pic::Guard, {}, 0, 0},        // upstairs and at the door
      {Pic::Toner, {}, 0, 0},        // in the classroom and in a slot
      {Pic::MobilePhone, {}, 0, 0},  // in a slot only
      {Pic::Classroom, {}, 0, 0},    // a scene itself
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.pic));
    const std::optional<Backdrop> backdrop = BackdropOf(c.pic);
    ASSERT_EQ(backdrop.has_value(), c.scene.has_value());
    if (!backdrop) continue;
    EXPECT_EQ(backdrop->background, *c.scene);
    EXPECT_EQ(backdrop->left, c.left);
    EXPECT_EQ(backdrop->top, c.top);
  }
}

TEST(Backdrop, AFigureThatStandsBehindAtTimesIsKnownWhereItShows) {
  // The guard upstairs, 16 px right of and 56 px below the teacher on the phone, shown as
  // much as his control holds of him: 86 of 89 columns, 257 of his 258 rows.
  const std::optional<Backdrop> onPhone = BackdropOf(Pic::TeacherOnPhone);
  ASSERT_TRUE(onPhone);
  ASSERT_EQ(onPhone->behind.size(), 1u);
  const Behind& guard = onPhone->behind[0];
  EXPECT_EQ(guard.pic, Pic::Guard);
  EXPECT_EQ((std::array{guard.left, guard.top, guard.width, guard.height}), (std::array{16, 56, 86, 257}));
  // The teacher facing the room stands clear of him, the cleaner alone.
  for (Pic alone : {Pic::Teacher, Pic::Cleaner})
    EXPECT_TRUE(BackdropOf(alone)->behind.empty()) << static_cast<int>(alone);
}

}  // namespace
}  // namespace kvartulin
