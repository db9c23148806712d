// The monkey: the real window, offscreen, under a long seeded stream of whatever a player's
// hands can do to it: clicks, double clicks, presses let go elsewhere, every mouse button,
// movement, keys, typing, pastes of nothing and of far too much, an input method, the menus
// and the close box. It clicks mostly at controls, types mostly what their boxes want and
// now and then takes a few steps of the story, so it opens the lock, plays, travels and meets
// the people, the password prompt and the end. After every event the window must show
// exactly what the game's state says, and still answer.
//
// KVARTULIN_MONKEY_SEED and KVARTULIN_MONKEY_EVENTS choose the run; a failure prints the
// command that replays it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/covering.h"
#include "core/game_content.h"
#include "core/locations.h"
#include "support/application.h"
#include "support/hand_clock.h"
#include "support/recording_sound.h"
#include "support/way_out.h"
#include "view/form1_window.h"
#include "view/memo_widget.h"
#include "view/text.h"

namespace kvartulin {
namespace {

using enum Id;

constexpr std::uint64_t kDefaultSeed = 20261217;
constexpr std::uint64_t kDefaultEvents = KVARTULIN_MONKEY_DEFAULT_EVENTS;
// Every so many events the window is thrown away and a new one starts at the lock, so that
// the lock, the title screen and the way in are met again and again, and tearing a
// well-used window down is tried too.
constexpr std::uint64_t kEventsALife = 10'000;
// What the failure report shows of the way there.
constexpr std::size_t kEventsRemembered = 25;

std::uint64_t Setting(const char* name, std::uint64_t fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::strtoull(value, nullptr, 10) : fallback;
}

std::string Replay(std::uint64_t seed, std::uint64_t events) {
  return "KVARTULIN_MONKEY_SEED=" + std::to_string(seed) + " KVARTULIN_MONKEY_EVENTS=" + std::to_string(events) +
         " ctest --test-dir " KVARTULIN_TEST_TREE " -R monkey --output-on-failure";
}

std::string Str(const QString& text) {
  std::string s = text.left(24).toStdString();
  for (char& c : s)
    if (static_cast<unsigned char>(c) < 0x20) c = '?';
  return '"' + s + (text.size() > 24 ? "\"… (" + std::to_string(text.size()) + " characters)" : "\"");
}

// The close box, "Выход" and the title screen's exit all close the window; the monkey keeps
// it open and plays on.
class CloseRefuser : public QObject {
 public:
  int refused = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Close) return false;
    event->ignore();
    ++refused;
    return true;
  }
};

// Whatever runs an event loop of its own inside an event (a modal box, a menu run to its
// end) is answered as a player would, by closing it, so that the stream goes on. A loop with
// nothing to answer is noted, and left.
class Answerer : public QObject {
 public:
  Answerer() {
    connect(&turn_, &QTimer::timeout, this, [this] { Turn(); });
    turn_.start(0);
  }

  std::uint64_t answered = 0;
  bool stuck = false;

 private:
  void Turn() {
    if (QThread::currentThread()->loopLevel() == 0) return;
    if (QWidget* modal = QApplication::activeModalWidget()) {
      ++answered;
      modal->close();
    } else if (QWidget* popup = QApplication::activePopupWidget()) {
      ++answered;
      popup->close();
    } else if (!stuck) {
      stuck = true;
      QCoreApplication::exit(1);
    }
  }

  QTimer turn_;
};

// An event posted after each of the monkey's: it must arrive at the next turn of the loop.
class Probe : public QObject {
 public:
  static inline const QEvent::Type kType = static_cast<QEvent::Type>(QEvent::registerEventType());
  std::uint64_t arrived = 0;

 protected:
  bool event(QEvent* event) override {
    if (event->type() != kType) return QObject::event(event);
    ++arrived;
    return true;
  }
};

// One window from the lock on.
struct Life {
  Life() {
    window.installEventFilter(&closes);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  RecordingSound sound;
  HandClock clock;
  Form1Window window{sound, &clock};
  CloseRefuser closes;
  bool travelled = false;
  std::size_t step = 0;  // of the story
  int stepsToGo = 0;     // of the story, one after the other
};

// What the run reached, told at its end.
struct Reached {
  std::uint64_t locksOpened = 0, plays = 0, trips = 0, endings = 0, closesRefused = 0;
};

class Monkey {
 public:
  explicit Monkey(std::uint64_t seed) : random_(seed) {
    const QString words = "Квартулин 582 ёлка 7409265017 abc ";
    while (huge_.size() < 1'000'000) huge_ += words;
    huge_.truncate(1'000'000);
    line_ = QString(1'000'000, 'x');
  }

