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
#include "core/roles.h"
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
  // The body runs only after every member below is built, so the window it shows already has its
  // sound and its player. EXPECT rather than ASSERT means a window that is never exposed marks the
  // current case as failed and the run goes on.
  Fresh() {
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  // Declared first, so it is built before the window that is given it and destroyed only after
  // that window, since members are destroyed in reverse order of declaration.
  RecordingSound sound;
  Form1Window window{sound};
  // Built last, on a window that exists but is not yet shown; the constructor body shows it
  // afterwards.
  Player player{window};
};

// The suite shares one application between its tests, while each test, and each case inside the
// first test, builds its own Fresh window.
class Controls : public ::testing::Test {
 protected:
  // Runs once, before the first Controls test, so the application is started a single time however
  // many tests or cases follow.
  static void SetUpTestSuite() { StartApplication("controls_test"); }
};

// --- States to start from, put in place directly ---

void Open(TForm1& f) { f.Button33Click(); }  // the lock gone, the title screen up
// These helpers call the form's handlers directly instead of sending mouse events. The state a
// case starts from therefore does not depend on the very controls the cases test.
void InGame(TForm1& f) {
  Open(f);
  f.Image31Click();
}
// The comma operator runs InGame first and then the one handler, so each of these six places is
// reached from the same fresh game start.
void Informatics(TForm1& f) { InGame(f), f.Button1Click(); }
void Exit(TForm1& f) { InGame(f), f.Button2Click(); }
void Secretary(TForm1& f) { InGame(f), f.Button3Click(); }
void Stairs(TForm1& f) { InGame(f), f.Button4Click(); }
void Toilet(TForm1& f) { InGame(f), f.Button5Click(); }
void Wardrobe(TForm1& f) { InGame(f), f.Button6Click(); }

// The sounds of a trip: its own ambience and the click start, the other five stop.
std::vector<std::string> Trip(const char* ambience) {
  // For example, Trip("MediaPlayer7") gives "Play MediaPlayer7", "Play MediaPlayer3" and a Stop
  // for 5, 6, 8, 9 and 10: seven entries in all.
  std::vector<std::string> sounds{std::string("Play ") + ambience, "Play MediaPlayer3"};
  // The comparison goes through string_view, so it compares characters rather than pointers. The
  // ambience is left out even when it comes from a different literal.
  for (const char* other :
       {"MediaPlayer5", "MediaPlayer6", "MediaPlayer7", "MediaPlayer8", "MediaPlayer9", "MediaPlayer10"})
    if (std::string_view(other) != ambience) sounds.push_back(std::string("Stop ") + other);
  // The order here does not matter, because the test sorts both this list and the recorded sounds
  // before comparing them.
  return sounds;
}

// Menu picks an item from the menu bar instead of pressing a widget. When coverage is counted,
// Hover stands for a mouse move and the other three gestures stand for a click.
enum class Gesture { Click, DoubleClick, Hover, Menu };

// One gesture on one control, with optional text typed into edit boxes before it.
struct Do {
  Gesture gesture;
  Id control;
  std::optional<QPoint> at = {};                            // inside the control; its centre if none
  std::vector<std::pair<Id, std::string_view>> typed = {};  // typed into edit boxes first
};

// Sees names only what changes; any control, dialogue or sound it leaves out is expected to stay
// as it was before the gesture.
struct Sees {
  std::vector<std::pair<Id, bool>> after = {};  // shown or hidden afterwards; every other control as it was
  std::optional<std::string_view> said = {};    // the dialogue afterwards; none: as it was
  std::vector<std::string> sounds = {};         // started and stopped, in any order
  // When true, the window must no longer be visible afterwards; when false, it must still be
  // visible.
  bool closes = false;
};

// "what" labels the case in failure traces. "before" puts the fresh window into the starting state
// through the form's handlers.
struct Case {
  const char* what;
  // A plain function pointer, so the captureless lambdas in kCases convert to it and kCases can
  // stay a constant array.
  void (*before)(TForm1&);
  Do does;
  Sees sees;
};

