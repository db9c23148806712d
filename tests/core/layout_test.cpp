// The layout table's own consistency: what a typo in a row would break.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/layout.h"

namespace kvartulin {
namespace {

TEST(Layout, NamesAreUniqueAndRowsFollowTheirContainers) {
  std::set<std::string_view> names;
  for (std::size_t i = 0; i < kControlCount; ++i) {
    const ControlSpec& c = kLayout[i];
    EXPECT_EQ(Index(c.id), i) << c.name;
    EXPECT_TRUE(names.insert(c.name).second) << "twice: " << c.name;
    if (c.id != Id::Form1) {
      EXPECT_LT(Index(c.container), i) << c.name << " comes before its container";
    }
  }
}

TEST(Layout, EveryControlLiesInsideItsContainer) {
  // The title screen is larger than the window, which clips it, its background picture
  // reaches above it, and the location buttons' box reaches one pixel below the window's
  // bottom edge; nothing else may stick out.
  const std::set<Id> clipped{Id::Panel9, Id::Image29, Id::GroupBox1};
  for (const ControlSpec& c : kLayout) {
    if (c.id == Id::Form1 || c.kind == Kind::SoundChannel || c.kind == Kind::MenuBar || c.kind == Kind::MenuItem ||
        clipped.contains(c.id))
      continue;
    const Rect& outer = Spec(c.container).rect;
    EXPECT_GE(c.rect.left, 0) << c.name;
    EXPECT_GE(c.rect.top, 0) << c.name;
    EXPECT_LE(c.rect.left + c.rect.width, outer.width) << c.name;
    EXPECT_LE(c.rect.top + c.rect.height, outer.height) << c.name;
  }
}

TEST(Layout, PicturesAreTheTwentyNineWithFiveShared) {
  std::map<Pic, int> shownBy;
  std::set<std::string_view> hotspots;
  for (const ControlSpec& c : kLayout) {
    if (c.kind != Kind::Picture) {
      EXPECT_EQ(c.style.picture, Pic::None) << c.name;
      continue;
    }
    if (c.style.picture == Pic::None) hotspots.insert(c.name);
    else ++shownBy[c.style.picture];
  }
  EXPECT_EQ(hotspots, (std::set<std::string_view>{"Image31", "Image35", "Image36", "Image37"}));
  EXPECT_EQ(shownBy.size(), kPictureCount);
  std::set<Pic> shared;
  for (auto [pic, count] : shownBy)
    if (count == 2) shared.insert(pic);
  EXPECT_EQ(shared, (std::set<Pic>{Pic::Guard, Pic::BlankPaper, Pic::PhoneNumberScrap, Pic::CloakroomKey, Pic::Toner}));
}

TEST(Layout, SoundChannelsOpenInLayoutOrder) {
  std::vector<std::string_view> order;
  for (const ControlSpec& c : kLayout)
    if (c.kind == Kind::SoundChannel) order.push_back(c.name);
  EXPECT_EQ(order, (std::vector<std::string_view>{"MediaPlayer5", "MediaPlayer6", "MediaPlayer7", "MediaPlayer8",
                                                  "MediaPlayer9", "MediaPlayer10", "MediaPlayer11", "MediaPlayer1",
                                                  "MediaPlayer2", "MediaPlayer3", "MediaPlayer4"}));
}

}  // namespace
}  // namespace kvartulin
