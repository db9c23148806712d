// What a paste costs the player: from the key that pastes to the window painted again with
// the text in it. Target: within 100 ms of any paste, however much the clipboard holds.

#include <benchmark/benchmark.h>

#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "bench/support/offscreen_window.h"
#include "view/form1_window.h"
#include "view/memo_widget.h"

namespace kvartulin {
namespace {

// One line with no blank to break it at, or words, as a long text from elsewhere would be.
QString Million(bool words) {
  if (!words) return QString(1'000'000, 'x');
  QString text;
  while (text.size() < 1'000'000) text += "Квартулин 582 ёлка 7409265017 abc ";
  text.truncate(1'000'000);
  return text;
}

// The window shown with `box` on screen and holding the keyboard focus.
struct Shown {
  explicit Shown(Id box) : box(box) {
    window.show();
    if (box == Id::Memo3) {
      window.OnEvent(Id::N5, Event::Click);
    } else {
      window.form().Button33Click();
      window.form().Image31Click();
      window.Mirror();
    }
    window.activateWindow();
    (void)QTest::qWaitForWindowActive(&window);
    widget()->setFocus();
    QCoreApplication::processEvents();
  }

  QWidget* widget() const { return window.widget(box); }
  QString Text() const {
    if (auto* edit = qobject_cast<QLineEdit*>(widget())) return edit->text();
    return static_cast<QPlainTextEdit*>(widget())->toPlainText();
  }
  void SetText(const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget())) edit->setText(text);
    else static_cast<QPlainTextEdit*>(widget())->setPlainText(text);
    QTest::keyClick(widget(), Qt::Key_End, Qt::ControlModifier);
    QCoreApplication::processEvents();
  }
  // The box laid out and painted again, as the window does before it answers the next event.
  void Answer() {
    QCoreApplication::processEvents();
    widget()->render(&screen);
  }

  Silent sound;
  Form1Window window{sound};
  Id box;
  QImage screen{window.widget(box)->size(), QImage::Format_ARGB32_Premultiplied};
};

void PasteBench(benchmark::State& state, Id box, bool words) {
  Shown shown(box);
  QGuiApplication::clipboard()->setText(Million(words));
  for (auto _ : state) {
    state.PauseTiming();
    shown.SetText("");
    state.ResumeTiming();
    QTest::keyClick(shown.widget(), Qt::Key_V, Qt::ControlModifier);
    shown.Answer();
  }
  if (shown.Text().size() != kMaxTextLength) state.SkipWithError("the paste did not fill the box");
}

// One key into a memo with `room` characters left: none, and the key is refused; one, and
// the whole long line is laid out again.
void TypeIntoFullMemoBench(benchmark::State& state, int room) {
  Shown shown(Id::Memo3);
  const QString full(kMaxTextLength - room, 'x');
  for (auto _ : state) {
    state.PauseTiming();
    shown.SetText(full);
    state.ResumeTiming();
    QTest::keyClick(shown.widget(), Qt::Key_Y);
    shown.Answer();
  }
  if (shown.Text().size() != kMaxTextLength) state.SkipWithError("the memo is not full");
}

void RegisterAll() {
  benchmark::RegisterBenchmark("Paste/about_memo/one_line", PasteBench, Id::Memo3, false)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Paste/about_memo/words", PasteBench, Id::Memo3, true)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Paste/edit_box/one_line", PasteBench, Id::Edit1, false)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Paste/edit_box/words", PasteBench, Id::Edit1, true)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("TypeIntoFullMemo/refused", TypeIntoFullMemoBench, 0)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("TypeIntoFullMemo/last_character", TypeIntoFullMemoBench, 1)
      ->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace kvartulin

int main(int argc, char** argv) { return kvartulin::RunWindowBenchmarks(argc, argv, kvartulin::RegisterAll); }