// clang-format off
const Case kCases[] = {
    // The menu bar, on every screen
    {"Меню under the lock changes nothing", [](TForm1&) {}, {Gesture::Menu, N2}, {}},
    {"Меню mid-game brings the title back with its music", InGame, {Gesture::Menu, N2}, {.after = {{TitleScreen, true}}, .sounds = {"Play MediaPlayer4"}}},
    {"Выход", InGame, {Gesture::Menu, N3}, {.closes = true}},
    {"О программе over the lock", [](TForm1&) {}, {Gesture::Menu, N5}, {.after = {{AboutPanel, true}}, .sounds = {"Play MediaPlayer11"}}},

    // The access lock
    {"mouse over the lock", [](TForm1&) {}, {Gesture::Hover, LockScreen, QPoint(20, 20)}, {.sounds = {"Play MediaPlayer1"}}},
    {"right codes", [](TForm1&) {}, {Gesture::Click, CheckTheCodes, {}, {{FirstCodeBox, AccessCodes[0]}, {SecondCodeBox, AccessCodes[1]}, {ThirdCodeBox, AccessCodes[2]}}}, {.after = {{EnterButton, true}}}},
    {"a wrong code", [](TForm1&) {}, {Gesture::Click, CheckTheCodes, {}, {{FirstCodeBox, AccessCodes[1]}}}, {.sounds = {"Play MediaPlayer2"}}},
    {"Вход", [](TForm1& f) { f.Show(EnterButton); }, {Gesture::Click, EnterButton}, {.after = {{LockScreen, false}}, .sounds = {"Play MediaPlayer4"}}},

    // The title screen: each word lights up its own highlight only, the ground none; the
    // pointer on its way to a click lights it up too
    {"over play", [](TForm1& f) { Open(f), f.Show(ExitLit); }, {Gesture::Hover, PlayWord}, {.after = {{PlayLit, true}, {ExitLit, false}}}},
    {"over options", [](TForm1& f) { Open(f), f.Show(PlayLit); }, {Gesture::Hover, OptionsWord}, {.after = {{OptionsLit, true}, {PlayLit, false}}}},
    {"over about", [](TForm1& f) { Open(f), f.Show(OptionsLit); }, {Gesture::Hover, AboutWord}, {.after = {{AboutLit, true}, {OptionsLit, false}}}},
    {"over exit", [](TForm1& f) { Open(f), f.Show(AboutLit); }, {Gesture::Hover, ExitWord}, {.after = {{ExitLit, true}, {AboutLit, false}}}},
    {"over the ground", [](TForm1& f) { Open(f), f.Show(OptionsLit); }, {Gesture::Hover, TitlePicture, QPoint(20, 100)}, {.after = {{OptionsLit, false}}}},
    {"play, a hotspot with no picture of its own", Open, {Gesture::Click, PlayWord}, {.after = {{PlayLit, true}, {TitleScreen, false}}, .sounds = {"Play MediaPlayer3", "Stop MediaPlayer4"}}},
    {"options", Open, {Gesture::Click, OptionsWord}, {.after = {{OptionsLit, true}, {OptionsPanel, true}}, .sounds = {"Play MediaPlayer3"}}},
    {"options, double-clicked where the panel leaves the word bare", Open, {Gesture::DoubleClick, OptionsWord, QPoint(10, 36)}, {.after = {{OptionsLit, true}, {OptionsPanel, true}}, .sounds = {"Play MediaPlayer3"}}},
    {"about", Open, {Gesture::Click, AboutWord}, {.after = {{AboutLit, true}, {AboutPanel, true}}, .sounds = {"Play MediaPlayer3", "Play MediaPlayer11"}}},
    {"exit", Open, {Gesture::Click, ExitWord}, {.after = {{ExitLit, true}}, .closes = true}},
    {"OK of the options", [](TForm1& f) { Open(f), f.Show(OptionsPanel); }, {Gesture::Click, OptionsOk}, {.after = {{OptionsPanel, false}}, .sounds = {"Play MediaPlayer3"}}},
    {"OK of the About panel", [](TForm1& f) { Open(f), f.Show(AboutPanel); }, {Gesture::Click, AboutOk}, {.after = {{AboutPanel, false}}, .sounds = {"Play MediaPlayer3"}}},

    // Travel
    {"to the classroom, first time", InGame, {Gesture::Click, GoToTheClassroom}, {.after = {{TheClassroom, true}, {TeacherFacingTheRoom, true}, {TeacherOnThePhone, false}}, .sounds = Trip("MediaPlayer5")}},
    {"to the classroom with the guard lured away", [](TForm1& f) { InGame(f), f.flags.GuardAway = 1; }, {Gesture::Click, GoToTheClassroom}, {.after = {{TheClassroom, true}, {GuardUpstairs, true}, {TeacherOnThePhone, false}}, .said = kGuardThreat, .sounds = Trip("MediaPlayer5")}},
    {"to the exit", InGame, {Gesture::Click, GoToTheSchoolExit}, {.after = {{TheSchoolExit, true}}, .sounds = Trip("MediaPlayer6")}},
    {"to the secretary", Informatics, {Gesture::Click, GoToTheSecretary}, {.after = {{TheSecretarysRoom, true}, {TheClassroom, false}}, .sounds = Trip("MediaPlayer7")}},
    {"to the staircase", InGame, {Gesture::Click, GoToTheStaircase}, {.after = {{TheStaircase, true}}, .sounds = Trip("MediaPlayer8")}},
    {"to the toilet", InGame, {Gesture::Click, GoToTheToilet}, {.after = {{TheToilet, true}}, .sounds = Trip("MediaPlayer9")}},
    {"to the cloakroom", InGame, {Gesture::Click, GoToTheCloakroom}, {.after = {{TheCloakroom, true}}, .sounds = Trip("MediaPlayer10")}},

    // Pick-ups, each clicked on its key-coloured ground or where its picture does not reach
    {"the paper before the call", Informatics, {Gesture::Click, PaperOnTheDesk, QPoint(1, 1)}, {.said = kPaperRefused}},
    {"the paper after the call", [](TForm1& f) { Informatics(f), f.flags.PaperAllowed = 1; }, {Gesture::Click, PaperOnTheDesk, QPoint(1, 1)}, {.after = {{PaperOnTheDesk, false}, {PaperHeld, true}}}},
    {"the phone-number scrap", Secretary, {Gesture::Click, PhoneScrapOnTheDesk, QPoint(1, 1)}, {.after = {{PhoneScrapOnTheDesk, false}, {PhoneScrapHeld, true}}}},
    {"the key", Wardrobe, {Gesture::Click, KeyOnTheHook, QPoint(55, 1)}, {.after = {{KeyOnTheHook, false}, {KeyHeld, true}}}},
    {"the lighter", Exit, {Gesture::Click, LighterOnTheFloor, QPoint(44, 62)}, {.after = {{LighterOnTheFloor, false}, {LighterHeld, true}}}},
    {"the toner", [](TForm1& f) { Informatics(f), f.Show(TonerOnTheDesk); }, {Gesture::Click, TonerOnTheDesk, QPoint(1, 47)}, {.after = {{TonerOnTheDesk, false}, {TonerHeld, true}}}},

    // Combining
    {"the scrap with the mobile", [](TForm1& f) { Informatics(f), f.Show(PhoneScrapHeld); }, {Gesture::Click, CombineButton, {}, {{CombineFirstBox, "2"}, {CombineSecondBox, "3"}}}, {.after = {{TeacherFacingTheRoom, false}, {TeacherOnThePhone, true}}, .said = kPhoneCall, .sounds = {"Play MediaPlayer3"}}},
    {"the pack with the lighter", [](TForm1& f) { Toilet(f), f.Show(PackHeld), f.Show(LighterHeld); }, {Gesture::Click, CombineButton, {}, {{CombineFirstBox, "6"}, {CombineSecondBox, "7"}}}, {.after = {{LitCigaretteHeld, true}}, .said = kCigaretteLit, .sounds = {"Play MediaPlayer3"}}},
    {"the mobile with the scrap", [](TForm1& f) { Informatics(f), f.Show(PhoneScrapHeld); }, {Gesture::Click, CombineButton, {}, {{CombineFirstBox, "3"}, {CombineSecondBox, "2"}}}, {.said = kNoUse, .sounds = {"Play MediaPlayer3"}}},

    // Applying
    {"the paper to the secretary", [](TForm1& f) { Secretary(f), f.Show(PaperHeld); }, {Gesture::Click, ApplyButton, {}, {{ApplyBox, "1"}}}, {.after = {{AskForTheForm, true}}, .said = kPaperAccepted, .sounds = {"Play MediaPlayer3"}}},
    {"the diskette to the secretary", [](TForm1& f) { Secretary(f), f.Show(DisketteHeld); }, {Gesture::Click, ApplyButton, {}, {{ApplyBox, "4"}}}, {.after = {{DisketteHeld, false}, {TonerOnTheDesk, true}}, .said = kTonerRunOut, .sounds = {"Play MediaPlayer3"}}},
    {"the toner to the secretary", [](TForm1& f) { Secretary(f), f.Show(TonerHeld); }, {Gesture::Click, ApplyButton, {}, {{ApplyBox, "4"}}}, {.after = {{TonerHeld, false}, {CertificateHeld, true}}, .said = kCertificateGiven, .sounds = {"Play MediaPlayer3"}}},
    {"the certificate to the guard", [](TForm1& f) { Exit(f), f.Show(CertificateHeld); }, {Gesture::Click, ApplyButton, {}, {{ApplyBox, "4"}}}, {.after = {{GuardAtTheDoor, false}, {WalkOut, true}}, .said = kGuardLetsOut, .sounds = {"Play MediaPlayer3"}}},
    {"the lit cigarette to the attendant", [](TForm1& f) { Wardrobe(f), f.Show(LitCigaretteHeld); }, {Gesture::Click, ApplyButton, {}, {{ApplyBox, "8"}}}, {.after = {{LitCigaretteHeld, false}, {PasswordNoteHeld, true}}, .said = kNoteGiven, .sounds = {"Play MediaPlayer3"}}},
    {"the key to the cleaner", [](TForm1& f) { Stairs(f), f.Show(KeyHeld); }, {Gesture::Click, ApplyButton, {}, {{ApplyBox, "4"}}}, {.after = {{Cleaner, false}, {LookBehindTheDoor, true}}, .said = kCleanerRunsOff, .sounds = {"Play MediaPlayer3"}}},
    {"the rag to the teacher", [](TForm1& f) { Informatics(f), f.Show(RagHeld); }, {Gesture::Click, ApplyButton, {}, {{ApplyBox, "5"}}}, {.said = kGlassesWiped, .sounds = {"Play MediaPlayer3"}}},
    {"the rag to the secretary", [](TForm1& f) { Secretary(f), f.Show(RagHeld); }, {Gesture::Click, ApplyButton, {}, {{ApplyBox, "5"}}}, {.said = kNoUse, .sounds = {"Play MediaPlayer3"}}},

    // Conversations, place by place
    {"asking to play on the computer", Informatics, {Gesture::Click, AskToPlay}, {.after = {{AskToPlay, false}}, .said = kMayIPlay}},
    {"the form question, glasses fogged", [](TForm1& f) { Informatics(f), f.Show(AskForTheForm); }, {Gesture::Click, AskForTheForm}, {.said = kCannotHear}},
    {"the form question, glasses wiped", [](TForm1& f) { Informatics(f), f.Show(AskForTheForm), f.flags.GlassesWiped = 1; }, {Gesture::Click, AskForTheForm}, {.after = {{AskForTheForm, false}, {OpenThePasswordPrompt, true}, {AskForThePassword, true}}, .said = kForgotPassword}},
    {"asking the guard to be let out", Exit, {Gesture::Click, AskToBeLetOut}, {.after = {{AskToBeLetOut, false}, {LieToTheGuard, true}}, .said = kNoNoteNoExit}},
    {"the lie to the guard", [](TForm1& f) { Exit(f), f.Button12Click(); }, {Gesture::Click, LieToTheGuard}, {.after = {{LieToTheGuard, false}, {GuardAtTheDoor, false}, {RushTheDoor, true}}, .said = kGuardRunsUp}},
    {"rushing the door", [](TForm1& f) { Exit(f), f.Hide(AskToBeLetOut), f.Show(RushTheDoor); }, {Gesture::Click, RushTheDoor}, {.after = {{RushTheDoor, false}}, .said = kDoorLocked}},
    {"asking the secretary for a note", Secretary, {Gesture::Click, AskForANote}, {.after = {{AskForANote, false}}, .said = kSecretaryBusy}},
    {"asking her again", [](TForm1& f) { Secretary(f), f.Show(AskForANoteAgain); }, {Gesture::Click, AskForANoteAgain}, {.after = {{AskForANoteAgain, false}}, .said = kBringPaper}},
    {"asking the cleaner to wash the stairs", Stairs, {Gesture::Click, AskToWashTheStairs}, {.after = {{AskToWashTheStairs, false}}, .said = kCleanerRefuses}},
    {"telling her the cloakroom is open", [](TForm1& f) { Stairs(f), f.Show(SayTheCloakroomIsOpen); }, {Gesture::Click, SayTheCloakroomIsOpen}, {.after = {{SayTheCloakroomIsOpen, false}}, .said = kCleanerDisbelieves}},
    {"looking behind the door", [](TForm1& f) { Stairs(f), f.Show(LookBehindTheDoor); }, {Gesture::Click, LookBehindTheDoor}, {.after = {{LookBehindTheDoor, false}, {RagHeld, true}}, .said = kRagFound}},
    {"asking the smoker how he feels", Toilet, {Gesture::Click, AskTheSmokerHowHeFeels}, {.after = {{AskTheSmokerHowHeFeels, false}}, .said = kSmokerFeelsBad}},
    {"asking him for a cigarette", [](TForm1& f) { Toilet(f), f.Show(AskForACigarette); }, {Gesture::Click, AskForACigarette}, {.after = {{AskForACigarette, false}, {PackHeld, true}}, .said = kPackGiven}},
    {"calling the attendant a lamer", Wardrobe, {Gesture::Click, CallTheAttendantALamer}, {.after = {{CallTheAttendantALamer, false}}, .said = kAttendantAngry}},
    {"the way-out question", [](TForm1& f) { Wardrobe(f), f.Show(AskTheWayOut); }, {Gesture::Click, AskTheWayOut}, {.after = {{AskTheWayOut, false}, {SayTheCloakroomIsOpen, true}, {AskForANoteAgain, true}}, .said = kAskSecretaryAgain}},
    {"asking for the password", [](TForm1& f) { Wardrobe(f), f.Show(AskForThePassword); }, {Gesture::Click, AskForThePassword}, {.after = {{AskForThePassword, false}, {AskForACigarette, true}}, .said = kWantsASwap}},

    // The teacher's computer and the door
    {"Ввести пароль...", [](TForm1& f) { Informatics(f), f.Show(OpenThePasswordPrompt); }, {Gesture::Click, OpenThePasswordPrompt}, {.after = {{PasswordPrompt, true}}}},
    {"a wrong password", [](TForm1& f) { Informatics(f), f.Show(PasswordPrompt); }, {Gesture::Click, EnterThePassword, {}, {{PasswordBox, "1234"}}}, {.after = {{PasswordPrompt, false}}, .said = kPasswordWrong}},
    {"the right password", [](TForm1& f) { Informatics(f), f.Show(OpenThePasswordPrompt), f.Show(PasswordPrompt), f.Show(KeyHeld); }, {Gesture::Click, EnterThePassword, {}, {{PasswordBox, ComputerPassword}}}, {.after = {{PasswordPrompt, false}, {OpenThePasswordPrompt, false}, {KeyHeld, false}, {DisketteHeld, true}}, .said = kPasswordRight}},
    {"Выйти из школы", [](TForm1& f) { Exit(f), f.Show(WalkOut); }, {Gesture::Click, WalkOut}, {.after = {{Congratulations, true}}}},
    {"Выход of the congratulations", [](TForm1& f) { Exit(f), f.Show(Congratulations); }, {Gesture::Click, LeaveTheGame}, {.closes = true}},
};
// clang-format on

