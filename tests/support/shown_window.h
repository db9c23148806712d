#pragma once
// A test fixture with the game's window built and shown, its sound recorded, and the
// player's hand on it.

#include <gtest/gtest.h>

#include <QTest>

#include "view/form1_window.h"
#include "support/application.h"
#include "support/player.h"
#include "support/recording_sound.h"

namespace kvartulin {

class ShownWindow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartApplication("kvartulin_test"); }

  ShownWindow() {
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  RecordingSound sound;
  Form1Window window{sound};
  Player player{window};
};

}  // namespace kvartulin
