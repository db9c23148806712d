// Every control as the player meets it in the real window: whether it is there at start,
// what it says, and what a click on it or the mouse moving over it does, each delivered to
// the window as the window system would deliver it. What to expect is written down from the
// game's rules, never taken from the tables the window is built from.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <memory>
#include <set>

#include "core/events.h"
#include "core/game_content.h"
#include "view/form1_window.h"
#include "view/text.h"
#include "support/application.h"
#include "support/game_texts.h"
#include "support/player.h"
#include "support/recording_sound.h"

namespace kvartulin {
namespace {

using enum Id;
using namespace game_texts;

// A window of its own, shown, and the player's hand on it.
struct Fresh {
  Fresh() {
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  RecordingSound sound;
  Form1Window window{sound};
  Player player{window};
};

class Controls : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartApplication("controls_test"); }
};

// --- States to start from, put in place directly ---

void Open(TForm1& f) { f.Button33Click(); }  // the lock gone, the title screen up
void InGame(TForm1& f) {
  Open(f);
  f.Image31Click();
}
void Informatics(TForm1& f) { InGame(f), f.Button1Click(); }
void Exit(TForm1& f) { InGame(f), f.Button2Click(); }
void Secretary(TForm1& f) { InGame(f), f.Button3Click(); }
void Stairs(TForm1& f) { InGame(f), f.Button4Click(); }
void Toilet(TForm1& f) { InGame(f), f.Button5Click(); }
void Wardrobe(TForm1& f) { InGame(f), f.Button6Click(); }

// The sounds of a trip: its own ambience and the click start, the other five stop.
std::vector<std::string> Trip(const char* ambience) {
  std::vector<std::string> sounds{std::string("Play ") + ambience, "Play MediaPlayer3"};
  for (const char* other : {"MediaPlayer5", "MediaPlayer6", "MediaPlayer7", "MediaPlayer8", "MediaPlayer9", "MediaPlayer10"})
    if (std::string_view(other) != ambience) sounds.push_back(std::string("Stop ") + other);
  return sounds;
}

enum class Gesture { Click, DoubleClick, Hover, Menu };

struct Do {
  Gesture gesture;
  Id control;
  std::optional<QPoint> at = {};                            // inside the control; its centre if none
  std::vector<std::pair<Id, std::string_view>> typed = {};  // typed into edit boxes first
};

struct Sees {
  std::vector<std::pair<Id, bool>> after = {};  // shown or hidden afterwards; every other control as it was
  std::optional<std::string_view> said = {};   // the dialogue afterwards; none: as it was
  std::vector<std::string> sounds = {};        // started and stopped, in any order
  bool closes = false;
};

struct Case {
  const char* what;
  void (*before)(TForm1&);
  Do does;
  Sees sees;
};

// clang-format off
const Case kCases[] = {
    // The menu bar, on every screen
    {"Меню under the lock changes nothing", [](TForm1&) {}, {Gesture::Menu, N2}, {}},
    {"Меню mid-game brings the title back with its music", InGame, {Gesture::Menu, N2}, {.after = {{Panel9, true}}, .sounds = {"Play MediaPlayer4"}}},
    {"Выход", InGame, {Gesture::Menu, N3}, {.closes = true}},
    {"О программе over the lock", [](TForm1&) {}, {Gesture::Menu, N5}, {.after = {{Panel13, true}}, .sounds = {"Play MediaPlayer11"}}},

    // The access lock
    {"mouse over the lock", [](TForm1&) {}, {Gesture::Hover, Panel12, QPoint(20, 20)}, {.sounds = {"Play MediaPlayer1"}}},
    {"right codes", [](TForm1&) {}, {Gesture::Click, Button31, {}, {{Edit5, AccessCodes[0]}, {Edit6, AccessCodes[1]}, {Edit7, AccessCodes[2]}}}, {.after = {{Button33, true}}}},
    {"a wrong code", [](TForm1&) {}, {Gesture::Click, Button31, {}, {{Edit5, AccessCodes[1]}}}, {.sounds = {"Play MediaPlayer2"}}},
    {"Вход", [](TForm1& f) { f.Show(Button33); }, {Gesture::Click, Button33}, {.after = {{Panel12, false}}, .sounds = {"Play MediaPlayer4"}}},

    // The title screen: each word lights up its own highlight only, the ground none; the
    // pointer on its way to a click lights it up too
    {"over play", [](TForm1& f) { Open(f), f.Show(Image34); }, {Gesture::Hover, Image31}, {.after = {{Image30, true}, {Image34, false}}}},
    {"over options", [](TForm1& f) { Open(f), f.Show(Image30); }, {Gesture::Hover, Image35}, {.after = {{Image32, true}, {Image30, false}}}},
    {"over about", [](TForm1& f) { Open(f), f.Show(Image32); }, {Gesture::Hover, Image36}, {.after = {{Image33, true}, {Image32, false}}}},
    {"over exit", [](TForm1& f) { Open(f), f.Show(Image33); }, {Gesture::Hover, Image37}, {.after = {{Image34, true}, {Image33, false}}}},
    {"over the ground", [](TForm1& f) { Open(f), f.Show(Image32); }, {Gesture::Hover, Image29, QPoint(20, 100)}, {.after = {{Image32, false}}}},
    {"play, a hotspot with no picture of its own", Open, {Gesture::Click, Image31}, {.after = {{Image30, true}, {Panel9, false}}, .sounds = {"Play MediaPlayer3", "Stop MediaPlayer4"}}},
    {"options", Open, {Gesture::Click, Image35}, {.after = {{Image32, true}, {Panel10, true}}, .sounds = {"Play MediaPlayer3"}}},
    {"options, double-clicked where the panel leaves the word bare", Open, {Gesture::DoubleClick, Image35, QPoint(10, 36)}, {.after = {{Image32, true}, {Panel10, true}}, .sounds = {"Play MediaPlayer3"}}},
    {"about", Open, {Gesture::Click, Image36}, {.after = {{Image33, true}, {Panel13, true}}, .sounds = {"Play MediaPlayer3", "Play MediaPlayer11"}}},
    {"exit", Open, {Gesture::Click, Image37}, {.after = {{Image34, true}}, .closes = true}},
    {"OK of the options", [](TForm1& f) { Open(f), f.Show(Panel10); }, {Gesture::Click, Button29}, {.after = {{Panel10, false}}, .sounds = {"Play MediaPlayer3"}}},
    {"OK of the About panel", [](TForm1& f) { Open(f), f.Show(Panel13); }, {Gesture::Click, Button34}, {.after = {{Panel13, false}}, .sounds = {"Play MediaPlayer3"}}},

    // Travel
    {"to the classroom, first time", InGame, {Gesture::Click, Button1}, {.after = {{Panel1, true}, {Image2, true}, {Image16, false}}, .sounds = Trip("MediaPlayer5")}},
    {"to the classroom with the guard lured away", [](TForm1& f) { InGame(f), f.flags.GuardAway = 1; }, {Gesture::Click, Button1}, {.after = {{Panel1, true}, {Image10, true}, {Image16, false}}, .said = kGuardThreat, .sounds = Trip("MediaPlayer5")}},
    {"to the exit", InGame, {Gesture::Click, Button2}, {.after = {{Panel2, true}}, .sounds = Trip("MediaPlayer6")}},
    {"to the secretary", Informatics, {Gesture::Click, Button3}, {.after = {{Panel3, true}, {Panel1, false}}, .sounds = Trip("MediaPlayer7")}},
    {"to the staircase", InGame, {Gesture::Click, Button4}, {.after = {{Panel4, true}}, .sounds = Trip("MediaPlayer8")}},
    {"to the toilet", InGame, {Gesture::Click, Button5}, {.after = {{Panel5, true}}, .sounds = Trip("MediaPlayer9")}},
    {"to the cloakroom", InGame, {Gesture::Click, Button6}, {.after = {{Panel6, true}}, .sounds = Trip("MediaPlayer10")}},

    // Pick-ups, each clicked on its key-coloured ground or where its picture does not reach
    {"the paper before the call", Informatics, {Gesture::Click, Image11, QPoint(1, 1)}, {.said = kPaperRefused}},
    {"the paper after the call", [](TForm1& f) { Informatics(f), f.flags.PaperAllowed = 1; }, {Gesture::Click, Image11, QPoint(1, 1)}, {.after = {{Image11, false}, {Image12, true}}}},
    {"the phone-number scrap", Secretary, {Gesture::Click, Image13, QPoint(1, 1)}, {.after = {{Image13, false}, {Image14, true}}}},
    {"the key", Wardrobe, {Gesture::Click, Image17, QPoint(55, 1)}, {.after = {{Image17, false}, {Image18, true}}}},
    {"the lighter", Exit, {Gesture::Click, Image21, QPoint(44, 62)}, {.after = {{Image21, false}, {Image22, true}}}},
    {"the toner", [](TForm1& f) { Informatics(f), f.Show(Image26); }, {Gesture::Click, Image26, QPoint(1, 47)}, {.after = {{Image26, false}, {Image27, true}}}},

    // Combining
    {"the scrap with the mobile", [](TForm1& f) { Informatics(f), f.Show(Image14); }, {Gesture::Click, Button7, {}, {{Edit1, "2"}, {Edit2, "3"}}}, {.after = {{Image2, false}, {Image16, true}}, .said = kPhoneCall, .sounds = {"Play MediaPlayer3"}}},
    {"the pack with the lighter", [](TForm1& f) { Toilet(f), f.Show(Image20), f.Show(Image22); }, {Gesture::Click, Button7, {}, {{Edit1, "6"}, {Edit2, "7"}}}, {.after = {{Image23, true}}, .said = kCigaretteLit, .sounds = {"Play MediaPlayer3"}}},
    {"the mobile with the scrap", [](TForm1& f) { Informatics(f), f.Show(Image14); }, {Gesture::Click, Button7, {}, {{Edit1, "3"}, {Edit2, "2"}}}, {.said = kNoUse, .sounds = {"Play MediaPlayer3"}}},

    // Applying
    {"the paper to the secretary", [](TForm1& f) { Secretary(f), f.Show(Image12); }, {Gesture::Click, Button8, {}, {{Edit3, "1"}}}, {.after = {{Button18, true}}, .said = kPaperAccepted, .sounds = {"Play MediaPlayer3"}}},
    {"the diskette to the secretary", [](TForm1& f) { Secretary(f), f.Show(Image24); }, {Gesture::Click, Button8, {}, {{Edit3, "4"}}}, {.after = {{Image24, false}, {Image26, true}}, .said = kTonerRunOut, .sounds = {"Play MediaPlayer3"}}},
    {"the toner to the secretary", [](TForm1& f) { Secretary(f), f.Show(Image27); }, {Gesture::Click, Button8, {}, {{Edit3, "4"}}}, {.after = {{Image27, false}, {Image28, true}}, .said = kCertificateGiven, .sounds = {"Play MediaPlayer3"}}},
    {"the certificate to the guard", [](TForm1& f) { Exit(f), f.Show(Image28); }, {Gesture::Click, Button8, {}, {{Edit3, "4"}}}, {.after = {{Image4, false}, {Button27, true}}, .said = kGuardLetsOut, .sounds = {"Play MediaPlayer3"}}},
    {"the lit cigarette to the attendant", [](TForm1& f) { Wardrobe(f), f.Show(Image23); }, {Gesture::Click, Button8, {}, {{Edit3, "8"}}}, {.after = {{Image23, false}, {Image25, true}}, .said = kNoteGiven, .sounds = {"Play MediaPlayer3"}}},
    {"the key to the cleaner", [](TForm1& f) { Stairs(f), f.Show(Image18); }, {Gesture::Click, Button8, {}, {{Edit3, "4"}}}, {.after = {{Image9, false}, {Button20, true}}, .said = kCleanerRunsOff, .sounds = {"Play MediaPlayer3"}}},
    {"the rag to the teacher", [](TForm1& f) { Informatics(f), f.Show(Image19); }, {Gesture::Click, Button8, {}, {{Edit3, "5"}}}, {.said = kGlassesWiped, .sounds = {"Play MediaPlayer3"}}},
    {"the rag to the secretary", [](TForm1& f) { Secretary(f), f.Show(Image19); }, {Gesture::Click, Button8, {}, {{Edit3, "5"}}}, {.said = kNoUse, .sounds = {"Play MediaPlayer3"}}},

    // Conversations, place by place
    {"asking to play on the computer", Informatics, {Gesture::Click, Button9}, {.after = {{Button9, false}}, .said = kMayIPlay}},
    {"the form question, glasses fogged", [](TForm1& f) { Informatics(f), f.Show(Button18); }, {Gesture::Click, Button18}, {.said = kCannotHear}},
    {"the form question, glasses wiped", [](TForm1& f) { Informatics(f), f.Show(Button18), f.flags.GlassesWiped = 1; }, {Gesture::Click, Button18}, {.after = {{Button18, false}, {Button23, true}, {Button25, true}}, .said = kForgotPassword}},
    {"asking the guard to be let out", Exit, {Gesture::Click, Button12}, {.after = {{Button12, false}, {Button10, true}}, .said = kNoNoteNoExit}},
    {"the lie to the guard", [](TForm1& f) { Exit(f), f.Button12Click(); }, {Gesture::Click, Button10}, {.after = {{Button10, false}, {Image4, false}, {Button11, true}}, .said = kGuardRunsUp}},
    {"rushing the door", [](TForm1& f) { Exit(f), f.Hide(Button12), f.Show(Button11); }, {Gesture::Click, Button11}, {.after = {{Button11, false}}, .said = kDoorLocked}},
    {"asking the secretary for a note", Secretary, {Gesture::Click, Button13}, {.after = {{Button13, false}}, .said = kSecretaryBusy}},
    {"asking her again", [](TForm1& f) { Secretary(f), f.Show(Button22); }, {Gesture::Click, Button22}, {.after = {{Button22, false}}, .said = kBringPaper}},
    {"asking the cleaner to wash the stairs", Stairs, {Gesture::Click, Button14}, {.after = {{Button14, false}}, .said = kCleanerRefuses}},
    {"telling her the cloakroom is open", [](TForm1& f) { Stairs(f), f.Show(Button19); }, {Gesture::Click, Button19}, {.after = {{Button19, false}}, .said = kCleanerDisbelieves}},
    {"looking behind the door", [](TForm1& f) { Stairs(f), f.Show(Button20); }, {Gesture::Click, Button20}, {.after = {{Button20, false}, {Image19, true}}, .said = kRagFound}},
    {"asking the smoker how he feels", Toilet, {Gesture::Click, Button15}, {.after = {{Button15, false}}, .said = kSmokerFeelsBad}},
    {"asking him for a cigarette", [](TForm1& f) { Toilet(f), f.Show(Button26); }, {Gesture::Click, Button26}, {.after = {{Button26, false}, {Image20, true}}, .said = kPackGiven}},
    {"calling the attendant a lamer", Wardrobe, {Gesture::Click, Button16}, {.after = {{Button16, false}}, .said = kAttendantAngry}},
    {"the way-out question", [](TForm1& f) { Wardrobe(f), f.Show(Button17); }, {Gesture::Click, Button17}, {.after = {{Button17, false}, {Button19, true}, {Button22, true}}, .said = kAskSecretaryAgain}},
    {"asking for the password", [](TForm1& f) { Wardrobe(f), f.Show(Button25); }, {Gesture::Click, Button25}, {.after = {{Button25, false}, {Button26, true}}, .said = kWantsASwap}},

    // The teacher's computer and the door
    {"Ввести пароль...", [](TForm1& f) { Informatics(f), f.Show(Button23); }, {Gesture::Click, Button23}, {.after = {{Panel7, true}}}},
    {"a wrong password", [](TForm1& f) { Informatics(f), f.Show(Panel7); }, {Gesture::Click, Button24, {}, {{Edit4, "1234"}}}, {.after = {{Panel7, false}}, .said = kPasswordWrong}},
    {"the right password", [](TForm1& f) { Informatics(f), f.Show(Button23), f.Show(Panel7), f.Show(Image18); }, {Gesture::Click, Button24, {}, {{Edit4, ComputerPassword}}}, {.after = {{Panel7, false}, {Button23, false}, {Image18, false}, {Image24, true}}, .said = kPasswordRight}},
    {"Выйти из школы", [](TForm1& f) { Exit(f), f.Show(Button27); }, {Gesture::Click, Button27}, {.after = {{Panel8, true}}}},
    {"Выход of the congratulations", [](TForm1& f) { Exit(f), f.Show(Panel8); }, {Gesture::Click, Button28}, {.closes = true}},
};
// clang-format on

// Whether each control's widget is shown, as far as its own flag goes.
std::vector<bool> Shown(const Form1Window& window) {
  std::vector<bool> shown;
  for (const ControlSpec& c : kLayout) shown.push_back(window.widget(c.id) && !window.widget(c.id)->isHidden());
  return shown;
}

TEST_F(Controls, EachClickAndMoveDoesWhatTheGameSays) {
  std::set<std::pair<Id, Event>> reached;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    Fresh fresh;
    Form1Window& window = fresh.window;
    Player& player = fresh.player;
    c.before(window.form());
    window.Mirror();
    for (auto [edit, text] : c.does.typed) player.Type(edit, text);
    std::vector<bool> expected = Shown(window);
    for (auto [id, visible] : c.sees.after) expected[Index(id)] = visible;
    const QString said = c.sees.said ? ToQString(*c.sees.said) : player.Dialogue();
    fresh.sound.Take();

    const Do& d = c.does;
    switch (d.gesture) {
      case Gesture::Click: player.Click(d.control, d.at); break;
      case Gesture::DoubleClick: player.DoubleClick(d.control, d.at); break;
      case Gesture::Hover: player.Hover(d.control, d.at); break;
      case Gesture::Menu: EXPECT_TRUE(player.Choose(d.control)) << "the menu never showed"; break;
    }
    reached.insert({d.control, d.gesture == Gesture::Hover ? Event::MouseMove : Event::Click});

    const std::vector<bool> shown = Shown(window);
    for (const ControlSpec& k : kLayout)
      EXPECT_EQ(shown[Index(k.id)], expected[Index(k.id)]) << k.name << (expected[Index(k.id)] ? " hidden" : " shown");
    EXPECT_EQ(player.Dialogue(), said);
    std::vector<std::string> sounds = fresh.sound.Take(), wanted = c.sees.sounds;
    std::sort(sounds.begin(), sounds.end());
    std::sort(wanted.begin(), wanted.end());
    EXPECT_EQ(sounds, wanted);
    EXPECT_EQ(window.isVisible(), !c.sees.closes);
  }
  for (const events::Binding& b : events::kBindings)
    EXPECT_TRUE(reached.contains({b.control, b.event})) << "no case for " << Spec(b.control).name;
}

