// The whole story played through the real window with clicks and typing, the shortest way:
// lock, play, twenty-six actions to the door, and "Выход", the way out's steps one by one.

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include "support/game_texts.h"
#include "support/shown_window.h"
#include "support/way_out.h"
#include "view/text.h"
#include "core/roles.h"

namespace kvartulin {
namespace {

using enum Id;
using namespace game_texts;

class Walkthrough : public ShownWindow {
 protected:
  // Takes the way out's steps on to the next one on `control`, that one included, each on a
  // control the player can see.
  void WalkOnTo(Id control) {
    while (next_ < std::size(kWayOut)) {
      const WayStep& step = kWayOut[next_++];
      ASSERT_TRUE(window.widget(step.control)->isVisible()) << Spec(step.control).name;
      player.Take(step);
      if (step.control == control) return;
    }
    FAIL() << "the way out has no more steps on " << Spec(control).name;
  }

 private:
  std::size_t next_ = 0;
};

TEST_F(Walkthrough, FromTheLockToTheDoor) {
  WalkOnTo(PlayWord);  // the lock opened, "play" pressed
  ASSERT_FALSE(window.widget(TitleScreen)->isVisible());

  WalkOnTo(ApplyButton);  // the key shown on the staircase
  EXPECT_FALSE(window.widget(Cleaner)->isVisible()) << "the cleaner ran off";
  WalkOnTo(CombineButton);  // the scrap and the mobile, in the classroom
  EXPECT_EQ(player.Dialogue(), ToQString(kPhoneCall));
  WalkOnTo(EnterThePassword);
  EXPECT_EQ(player.Dialogue(), ToQString(kPasswordRight));
  WalkOnTo(GoToTheSchoolExit);
  WalkOnTo(ApplyButton);  // the certificate shown to the guard
  EXPECT_EQ(player.Dialogue(), ToQString(kGuardLetsOut));
  WalkOnTo(WalkOut);
  EXPECT_TRUE(window.widget(Congratulations)->isVisible());
  EXPECT_TRUE(window.widget(CertificateHeld)->isVisible());

  WalkOnTo(LeaveTheGame);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(Walkthrough, TheDialogueBoxWrapsALongLine) {
  window.form().SayLine(kRagFound);
  window.Mirror();
  auto* memo = static_cast<QPlainTextEdit*>(window.widget(DialogueBox));
  EXPECT_GT(memo->document()->documentLayout()->documentSize().height(), 3);  // several lines
  EXPECT_EQ(memo->horizontalScrollBar()->maximum(), 0);
}

}  // namespace
}  // namespace kvartulin
