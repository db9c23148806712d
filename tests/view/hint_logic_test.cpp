// When hints show and hide, on a clock the test turns by hand.

#include <gtest/gtest.h>

#include "view/hint_logic.h"

namespace kvartulin {
namespace {

TEST(HintLogic, ShowsAfterRestingAndHidesAfterItsTime) {
  HintLogic hints;
  hints.PointerAt(Id::Image15, 0);
  EXPECT_FALSE(hints.Advance(499));
  hints.PointerAt(Id::Image15, 400);  // still moving: the wait starts again
  EXPECT_FALSE(hints.Advance(899));
  EXPECT_TRUE(hints.Advance(900));
  EXPECT_EQ(hints.Shown(), Id::Image15);
  EXPECT_FALSE(hints.Advance(900 + 2499));
  EXPECT_TRUE(hints.Advance(900 + 2500));
  EXPECT_EQ(hints.Shown(), std::nullopt);
  // Not again while the pointer stays on the same picture.
  hints.PointerAt(Id::Image15, 5000);
  EXPECT_FALSE(hints.Advance(10000));
  EXPECT_EQ(hints.NextDeadline(), std::nullopt);
}

TEST(HintLogic, APressHidesAtOnceAndForTheStay) {
  HintLogic hints;
  hints.PointerAt(Id::Image15, 0);
  hints.Advance(500);
  hints.Pressed();
  EXPECT_EQ(hints.Shown(), std::nullopt);
  hints.PointerAt(Id::Image15, 600);
  EXPECT_FALSE(hints.Advance(2000));
  // Leaving and coming back earns a new hint.
  hints.PointerAt(std::nullopt, 2100);
  hints.PointerAt(Id::Image15, 2200);
  EXPECT_TRUE(hints.Advance(2700));
}

TEST(HintLogic, MovingStraightToAnotherPictureShowsItsHintAtOnce) {
  HintLogic hints;
  hints.PointerAt(Id::Image15, 0);
  hints.Advance(500);
  hints.PointerAt(Id::Image12, 700);
  EXPECT_EQ(hints.Shown(), Id::Image12);
  // While no hint is up, a new picture waits its 500 ms.
  hints.PointerAt(std::nullopt, 800);
  hints.PointerAt(Id::Image15, 900);
  EXPECT_EQ(hints.Shown(), std::nullopt);
}

}  // namespace
}  // namespace kvartulin