  // How often each text box was typed or pasted into while the player could see it.
  std::map<Id, std::uint64_t> boxesReached;

  // Does one thing to the window, and says what.
  std::string Act(Life& life) {
    life_ = &life;
    if (life.stepsToGo > 0) {
      --life.stepsToGo;
      return NextStep();
    }
    struct Doing {
      int weight;
      std::string (Monkey::*act)();
    };
    static constexpr Doing kDoings[] = {
        {300, &Monkey::Click},
        {40, &Monkey::DoubleClick},
        {50, &Monkey::PressAndLetGoElsewhere},
        {30, &Monkey::RightClick},
        {20, &Monkey::MiddleClick},
        {100, &Monkey::Move},
        {140, &Monkey::Key},
        {140, &Monkey::Type},
        {50, &Monkey::Paste},
        {20, &Monkey::InputMethod},
        {40, &Monkey::Menu},
        {30, &Monkey::TimePasses},
        {3, &Monkey::CloseBox},
        {20, &Monkey::StepsOfTheStory},
    };
    int total = 0;
    for (const Doing& k : kDoings) total += k.weight;
    int pick = Below(total);
    for (const Doing& k : kDoings) {
      if (pick < k.weight) return (this->*k.act)();
      pick -= k.weight;
    }
    return {};
  }

 private:
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  bool Chance(int percent) { return Below(100) < percent; }
  template <typename T>
  T OneOf(const std::vector<T>& items) {
    return items[Below(static_cast<int>(items.size()))];
  }

  Form1Window& window() { return life_->window; }
  QWindow* handle() { return window().windowHandle(); }

  // Controls the player can see now, those given, or any when none of them is.
  std::vector<Id> OnScreenOf(bool (*wanted)(Kind)) {
    std::vector<Id> ids;
    for (const ControlSpec& c : kLayout)
      if (window().widget(c.id) && c.id != Form1 && wanted(c.kind) && OnScreen(window().form(), c.id))
        ids.push_back(c.id);
    if (ids.empty())
      for (const ControlSpec& c : kLayout)
        if (window().widget(c.id) && c.id != Form1 && wanted(c.kind)) ids.push_back(c.id);
    return ids;
  }

  // A point of the control within the window: the title screen reaches a little past it.
  QPoint Inside(Id id, bool centre) {
    QWidget* w = window().widget(id);
    const QPoint at =
        centre ? w->rect().center() : QPoint(Below(std::max(w->width(), 1)), Below(std::max(w->height(), 1)));
    const QPoint in = w->mapTo(&window(), at);
    return {std::clamp(in.x(), 0, window().width() - 1), std::clamp(in.y(), 0, window().height() - 1)};
  }

  struct Target {
    QPoint at;
    std::string what;
  };
  // Mostly a control the player can see, at its centre or anywhere on it; now and then any
  // place in the window, menu bar included.
  Target Aim() {
    if (Chance(15)) {
      const QPoint at(Below(window().width()), Below(window().height()));
      return {at, "(" + std::to_string(at.x()) + "," + std::to_string(at.y()) + ")"};
    }
    const Id id = OneOf(OnScreenOf([](Kind) { return true; }));
    return {Inside(id, Chance(50)), std::string(Spec(id).name)};
  }

  Qt::KeyboardModifiers Modifiers() {
    if (!Chance(10)) return Qt::NoModifier;
    return OneOf<Qt::KeyboardModifiers>(
        {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier, Qt::ControlModifier | Qt::ShiftModifier});
  }

  std::string ClickWith(Qt::MouseButton button, const char* name) {
    const Target t = Aim();
    QTest::mouseClick(handle(), button, Modifiers(), t.at);
    return std::string(name) + " " + t.what;
  }
  std::string Click() { return ClickWith(Qt::LeftButton, "click"); }
  std::string RightClick() { return ClickWith(Qt::RightButton, "right click"); }
  std::string MiddleClick() { return ClickWith(Qt::MiddleButton, "middle click"); }

  std::string DoubleClick() {
    const Target t = Aim();
    QTest::mouseDClick(handle(), Chance(80) ? Qt::LeftButton : Qt::RightButton, {}, t.at);
    return "double click " + t.what;
  }

