// The About memo and the edit boxes hold at most 32,767 characters, however the text comes:
// pasted, typed after a paste, or an emoji that would lie across the last place.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "support/application.h"
#include "support/recording_sound.h"
#include "support/screens.h"
#include "view/form1_window.h"
#include "core/roles.h"

namespace kvartulin {
namespace {

using enum Id;

// Written out, not taken from the game: a cap changed by mistake must fail here.
constexpr int kCap = 32'767;
const QString kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80");

struct Box {
  const char* what;
  void (*before)(TForm1&);
  Id control;
};

const Box kBoxes[] = {
    {"the About memo", [](TForm1& f) { f.N5Click(); }, Memo3},
    {"an edit box of the lock", [](TForm1&) {}, FirstCodeBox},
    {"an edit box of the game", screens::InGame, CombineFirstBox},
};

void Select(QWidget* w) {
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->selectAll();
  static_cast<QPlainTextEdit*>(w)->selectAll();
}
void Paste(QWidget* w, const QString& text) {
  QApplication::clipboard()->setText(text);
  QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
}
void End(QWidget* w) { QTest::keyClick(w, Qt::Key_End, Qt::ControlModifier); }
// What a box holds, told short: its length in UTF-16 units and its last few of them.
std::string Told(const QString& text) {
  std::string told = std::to_string(text.size()) + " units, ending";
  for (QChar c : text.right(4)) told += " U+" + QString::number(c.unicode(), 16).toUpper().toStdString();
  return told;
}
std::string Held(QWidget* w) {
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return Told(edit->text());
  return Told(static_cast<QPlainTextEdit*>(w)->toPlainText());
}

// The game's window with one of its boxes open to the keyboard.
struct OpenBox {
  explicit OpenBox(const Box& box) : w(Open(box)) {}

  // The box emptied, shown in the window and holding the keyboard focus.
  QWidget* Open(const Box& box) {
    box.before(window.form());
    window.Mirror();
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    QWidget* w = window.widget(box.control);
    w->setFocus();
    Select(w);
    QTest::keyClick(w, Qt::Key_Delete);
    return w;
  }

  RecordingSound sound;
  Form1Window window{sound};
  QWidget* w;
};

class TextCaps : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartApplication("text_caps_test"); }
};

TEST_F(TextCaps, FortyThousandPastedAndTypedLeaveExactlyTheCap) {
  for (const Box& box : kBoxes) {
    SCOPED_TRACE(box.what);
    OpenBox open(box);
    QWidget* w = open.w;
    Paste(w, QString(39'900, 'x'));
    EXPECT_EQ(Held(w), Told(QString(kCap, 'x'))) << "pasted";
    QTest::keyClicks(w, QString(100, 'y'));
    EXPECT_EQ(Held(w), Told(QString(kCap, 'x'))) << "typed after";

    Select(w);
    Paste(w, QString(kCap - 3, 'x'));
    End(w);
    QTest::keyClicks(w, QString(10, 'y'));
    EXPECT_EQ(Held(w), Told(QString(kCap - 3, 'x') + QString(3, 'y'))) << "typed up to the cap";
  }
}

TEST_F(TextCaps, AnEmojiAcrossTheLastPlaceIsLeftOutWhole) {
  for (const Box& box : kBoxes) {
    SCOPED_TRACE(box.what);
    OpenBox open(box);
    QWidget* w = open.w;
    Paste(w, QString(kCap - 1, 'x') + kEmoji + "z");
    EXPECT_EQ(Held(w), Told(QString(kCap - 1, 'x'))) << "pasted";

    QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, kEmoji, Qt::NoModifier);
    EXPECT_EQ(Held(w), Told(QString(kCap - 1, 'x'))) << "typed";

    Select(w);
    Paste(w, QString(kCap - 2, 'x') + kEmoji + "z");
    EXPECT_EQ(Held(w), Told(QString(kCap - 2, 'x') + kEmoji)) << "an emoji that just fits";
  }
}

}  // namespace
}  // namespace kvartulin