// Whether each control's widget is shown, as far as its own flag goes.
std::vector<bool> Shown(const Form1Window& window) {
  // The result is in kLayout order, so Index(id) must give the same position that kLayout gives
  // the control.
  std::vector<bool> shown;
  // A control whose widget the window returns as null counts as not shown instead of being
  // dereferenced.
  for (const ControlSpec& c : kLayout) shown.push_back(window.widget(c.id) && !window.widget(c.id)->isHidden());
  return shown;
}

// Each case runs on its own fresh window and sound, in table order. After all cases, every event
// binding must have been reached by at least one of them.
TEST_F(Controls, EachClickAndMoveDoesWhatTheGameSays) {
  // Collects the control and event of every gesture delivered, for the coverage check after the
  // loop.
  std::set<std::pair<Id, Event>> reached;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    // A new window per case, so no flag, visibility or dialogue carries over from the case before.
    Fresh fresh;
    Form1Window& window = fresh.window;
    Player& player = fresh.player;
    // The starting state is set on the form behind the window. Mirror is called before any widget
    // is read or typed into, so the baseline below is taken from what the window then shows.
    c.before(window.form());
    window.Mirror();
    // Typing comes before the baseline is taken, so whatever typing alone changes counts as part
    // of the starting state and not as the gesture's effect.
    for (auto [edit, text] : c.does.typed) player.Type(edit, text);
    std::vector<bool> expected = Shown(window);
    // The baseline is then overridden per control. In the "options" case, OptionsLit and
    // OptionsPanel become true and every other entry keeps its current state.
    for (auto [id, visible] : c.sees.after) expected[Index(id)] = visible;
    // With no expected dialogue, the current dialogue is used, so the gesture must leave it
    // unchanged.
    const QString said = c.sees.said ? ToQString(*c.sees.said) : player.Dialogue();
    // The sounds recorded during setup and typing are taken out and dropped here, so the Take
    // after the gesture returns only the gesture's own sounds.
    fresh.sound.Take();

    const Do& d = c.does;
    switch (d.gesture) {
      case Gesture::Click: player.Click(d.control, d.at); break;
      case Gesture::DoubleClick: player.DoubleClick(d.control, d.at); break;
      case Gesture::Hover: player.Hover(d.control, d.at); break;
      // Choose reports false when the menu never appears. The failure is recorded and the
      // remaining checks still run.
      case Gesture::Menu: EXPECT_TRUE(player.Choose(d.control)) << "the menu never showed"; break;
    }
    // Click, DoubleClick and Menu all count as Click. The double-clicked OptionsWord case, for
    // example, marks the pair {OptionsWord, Click}.
    reached.insert({d.control, d.gesture == Gesture::Hover ? Event::MouseMove : Event::Click});

    const std::vector<bool> shown = Shown(window);
    // The message names the control and how it differs: when it was expected shown but is hidden,
    // the name is followed by " hidden".
    for (const ControlSpec& k : kLayout)
      EXPECT_EQ(shown[Index(k.id)], expected[Index(k.id)]) << k.name << (expected[Index(k.id)] ? " hidden" : " shown");
    EXPECT_EQ(player.Dialogue(), said);
    // Vectors rather than sets, so sorting both sides ignores order but still catches a sound
    // played twice or one missing.
    std::vector<std::string> sounds = fresh.sound.Take(), wanted = c.sees.sounds;
    std::sort(sounds.begin(), sounds.end());
    std::sort(wanted.begin(), wanted.end());
    EXPECT_EQ(sounds, wanted);
    // A window that closed is no longer visible, so visibility stands in for the closes flag.
    EXPECT_EQ(window.isVisible(), !c.sees.closes);
  }
  // Any binding in events::kBindings whose control and event no case reached fails here, naming
  // the control.
  for (const events::Binding& b : events::kBindings)
    EXPECT_TRUE(reached.contains({b.control, b.event})) << "no case for " << Spec(b.control).name;
}