  std::string PressAndLetGoElsewhere() {
    const Target from = Aim();
    const Target to = Aim();
    const Qt::MouseButton button = Chance(80) ? Qt::LeftButton : Qt::RightButton;
    QTest::mousePress(handle(), button, {}, from.at);
    QTest::mouseMove(handle(), (from.at + to.at) / 2);
    QTest::mouseMove(handle(), to.at);
    QTest::mouseRelease(handle(), button, {}, to.at);
    return "press " + from.what + ", let go on " + to.what;
  }

  std::string Move() {
    std::string said = "move";
    for (int steps = 1 + Below(3); steps > 0; --steps) {
      const Target t = Aim();
      QTest::mouseMove(handle(), t.at);
      said += " " + t.what;
    }
    return said;
  }

  struct NamedKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    const char* name;
  };
  std::string Key() {
    static const std::vector<NamedKey> kKeys{
        {Qt::Key_Tab, {}, "\t", "Tab"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "", "Shift+Tab"},
        {Qt::Key_Return, {}, "\r", "Enter"},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", "keypad Enter"},
        {Qt::Key_Escape, {}, "\x1b", "Escape"},
        {Qt::Key_Space, {}, " ", "Space"},
        {Qt::Key_Backspace, {}, "\b", "Backspace"},
        {Qt::Key_Delete, {}, "\x7f", "Delete"},
        {Qt::Key_Left, {}, "", "Left"},
        {Qt::Key_Right, {}, "", "Right"},
        {Qt::Key_Up, {}, "", "Up"},
        {Qt::Key_Down, {}, "", "Down"},
        {Qt::Key_Home, {}, "", "Home"},
        {Qt::Key_End, Qt::ShiftModifier, "", "Shift+End"},
        {Qt::Key_PageDown, {}, "", "PageDown"},
        {Qt::Key_F1, {}, "", "F1"},
        {Qt::Key_F10, {}, "", "F10"},
        {Qt::Key_Alt, {}, "", "Alt"},
        {Qt::Key_Menu, {}, "", "the menu key"},
        {Qt::Key_F4, Qt::AltModifier, "", "Alt+F4"},
        {Qt::Key_A, Qt::ControlModifier, "\x01", "Ctrl+A"},
        {Qt::Key_C, Qt::ControlModifier, "\x03", "Ctrl+C"},
        {Qt::Key_X, Qt::ControlModifier, "\x18", "Ctrl+X"},
        {Qt::Key_V, Qt::ControlModifier, "\x16", "Ctrl+V"},
        {Qt::Key_Z, Qt::ControlModifier, "\x1a", "Ctrl+Z"},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "\x1a", "Ctrl+Shift+Z"},
        {Qt::Key_Insert, Qt::ShiftModifier, "", "Shift+Insert"},
        {Qt::Key_Q, Qt::ControlModifier, "\x11", "Ctrl+Q"},
    };
    if (Chance(60)) {
      const NamedKey k = OneOf(kKeys);
      QTest::sendKeyEvent(QTest::Click, handle(), k.key, QString::fromLatin1(k.text), k.modifiers);
      return std::string("key ") + k.name;
    }
    static const QString kLetters = "0123456789abcxyzABCZабвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВЁЯ.,;-_=+!?@#$%^&*()\"'";
    const QString letter = kLetters.mid(Below(static_cast<int>(kLetters.size())), 1);
    TypeText(letter);
    return "key " + Str(letter);
  }

  static Qt::Key KeyOf(char32_t c) {
    const QString upper = QString::fromUcs4(&c, 1).toUpper();
    return upper.size() == 1 && upper[0].isLetterOrNumber() ? static_cast<Qt::Key>(upper[0].unicode())
                                                            : Qt::Key_unknown;
  }
  void TypeText(const QString& text) {
    for (char32_t c : text.toUcs4())
      QTest::sendKeyEvent(QTest::Click, handle(), KeyOf(c), QString::fromUcs4(&c, 1), Qt::NoModifier);
  }

  // What a box may be given: mostly what it wants, sometimes anything at all.
  QString WordFor(Id box) {
    // clang-format off
    static const std::vector<QString> kAnything{
        "", "0", "9", "-1", "12", "00582", "5 8 2", "٣", "５", "Привет", "ёЁ", "😀", "a\tb", "\x01\x02\x7f", "   ",
        "74092650177409265017", "Квартулин", "<b>582</b>", "\u202e730",
    };
    // clang-format on
    if (Chance(30)) return OneOf(kAnything);
    switch (box) {
      case Edit5: return ToQString(AccessCodes[0]);
      case Edit6: return ToQString(AccessCodes[1]);
      case Edit7: return ToQString(AccessCodes[2]);
      case Edit1:
      case Edit2:
      case Edit3: return QString::number(1 + Below(8));
      case Edit4: return Chance(70) ? ToQString(ComputerPassword) : ToQString(ComputerPassword).left(9);
      default: return OneOf<QString>({"Квартулин", "привет, мир", "\r", "582 693 730", "1", "😀", "\u202e", "\ue000"});
    }
  }

  // Clicks a text box the player can see and now and then selects all it holds, as one does
  // before typing over it.
  Id IntoABox() {
    const Id box = OneOf(OnScreenOf([](Kind k) { return k == Kind::Edit || k == Kind::Memo; }));
    if (OnScreen(window().form(), box)) ++boxesReached[box];
    QTest::mouseClick(handle(), Qt::LeftButton, {}, Inside(box, true));
    if (Chance(60)) QTest::sendKeyEvent(QTest::Click, handle(), Qt::Key_A, QString("\x01"), Qt::ControlModifier);
    return box;
  }

  // Into a box clicked now, or on where the caret already is, as after a paste: a box filled
  // to the brim gets its next key too.
  std::string Type() {
    const std::optional<Id> focused = FocusedBox();
    const Id box = focused && Chance(50) ? *focused : IntoABox();
    const QString word = WordFor(box);
    TypeText(word);
    return "type " + Str(word) + " into " + std::string(Spec(box).name);
  }

  std::optional<Id> FocusedBox() {
    for (const ControlSpec& c : kLayout)
      if ((c.kind == Kind::Edit || c.kind == Kind::Memo) && window().widget(c.id) == QApplication::focusWidget())
        return c.id;
    return std::nullopt;
  }

  std::string Paste() {
    const Id box = IntoABox();
    std::string what;
    QClipboard* clipboard = QGuiApplication::clipboard();
    switch (Below(8)) {
      case 0:
        clipboard->clear();
        what = "an empty clipboard";
        break;
      case 1:
        clipboard->setMimeData(new QMimeData);
        what = "data with no format";
        break;
      case 2:
        clipboard->setText(Chance(50) ? huge_ : line_);
        what = "a million characters";
        break;
      case 3:
        clipboard->setText(QString::fromUtf8("a\x01\x1b\x7f\t\r\nb", 9) + QChar(0) + "c");
        what = "control characters";
        break;
      case 4:
        clipboard->setText(Chance(50) ? "😀" : "582😀");
        what = "an emoji";
        break;
      case 5: {
        auto* picture = new QMimeData;
        picture->setImageData(QImage(4, 4, QImage::Format_RGB32));
        clipboard->setMimeData(picture);
        what = "a picture";
        break;
      }
      default: {
        const QString word = WordFor(box);
        clipboard->setText(word);
        what = Str(word);
      }
    }
    const char* how = "";
    switch (Below(4)) {
      case 0:
        QTest::sendKeyEvent(QTest::Click, handle(), Qt::Key_V, QString("\x16"), Qt::ControlModifier);
        how = "Ctrl+V";
        break;
      case 1:
        QTest::sendKeyEvent(QTest::Click, handle(), Qt::Key_Insert, QString(), Qt::ShiftModifier);
        how = "Shift+Insert";
        break;
      case 2:
        QTest::mouseClick(handle(), Qt::MiddleButton, {}, Inside(box, true));
        how = "a middle click";
        break;
      default:
        // The box's own menu, and its "Paste" if it offers one.
        QTest::mouseClick(handle(), Qt::RightButton, {}, Inside(box, true));
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
          if (auto* paste = menu->findChild<QAction*>("edit-paste"); paste && paste->isEnabled())
            QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(paste).center());
        how = "the box's menu";
    }
    return "paste " + what + " into " + std::string(Spec(box).name) + " by " + how;
  }

  // A word from an input method, as it hands over Cyrillic or an emoji, or a whole text.
  std::string InputMethod() {
    QObject* focus = QGuiApplication::focusObject();
    if (!focus) return "input method, with nothing focused";
    const QString text = Chance(5) ? huge_ : OneOf<QString>({"ёлка", "Квартулин", "😀", "582", "\u0301"});
    QInputMethodEvent preedit(text.left(3), {});
    QCoreApplication::sendEvent(focus, &preedit);
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(focus, &commit);
    QCoreApplication::processEvents();
    return "input method commits " + Str(text);
  }

  // A menu that is open gets one of its items chosen; otherwise a title of the bar is clicked.
  std::string Menu() {
    if (auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      std::vector<QAction*> items;
      for (QAction* a : open->actions())
        if (!a->isSeparator() && a->isVisible()) items.push_back(a);
      if (!items.empty()) {
        QAction* item = OneOf(items);
        // A box's own menu is gone once an item is chosen, and its items with it.
        const std::string said = "choose " + Str(item->text()) + " in the open menu";
        QTest::mouseClick(open->windowHandle(), Qt::LeftButton, {}, open->actionGeometry(item).center());
        return said;
      }
    }
    QMenuBar* bar = window().menuBar();
    const QList<QAction*> titles = bar->actions();
    QAction* title = OneOf(std::vector<QAction*>(titles.begin(), titles.end()));
    QTest::mouseClick(handle(), Qt::LeftButton, {}, bar->mapTo(&window(), bar->actionGeometry(title).center()));
    return "click " + Str(title->text()) + " on the menu bar";
  }

  // A few steps of the story one after the other, each an event of its own.
  std::string StepsOfTheStory() {
    life_->stepsToGo = Below(10);
    return NextStep();
  }

  // The next step of the story's shortest way, where the player can see its control; the
  // next time the one after, whether it could or not: the monkey's other doings may have led
  // elsewhere. So between its wilder doings it gets on in the story, to the people, the
  // password prompt and the end.
  std::string NextStep() {
    const WayStep step = kWayOut[life_->step++ % std::size(kWayOut)];
    if (!OnScreen(window().form(), step.control))
      return "no step: " + std::string(Spec(step.control).name) + " is out of sight";
    QTest::mouseClick(handle(), Qt::LeftButton, {}, Inside(step.control, true));
    if (step.typed.empty()) return "step: click " + std::string(Spec(step.control).name);
    ++boxesReached[step.control];
    QTest::sendKeyEvent(QTest::Click, handle(), Qt::Key_A, QString("\x01"), Qt::ControlModifier);
    TypeText(ToQString(step.typed));
    return "step: type " + Str(ToQString(step.typed)) + " into " + std::string(Spec(step.control).name);
  }

  std::string TimePasses() {
    const int ms = Below(2000);
    life_->clock.Turn(ms);
    return std::to_string(ms) + " ms pass";
  }

  std::string CloseBox() {
    handle()->close();
    return "the close box";
  }

  std::mt19937_64 random_;
  QString huge_, line_;
  Life* life_ = nullptr;
};

