// The whole story played through the real window with clicks and typing, the shortest way:
// lock, play, twenty-six actions to the door, and "Выход".

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include "core/game_content.h"
#include "view/text.h"
#include "support/game_texts.h"
#include "support/shown_window.h"

namespace kvartulin {
namespace {

using enum Id;
using namespace game_texts;

class Walkthrough : public ShownWindow {
 protected:
  // Clicks a control where the player would: at its centre, through the window, so that
  // the click finds its way by stacking like a real one.
  void Click(Id id) {
    QWidget* w = window.widget(id);
    ASSERT_TRUE(w->isVisible()) << Spec(id).name;
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, w->mapTo(&window, w->rect().center()));
  }
  void Type(Id edit, const QString& text) {
    Click(edit);
    QTest::keyClicks(window.widget(edit), text);
  }
  void Combine(const QString& first, const QString& second) {
    Type(Edit1, first);
    Type(Edit2, second);
    Click(Button7);
  }
  void Apply(const QString& slot) {
    Type(Edit3, slot);
    Click(Button8);
  }
  QString Dialogue() const { return static_cast<QPlainTextEdit*>(window.widget(Memo1))->toPlainText(); }

};

TEST_F(Walkthrough, FromTheLockToTheDoor) {
  Type(Edit5, ToQString(AccessCodes[0]));
  Type(Edit6, ToQString(AccessCodes[1]));
  Type(Edit7, ToQString(AccessCodes[2]));
  Click(Button31);
  Click(Button33);
  Click(Image31);
  ASSERT_FALSE(window.widget(Panel9)->isVisible());

  Click(Button3);
  Click(Image13);
  Click(Button6);
  Click(Image17);
  Click(Button4);
  Apply("4");
  EXPECT_FALSE(window.widget(Image9)->isVisible()) << "the cleaner ran off";
  Click(Button20);
  Click(Button1);
  Combine("2", "3");
  EXPECT_EQ(Dialogue(), ToQString(kPhoneCall));
  Click(Image11);
  Apply("5");
  Click(Button3);
  Apply("1");
  Click(Button1);
  Click(Button18);
  Click(Button23);
  Type(Edit4, ToQString(ComputerPassword));
  Click(Button24);
  EXPECT_EQ(Dialogue(), ToQString(kPasswordRight));
  Click(Button3);
  Apply("4");
  Click(Button1);
  Click(Image26);
  Click(Button3);
  Apply("4");
  Click(Button2);
  Apply("4");
  EXPECT_EQ(Dialogue(), ToQString(kGuardLetsOut));
  Click(Button27);
  EXPECT_TRUE(window.widget(Panel8)->isVisible());
  EXPECT_TRUE(window.widget(Image28)->isVisible());

  Click(Button28);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(Walkthrough, TheDialogueBoxWrapsALongLine) {
  window.form().SayLine(kRagFound);
  window.Mirror();
  auto* memo = static_cast<QPlainTextEdit*>(window.widget(Memo1));
  EXPECT_GT(memo->document()->documentLayout()->documentSize().height(), 3);  // several lines
  EXPECT_EQ(memo->horizontalScrollBar()->maximum(), 0);
}

}  // namespace
}  // namespace kvartulin