// Checks the start state on a fresh window: each control with a widget, other than Form1, must be
// hidden exactly when it is in this list.
TEST_F(Controls, HiddenAtStartAreExactlyThese) {
  // clang-format off
  const std::set<Id> hidden{
      TheClassroom, GuardUpstairs, TonerOnTheDesk, AskForTheForm, OpenThePasswordPrompt, PasswordPrompt,                    // the classroom
      TheSchoolExit, LieToTheGuard, RushTheDoor, WalkOut, Congratulations,                            // the exit
      TheSecretarysRoom, AskForANoteAgain, TheStaircase, SayTheCloakroomIsOpen, LookBehindTheDoor, TheToilet, AskForACigarette,          // secretary, stairs, toilet
      TheCloakroom, AskTheWayOut, AskForThePassword,                                              // the cloakroom
      PaperHeld, PhoneScrapHeld, KeyHeld, RagHeld, PackHeld, LighterHeld, LitCigaretteHeld, PasswordNoteHeld,   // the inventory but the mobile
      DisketteHeld, TonerHeld, CertificateHeld,
      PlayLit, OptionsLit, AboutLit, ExitLit, OptionsPanel, EnterButton, AboutPanel,          // the front screens
  };
  // clang-format on
  Fresh fresh;
  for (const ControlSpec& c : kLayout) {
    QWidget* w = fresh.window.widget(c.id);
    // Controls without a widget are skipped, and Form1 is left out of the comparison.
    if (w && c.id != Form1) {
      EXPECT_EQ(w->isHidden(), hidden.contains(c.id)) << c.name;
    }
  }
}