bool IsTextBox(Kind kind) { return kind == Kind::Edit || kind == Kind::Memo; }

// What the window shows that the game's state does not say, or an empty string.
std::string Fault(Life& life, Answerer& answerer, Probe& probe) {
  const TForm1& form = life.window.form();
  for (const ControlSpec& c : kLayout) {
    QWidget* w = life.window.widget(c.id);
    if (!w || c.id == Form1) continue;
    const std::string name(c.name);
    if (w->isHidden() == form.Visible(c.id))
      return name + (form.Visible(c.id) ? " is hidden, yet the game shows it" : " is shown, yet the game hides it");
    if (w->testAttribute(Qt::WA_ForceDisabled) != Covered(form, c.id))
      return name + (Covered(form, c.id) ? " is within reach under a screen that covers it"
                                         : " is out of reach, yet nothing covers it");
    if (!IsTextBox(c.kind)) continue;
    const auto* edit = qobject_cast<const QLineEdit*>(w);
    const QString text = edit ? edit->text() : static_cast<const QPlainTextEdit*>(w)->toPlainText();
    if (text.toStdString() != form.Text(c.id))
      return name + " holds " + Str(text) + ", the game " + Str(ToQString(form.Text(c.id)));
    if (!Spec(c.id).style.readOnly && text.size() > kMaxTextLength)
      return name + " holds " + std::to_string(text.size()) + " characters, more than a box takes";
  }

  int shown = 0, shownWidgets = 0;
  for (const LocationSpec& l : kLocations) {
    shown += form.Visible(l.panel);
    shownWidgets += !life.window.widget(l.panel)->isHidden();
  }
  life.travelled = life.travelled || shown > 0;
  if (life.travelled && (shown != 1 || shownWidgets != 1))
    return std::to_string(shown) + " location panels are visible in the game, " + std::to_string(shownWidgets) +
           " in the window";

  // Nothing under an opaque screen holds the keyboard focus. A control the window has only
  // hidden may keep it: opening the lock leaves it on the lock's last box or button, for
  // nothing on the title screen takes it, and moving it to the window instead has Orca
  // announce the window over the line that follows.
  if (const QWidget* focused = QApplication::focusWidget())
    for (const ControlSpec& c : kLayout)
      if (life.window.widget(c.id) == focused && Covered(form, c.id))
        return std::string(c.name) + " has the keyboard focus under a screen that covers it";

  if (!life.window.isVisible()) return "the window closed";
  if (answerer.stuck) return "an event loop of its own ran with nothing to answer";
  if (const QWidget* modal = QApplication::activeModalWidget())
    return std::string("a modal ") + modal->metaObject()->className() + " is left open";

  const std::uint64_t before = probe.arrived;
  QCoreApplication::postEvent(&probe, new QEvent(Probe::kType));
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  if (probe.arrived != before + 1) return "the window did not answer: an event posted now was not delivered";
  return {};
}

