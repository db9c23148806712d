// Which pictures the build finishes against the scene they stand on: only one shown by a
// single control over a scene; one that moves between places or sits in the inventory must
// look right on any ground.

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace kvartulin