TEST_F(Controls, HiddenAtStartAreExactlyThese) {
  const std::set<Id> hidden{
      Panel1, Image10, Image26, Button18, Button23, Panel7,                    // the classroom
      Panel2, Button10, Button11, Button27, Panel8,                            // the exit
      Panel3, Button22, Panel4, Button19, Button20, Panel5, Button26,          // secretary, stairs, toilet
      Panel6, Button17, Button25,                                              // the cloakroom
      Image12, Image14, Image18, Image19, Image20, Image22, Image23, Image25,   // the inventory but the mobile
      Image24, Image27, Image28,
      Image30, Image32, Image33, Image34, Panel10, Button33, Panel13,          // the front screens
  };
  Fresh fresh;
  for (const ControlSpec& c : kLayout) {
    QWidget* w = fresh.window.widget(c.id);
    if (w && c.id != Form1) {
      EXPECT_EQ(w->isHidden(), hidden.contains(c.id)) << c.name;
    }
  }
}

// What the window shows for a control: a button's or menu item's caption, a picture's hint
// (what its tooltip says), or, for what only paints its caption, the caption it was made with.
QString Shows(const Form1Window& window, Id id) {
  if (QAction* action = window.action(id)) return action->text();
  QWidget* w = window.widget(id);
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
  if (Spec(id).kind == Kind::Picture) return w->accessibleName();
  return ToQString(Spec(id).text);
}

TEST_F(Controls, CaptionsAndHintsAreTheGamesOwnLetterForLetter) {
  Fresh fresh;
  const Form1Window& window = fresh.window;
  for (const Caption& c : kCaptions) EXPECT_EQ(Shows(window, c.control), ToQString(c.text)) << Spec(c.control).name;

  const Id groups[] = {RadioGroup1, RadioGroup2};
  for (std::size_t g = 0; g < 2; ++g) {
    const auto radios = window.widget(groups[g])->findChildren<QAbstractButton*>();
    ASSERT_EQ(radios.size(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(radios[i]->text(), ToQString(kRadioItems[g][i]));
  }
  const QStringList about = static_cast<QPlainTextEdit*>(window.widget(Memo3))->toPlainText().split('\n');
  ASSERT_EQ(about.size(), 7);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(about[i], ToQString(kAboutFirstLines[i]));
  EXPECT_TRUE(ToQString(Spec(Label8).text).startsWith(ToQString(kAddonsStart)));
}

}  // namespace
}  // namespace kvartulin