// The offscreen platform says, for every menu that opens, that it cannot grab the keyboard
// or raise a window; a hundred thousand events would bury the report under that.
void QuietAboutTheOffscreenPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith("This plugin does not support")) return;
  std::cerr << qFormatLogMessage(type, context, message).toStdString() << std::endl;
}

TEST(Monkey, TheWindowShowsTheGameAndAnswersWhateverThePlayerDoes) {
  StartApplication("monkey_test");
  qInstallMessageHandler(QuietAboutTheOffscreenPlatform);
  const std::uint64_t seed = Setting("KVARTULIN_MONKEY_SEED", kDefaultSeed);
  const std::uint64_t events = Setting("KVARTULIN_MONKEY_EVENTS", kDefaultEvents);
  std::cout << "monkey: seed " << seed << ", " << events << " events; replay with\n  " << Replay(seed, events)
            << std::endl;

  Monkey monkey(seed);
  Answerer answerer;
  Probe probe;
  Reached reached;
  std::deque<std::string> lately;
  for (std::uint64_t done = 0; done < events;) {
    auto life = std::make_unique<Life>();
    bool locked = true, titled = true, ended = false;
    const Location* at = nullptr;
    for (std::uint64_t i = 0; i < kEventsALife && done < events; ++i) {
      ++done;
      lately.push_back("#" + std::to_string(done) + " " + monkey.Act(*life));
      if (lately.size() > kEventsRemembered) lately.pop_front();
      if (const std::string fault = Fault(*life, answerer, probe); !fault.empty()) {
        std::ostringstream report;
        report << "after event #" << done << ": " << fault << "\nthe last events:\n";
        for (const std::string& e : lately) report << "  " << e << "\n";
        report << "replay with\n  " << Replay(seed, done);
        FAIL() << report.str();
      }
      life->sound.log.clear();
      const TForm1& form = life->window.form();
      if (locked && !form.Visible(Panel12)) ++reached.locksOpened, locked = false;
      if (titled && !locked && !form.Visible(Panel9)) ++reached.plays, titled = false;
      if (!ended && form.Visible(Panel8)) ++reached.endings, ended = true;
      for (const LocationSpec& l : kLocations)
        if (form.At(l.location) && at != &l.location) ++reached.trips, at = &l.location;
    }
    reached.closesRefused += life->closes.refused;
  }
  std::cout << "monkey: " << reached.locksOpened << " locks opened, " << reached.plays << " games begun, "
            << reached.trips << " trips, " << reached.endings << " endings, " << reached.closesRefused
            << " closes refused, " << answerer.answered << " boxes or menus answered\nmonkey: typed or pasted into";
  for (const auto& [box, times] : monkey.boxesReached) std::cout << " " << Spec(box).name << " " << times;
  std::cout << std::endl;
  // A monkey that never gets past the lock tests only the lock.
  if (events >= kDefaultEvents) {
    EXPECT_GT(reached.plays, 0u) << "the monkey never began a game: " << Replay(seed, events);
    EXPECT_GT(reached.trips, 1u) << "the monkey never travelled: " << Replay(seed, events);
  }
}

}  // namespace
}  // namespace kvartulin