// What the window shows for a control: a button's or menu item's caption, a picture's hint
// (what its tooltip says), or, for what only paints its caption, the caption it was made with.
QString Shows(const Form1Window& window, Id id) {
  // Checked in order: a menu action's text first, then a button's caption, then a picture's
  // accessible name, and otherwise the caption kept in the control's spec.
  if (QAction* action = window.action(id)) return action->text();
  QWidget* w = window.widget(id);
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
  if (Spec(id).kind == Kind::Picture) return w->accessibleName();
  // For controls that only paint their caption, the spec's text is returned. The check then
  // compares the spec's caption with kCaptions rather than anything read back from a widget.
  return ToQString(Spec(id).text);
}

// Every entry of kCaptions is compared with what Shows returns. Radio groups, the About memo and
// Label8 are checked separately below.
TEST_F(Controls, CaptionsAndHintsAreTheGamesOwnLetterForLetter) {
  Fresh fresh;
  const Form1Window& window = fresh.window;
  for (const Caption& c : kCaptions) EXPECT_EQ(Shows(window, c.control), ToQString(c.text)) << Spec(c.control).name;

  const Id groups[] = {RadioGroup1, RadioGroup2};
  // Each of the two groups must hold exactly three buttons. They are compared, in the order
  // findChildren returns them, with that group's row of kRadioItems.
  for (std::size_t g = 0; g < 2; ++g) {
    const auto radios = window.widget(groups[g])->findChildren<QAbstractButton*>();
    // ASSERT stops the test here, so the loop below never indexes past a shorter list.
    ASSERT_EQ(radios.size(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(radios[i]->text(), ToQString(kRadioItems[g][i]));
  }
  // The memo's text is split on newlines and must come to exactly seven lines, though only the
  // first three are compared with kAboutFirstLines.
  const QStringList about = static_cast<QPlainTextEdit*>(window.widget(Memo3))->toPlainText().split('\n');
  ASSERT_EQ(about.size(), 7);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(about[i], ToQString(kAboutFirstLines[i]));
  // Label8 is checked only by its beginning, and through its spec text rather than through the
  // widget.
  EXPECT_TRUE(ToQString(Spec(Label8).text).startsWith(ToQString(kAddonsStart)));
}

}  // namespace
}  // namespace kvartulin
