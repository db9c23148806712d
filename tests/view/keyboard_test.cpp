// The whole story played through the real window by keys alone, as a player who cannot see
// it plays: Tab and Shift+Tab to reach a control, Space or Enter to press it, digits to type.
// No click, no accessibility action, no handler called. After each step the focus is where
// the player needs it and the dialogue box says what it must. Then each screen reached in each
// way, by the mouse, by the keys and through the menu bar, and coming back to a place: where
// the focus lands and what a screen reader is told; F2 and F10 on every screen.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/covering.h"
#include "core/descriptions.h"
#include "core/game_content.h"
#include "core/roles.h"
#include "support/game_texts.h"
#include "support/screens.h"
#include "support/shown_window.h"
#include "view/text.h"

namespace kvartulin {
namespace {

using enum Id;
using namespace game_texts;

enum class Press : std::uint8_t { Space, Enter, Type };

// One step: the focus brought to `control` by Tab (or Shift+Tab when `back`), then pressed or
// typed into; `focusAfter` is where the focus must be then.
struct Step {
  Id control;
  Press press;
  Id focusAfter;
  std::string_view says = {};  // the dialogue box's new line; empty when it keeps the last
  std::string_view typed = {};
  bool back = false;
};

// clang-format off
const Step kByKeys[]{
    {FirstCodeBox,          Press::Type,  FirstCodeBox,          {},         AccessCodes[0]},
    {SecondCodeBox,         Press::Type,  SecondCodeBox,         {},         AccessCodes[1]},
    {ThirdCodeBox,          Press::Type,  ThirdCodeBox,          {},         AccessCodes[2]},
    {CheckTheCodes,         Press::Space, CheckTheCodes},
    {EnterButton,           Press::Enter, PlayWord},  // the lock opens onto "Играть"
    {PlayWord,              Press::Space, GoToTheClassroom},  // play: the first place
    {GoToTheSecretary,      Press::Space, GoToTheSecretary},
    {PhoneScrapOnTheDesk,   Press::Enter, AskForANote},  // the scrap taken: the next control of the scene
    {GoToTheCloakroom,      Press::Space, GoToTheCloakroom},
    {KeyOnTheHook,          Press::Space, CallTheAttendantALamer},
    {GoToTheStaircase,      Press::Space, GoToTheStaircase},
    {ApplyBox,              Press::Type,  ApplyBox,              {},         "4"},
    {ApplyButton,           Press::Space, ApplyButton,           kCleanerRunsOff},
    {LookBehindTheDoor,     Press::Space, AskToWashTheStairs,    kRagFound},  // the one-time search gone: the scene's own next
    {GoToTheClassroom,      Press::Space, GoToTheClassroom,      {},         {}, true},
    {CombineFirstBox,       Press::Type,  CombineFirstBox,       {},         "2"},
    {CombineSecondBox,      Press::Type,  CombineSecondBox,      {},         "3"},
    {CombineButton,         Press::Space, CombineButton,         kPhoneCall, {}, true},
    {PaperOnTheDesk,        Press::Space, AskToPlay},
    {ApplyBox,              Press::Type,  ApplyBox,              {},         "5"},
    {ApplyButton,           Press::Enter, ApplyButton,           kGlassesWiped},
    {GoToTheSecretary,      Press::Space, GoToTheSecretary},
    {ApplyBox,              Press::Type,  ApplyBox,              {},         "1"},
    {ApplyButton,           Press::Space, ApplyButton,           kPaperAccepted},
    {GoToTheClassroom,      Press::Space, GoToTheClassroom},
    {AskForTheForm,         Press::Space, OpenThePasswordPrompt, kForgotPassword},
    {OpenThePasswordPrompt, Press::Space, PasswordBox},  // the prompt opens with its box
    {PasswordBox,           Press::Type,  PasswordBox,           {},         ComputerPassword},
    {EnterThePassword,      Press::Enter, AskToPlay,             kPasswordRight},  // the prompt gone: back to the scene
    {GoToTheSecretary,      Press::Space, GoToTheSecretary},
    {ApplyBox,              Press::Type,  ApplyBox,              {},         "4"},
    {ApplyButton,           Press::Space, ApplyButton,           kTonerRunOut},
    {GoToTheClassroom,      Press::Space, GoToTheClassroom},
    {TonerOnTheDesk,        Press::Space, AskToPlay},
    {GoToTheSecretary,      Press::Space, GoToTheSecretary},
    {ApplyBox,              Press::Type,  ApplyBox,              {},         "4"},
    {ApplyButton,           Press::Space, ApplyButton,           kCertificateGiven},
    {GoToTheSchoolExit,     Press::Space, GoToTheSchoolExit},
    {ApplyBox,              Press::Type,  ApplyBox,              {},         "4"},
    {ApplyButton,           Press::Space, ApplyButton,           kGuardLetsOut},
    {WalkOut,               Press::Space, WalkOut},
    {LeaveTheGame,          Press::Enter, LeaveTheGame},
};
// clang-format on

class Keyboard : public ShownWindow {
 protected:
  void SetUp() override {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  static QWidget* Focused() { return QApplication::focusWidget(); }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window.windowHandle(), key, modifiers);
    // An edit box reached by Tab selects what it holds once the focus is told.
    QCoreApplication::processEvents();
  }

  // Tab until the focus is on `target`, never more than once round the window.
  void TabTo(Id target, bool back) {
    for (int i = 0; i < 80 && Focused() != window.widget(target); ++i)
      Key(Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    ASSERT_EQ(Focused(), window.widget(target)) << "Tab never reached " << Spec(target).name;
  }

  QString Dialogue() const { return static_cast<QPlainTextEdit*>(window.widget(DialogueBox))->toPlainText(); }
};

TEST_F(Keyboard, FromTheLockToTheDoorByKeysAlone) {
  QString says;
  for (const Step& step : kByKeys) {
    SCOPED_TRACE(std::string(Spec(step.control).name) + (step.typed.empty() ? "" : " <- " + std::string(step.typed)));
    TabTo(step.control, step.back);
    switch (step.press) {
      case Press::Space: Key(Qt::Key_Space); break;
      case Press::Enter: Key(Qt::Key_Return); break;
      case Press::Type:
        for (const char c : step.typed) QTest::keyClick(window.windowHandle(), c);
        break;
    }
    if (!window.isVisible()) break;
    if (!step.says.empty()) says = ToQString(step.says);
    EXPECT_EQ(Dialogue(), says);
    EXPECT_EQ(Focused(), window.widget(step.focusAfter))
        << "focus on " << (Focused() ? Focused()->objectName().toStdString() : "nothing");
  }
  EXPECT_FALSE(window.isVisible()) << "the congratulations' \"Выход\" closes the game";
}

// Every clickable picture of a screen is reached by Tab after its buttons and boxes, and the
// title's four words in their order on the screen; a picture reached by Tab shows it.
TEST_F(Keyboard, PicturesComeAfterTheButtonsOfTheirScreen) {
  window.form().Button33Click();
  window.Mirror();
  EXPECT_EQ(Focused(), window.widget(PlayWord));
  // The focus mark shows once the focus moves by keys, never to a player on the mouse.
  const QImage unmarked = window.widget(PlayWord)->grab().toImage();
  for (Id next : {OptionsWord, AboutWord, ExitWord, PlayWord}) {
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focused(), window.widget(next)) << Spec(next).name;
  }
  EXPECT_NE(window.widget(PlayWord)->grab().toImage(), unmarked);
  Key(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(Focused(), window.widget(ExitWord));

  Key(Qt::Key_Tab);
  Key(Qt::Key_Return);                 // "Играть"
  window.form().Show(TonerOnTheDesk);  // the toner beside the paper
  window.widget(GoToTheClassroom)->setFocus();
  Key(Qt::Key_Space);
  std::vector<QWidget*> order;
  for (QWidget* w = Focused(); order.empty() || w != order.front(); w = Focused()) {
    order.push_back(w);
    Key(Qt::Key_Tab);
  }
  const std::vector<QWidget*> expected{
      window.widget(GoToTheClassroom), window.widget(GoToTheSecretary), window.widget(GoToTheSchoolExit),
      window.widget(GoToTheStaircase), window.widget(GoToTheToilet),    window.widget(GoToTheCloakroom),
      window.widget(DialogueBox),      window.widget(CombineButton),    window.widget(CombineFirstBox),
      window.widget(CombineSecondBox), window.widget(ApplyBox),         window.widget(ApplyButton),
      window.widget(AskToPlay),        window.widget(PaperOnTheDesk),   window.widget(TonerOnTheDesk)};
  ASSERT_EQ(order.size(), expected.size());
  // The scene's own buttons come first in the window's chain, before the frame's; the ring
  // is the same read from the classroom's button.
  for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], expected[i]) << i;
}

// F10 takes the menu bar to the keys: along it by Left and Right, "О программе" as well,
// though it has no menu; Return acts, Escape leaves it.
TEST_F(Keyboard, F10GoesAlongTheMenuBar) {
  QMenuBar* bar = window.menuBar();
  Key(Qt::Key_F10);
  EXPECT_EQ(bar->activeAction(), window.action(N1));
  EXPECT_EQ(Focused(), bar);
  Key(Qt::Key_Right);
  EXPECT_EQ(bar->activeAction(), window.action(N5));
  EXPECT_EQ(Focused(), bar);
  Key(Qt::Key_Left);
  EXPECT_EQ(bar->activeAction(), window.action(N1));
  Key(Qt::Key_Escape);
  EXPECT_NE(Focused(), bar);
  EXPECT_EQ(bar->activeAction(), nullptr);

  // From the opened menu too.
  Key(Qt::Key_F10);
  Key(Qt::Key_Down);
  ASSERT_TRUE(window.action(N1)->menu()->isVisible());
  Key(Qt::Key_Right);
  EXPECT_FALSE(window.action(N1)->menu()->isVisible());
  EXPECT_EQ(bar->activeAction(), window.action(N5));
  Key(Qt::Key_Return);
  EXPECT_TRUE(window.form().Visible(AboutPanel)) << "\"О программе\" opens the About panel";
}

// What a screen reader is given to speak: the window's notification, as a reader finds it.
QString Heard(Form1Window& window) {
  std::vector<QAccessibleInterface*> open{QAccessible::queryAccessibleInterface(&window)};
  while (!open.empty()) {
    QAccessibleInterface* iface = open.back();
    open.pop_back();
    if (!iface || iface->state().invisible) continue;
    if (iface->role() == QAccessible::Notification) return iface->text(QAccessible::Name);
    for (int i = 0; i < iface->childCount(); ++i) open.push_back(iface->child(i));
  }
  return {};
}

// A window of its own for each case, the game put in place through its handlers, shown and
// active, with nothing said yet.
struct Fresh {
  explicit Fresh(void (*reach)(TForm1&)) {
    reach(window.form());
    window.Mirror();
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window.windowHandle(), key, modifiers);
    QCoreApplication::processEvents();
  }
  QWidget* Focused() const { return QApplication::focusWidget(); }
  std::string FocusName() const { return Focused() ? Focused()->objectName().toStdString() : "nothing"; }

  RecordingSound sound;
  Form1Window window{sound};
  Player player{window};
};

// How the player comes somewhere: by the game's start, by the mouse, by a key on the control
// that has the focus (reached by Tab), or through the menu bar, by the mouse or by F10 and the
// arrows.
enum class Way : std::uint8_t { Start, Click, Space, Return, KeypadEnter, Menu, F10 };

struct Arrival {
  const char* name;
  void (*before)(TForm1&);  // where the player stands, put there through the handlers
  Id from;                  // the control the focus is on; Form1: where the window put it
  Way way;
  Id control;         // the control pressed or clicked, or the menu item chosen
  Id focus;           // where the focus lands
  std::string heard;  // what a screen reader is told; empty: nothing
};

void Nowhere(TForm1&) {}
void PromptOffered(TForm1& f) { screens::Classroom(f), f.Show(OpenThePasswordPrompt); }
void PromptOpen(TForm1& f) { PromptOffered(f), f.Button23Click(); }
void PromptLeftOpen(TForm1& f) { PromptOpen(f), f.Button3Click(); }
void OptionsOpen(TForm1& f) { screens::Title(f), f.Image35Click(); }
void AboutOverTheTitle(TForm1& f) { screens::Title(f), f.Image36Click(); }
void AboutOverTheLock(TForm1& f) { f.N5Click(); }
void AboutOverTheClassroom(TForm1& f) { screens::Classroom(f), f.N5Click(); }
void LetOut(TForm1& f) { screens::Exit(f), screens::Apply(f, CertificateHeld, "4"); }

// A place as it is told on arrival: its name, what its backdrop shows, then `rest`.
std::string Place(Location location, std::string_view rest) {
  return std::string(Spec(SpecOf(location).button).text) + ". " + std::string(SceneDescription(location)) + " " +
         std::string(rest);
}

const std::string kTitle = "Квартулин. v 1.0.2";
const std::string kGame = "Выберите локацию. Чердак Софт - cherdak.example - Kvart";
const std::string kAbout =
    "О программе. Квартулин. Программирование и графика: Кирилл Туманов (Kvart). © Чердак Софт, 2003. cherdak.example";
const std::string kSecretary =
    Place(Location::SecretaryRoom, "Здесь: Листочек с телефоном школы. Новое действие: Попросить записку");
// Nothing was told in a fresh window, so both actions are new to the reader; the prompt is told
// last, by its name.
const std::string kClassroomWithThePrompt = Place(
    Location::Informatics,
    "Здесь: Мирель Дюсо, стоит у своего стола лицом к классу; Лист чистой бумаги. Новые действия: Спросить у Мирель "
    "Дюсо разрешения посидеть на компьютере; Ввести пароль... Ввести пароль");

// clang-format off
const Arrival kArrivals[]{
    // The lock, as the game starts: the first code's box, nothing said.
    {"start",                         Nowhere,               Form1,    Way::Start,       Form1,    FirstCodeBox,    {}},
    // The title, by "Вход" in every way: "Играть" takes the focus.
    {"title by a click",            screens::CodesRight, Form1,       Way::Click,       EnterButton, PlayWord, kTitle},
    {"title by Space",              screens::CodesRight, EnterButton, Way::Space,       EnterButton, PlayWord, kTitle},
    {"title by Return",             screens::CodesRight, EnterButton, Way::Return,      EnterButton, PlayWord, kTitle},
    {"title by the keypad's Enter", screens::CodesRight, EnterButton, Way::KeypadEnter, EnterButton, PlayWord, kTitle},
    // The game, by "Играть": the first place's button.
    {"game by a click",            screens::Title, Form1,    Way::Click,       PlayWord, GoToTheClassroom, kGame},
    {"game by Space",              screens::Title, PlayWord, Way::Space,       PlayWord, GoToTheClassroom, kGame},
    {"game by Return",             screens::Title, PlayWord, Way::Return,      PlayWord, GoToTheClassroom, kGame},
    {"game by the keypad's Enter", screens::Title, PlayWord, Way::KeypadEnter, PlayWord, GoToTheClassroom, kGame},
    // The options: the focus stays on the title, which the panel leaves in sight.
    {"options by a click",      screens::Title, Form1,       Way::Click, OptionsWord, PlayWord,    "Настройки"},
    {"options by Space",        screens::Title, OptionsWord, Way::Space, OptionsWord, OptionsWord, "Настройки"},
    {"options closed by Space", OptionsOpen,    OptionsOk,   Way::Space, OptionsOk,   PlayWord,    {}},
    // The About panel takes the focus to its "OK", from the title, the lock and the game alike,
    // by the mouse or the keys; closed, the focus goes on in the screen beneath.
    {"About from the title by Space", screens::Title,        AboutWord,        Way::Space,       AboutWord, AboutOk,      kAbout},
    {"About from the lock, by mouse", Nowhere,               Form1,            Way::Menu,        N5,        AboutOk,      kAbout},
    {"About from the lock, by F10",   Nowhere,               Form1,            Way::F10,         N5,        AboutOk,      kAbout},
    {"About from a place, by mouse",  screens::Classroom,    GoToTheClassroom, Way::Menu,        N5,        AboutOk,      kAbout},
    {"About from a place, by F10",    screens::Classroom,    GoToTheClassroom, Way::F10,         N5,        AboutOk,      kAbout},
    {"About closed over the title",   AboutOverTheTitle,     AboutOk,          Way::Space,       AboutOk,   PlayWord,     {}},
    {"About closed over the lock",    AboutOverTheLock,      AboutOk,          Way::Return,      AboutOk,   FirstCodeBox, {}},
    {"About closed over a place",     AboutOverTheClassroom, AboutOk,          Way::KeypadEnter, AboutOk,   DialogueBox,  {}},
    // "Меню" brings the title back with "Играть" in focus; over the lock it does nothing.
    {"title again, by mouse", screens::Classroom, GoToTheClassroom, Way::Menu, N2, PlayWord,     kTitle},
    {"title again, by F10",   screens::Classroom, GoToTheClassroom, Way::F10,  N2, PlayWord,     kTitle},
    {"Меню over the lock",    Nowhere,            Form1,            Way::Menu, N2, FirstCodeBox, {}},
    // A place: the focus stays on its button, the place is told.
    {"a place by a click",            screens::InGame, GoToTheClassroom, Way::Click,       GoToTheSecretary, GoToTheSecretary, kSecretary},
    {"a place by Space",              screens::InGame, GoToTheSecretary, Way::Space,       GoToTheSecretary, GoToTheSecretary, kSecretary},
    {"a place by Return",             screens::InGame, GoToTheSecretary, Way::Return,      GoToTheSecretary, GoToTheSecretary, kSecretary},
    {"a place by the keypad's Enter", screens::InGame, GoToTheSecretary, Way::KeypadEnter, GoToTheSecretary, GoToTheSecretary, kSecretary},
    // A picture taken: clicked, the focus stays where it was; pressed, it goes on in the scene.
    {"a picture clicked",               screens::Secretary, GoToTheSecretary,    Way::Click,       PhoneScrapOnTheDesk, GoToTheSecretary, "Взято: Листочек с телефоном школы — предмет № 2"},
    {"a picture by Space",              screens::Secretary, PhoneScrapOnTheDesk, Way::Space,       PhoneScrapOnTheDesk, AskForANote,      "Взято: Листочек с телефоном школы — предмет № 2"},
    {"a picture by Return",             screens::Secretary, PhoneScrapOnTheDesk, Way::Return,      PhoneScrapOnTheDesk, AskForANote,      "Взято: Листочек с телефоном школы — предмет № 2"},
    {"a picture by the keypad's Enter", screens::Secretary, PhoneScrapOnTheDesk, Way::KeypadEnter, PhoneScrapOnTheDesk, AskForANote,      "Взято: Листочек с телефоном школы — предмет № 2"},
    // The password prompt takes the focus to its box when it opens where the player stands...
    {"the prompt by Space",   PromptOffered, OpenThePasswordPrompt, Way::Space, OpenThePasswordPrompt, PasswordBox, "Ввести пароль"},
    {"the prompt by a click", PromptOffered, GoToTheClassroom,      Way::Click, OpenThePasswordPrompt, PasswordBox, "Ввести пароль"},
    // ...but not when the player comes back to it left open: the focus stays on the place's
    // button, and the place is told with the prompt in it.
    {"the prompt left open",          PromptOpen,     PasswordBox,      Way::Click,  GoToTheSecretary, GoToTheSecretary, kSecretary},
    {"back to the prompt, by mouse",  PromptLeftOpen, GoToTheSecretary, Way::Click,  GoToTheClassroom, GoToTheClassroom, kClassroomWithThePrompt},
    {"back to the prompt, by Space",  PromptLeftOpen, GoToTheClassroom, Way::Space,  GoToTheClassroom, GoToTheClassroom, kClassroomWithThePrompt},
    {"back to the prompt, by Return", PromptLeftOpen, GoToTheClassroom, Way::Return, GoToTheClassroom, GoToTheClassroom, kClassroomWithThePrompt},
    // The congratulations: told whole; the focus stays on the button that brought them.
    {"the congratulations",           LetOut,                WalkOut, Way::Space,       WalkOut, WalkOut,
     "Поздравляем. CONGRATULATIONS! Вы прошли всю игру!!! Аддоны, патчи и новые версии на cherdak.example"},
};
// clang-format on

TEST(KeyboardPaths, EachWayToEachScreenLeavesTheFocusAndTellsAReader) {
  StartApplication("keyboard_test");
  for (const Arrival& a : kArrivals) {
    SCOPED_TRACE(a.name);
    Fresh f(a.before);
    if (a.from != Form1) f.window.widget(a.from)->setFocus(Qt::TabFocusReason);
    switch (a.way) {
      case Way::Start: break;
      case Way::Click: f.player.Click(a.control); break;
      case Way::Space: f.Key(Qt::Key_Space); break;
      case Way::Return: f.Key(Qt::Key_Return); break;
      case Way::KeypadEnter: f.Key(Qt::Key_Enter, Qt::KeypadModifier); break;
      case Way::Menu: ASSERT_TRUE(f.player.Choose(a.control)); break;
      case Way::F10:
        // "Файл" is lit first; "О программе" lies to its right, "Меню" is the first under it.
        f.Key(Qt::Key_F10);
        f.Key(a.control == N5 ? Qt::Key_Right : Qt::Key_Down);
        f.Key(Qt::Key_Return);
        break;
    }
    EXPECT_EQ(f.Focused(), f.window.widget(a.focus)) << "focus on " << f.FocusName();
    EXPECT_EQ(Heard(f.window).toStdString(), a.heard);
  }
}

// The inventory as a reader finds it in the window: the names of the items its group shows,
// or nothing while the group is out of sight.
std::vector<QString> InventoryInSight(Form1Window& window) {
  std::vector<QAccessibleInterface*> open{QAccessible::queryAccessibleInterface(&window)};
  while (!open.empty()) {
    QAccessibleInterface* iface = open.back();
    open.pop_back();
    if (!iface || iface->state().invisible) continue;
    if (iface->role() == QAccessible::Grouping && iface->text(QAccessible::Name) == "Инвентарь") {
      std::vector<QString> items;
      for (int i = 0; i < iface->childCount(); ++i)
        if (QAccessibleInterface* item = iface->child(i);
            item && !item->state().invisible && item->role() == QAccessible::Graphic)
          items.push_back(item->text(QAccessible::Name));
      return items;
    }
    for (int i = 0; i < iface->childCount(); ++i) open.push_back(iface->child(i));
  }
  return {};
}

// F2 on every screen reads the inventory as far as the player sees it: nothing while the lock
// or the title lies over it, else every item in sight and no other.
TEST(KeyboardPaths, F2ReadsOnlyTheInventoryInSight) {
  StartApplication("keyboard_test");
  std::vector<Screen> screens(std::begin(kScreens), std::end(kScreens));
  screens.push_back({"lock_about", AboutOverTheLock});
  screens.push_back({"classroom_about", AboutOverTheClassroom});
  screens.push_back(
      {"classroom_note", [](TForm1& f) { screens::Classroom(f), f.Show(PasswordNoteHeld), f.Show(TonerHeld); }});
  const std::map<std::string_view, QString> exactly{
      {"lock", ""},
      {"title", ""},
      {"title_options", ""},
      {"lock_about", ""},
      {"game", "Инвентарь: Ваш мобильник — предмет № 3"},
      {"classroom_about", "Инвентарь: Ваш мобильник — предмет № 3"},
      {"classroom_note",
       "Инвентарь: Ваш мобильник — предмет № 3; Тонер — предмет № 4; Записка с паролем — предмет № 8, "
       "на ней: " +
           [] {
             QString digits;
             for (const char d : ComputerPassword) digits += (digits.isEmpty() ? "" : " ") + QString(QChar(d));
             return digits;
           }()},
  };
  for (const Screen& screen : screens) {
    SCOPED_TRACE(screen.name);
    Fresh f(screen.reach);
    f.Key(Qt::Key_F2);
    const QString heard = Heard(f.window);
    if (const auto exact = exactly.find(screen.name); exact != exactly.end()) {
      EXPECT_EQ(heard, exact->second);
    }
    const std::vector<QString> items = InventoryInSight(f.window);
    if (items.empty()) {
      EXPECT_EQ(heard, "") << "the inventory is out of sight";
      continue;
    }
    EXPECT_TRUE(heard.startsWith("Инвентарь: ")) << heard.toStdString();
    for (const QString& item : items) EXPECT_TRUE(heard.contains(item)) << item.toStdString() << " in sight, not read";
    EXPECT_EQ(heard.count("предмет №"), static_cast<qsizetype>(items.size())) << heard.toStdString();
  }
}

// F10 lights "Файл" wherever the focus is, on every screen, and Down opens its menu; Escape
// closes the menu and then leaves the bar, the focus back where it was, and nothing done.
TEST(KeyboardPaths, F10OpensFileAndEscapeLeavesItUndone) {
  StartApplication("keyboard_test");
  const struct {
    const char* name;
    void (*reach)(TForm1&);
    Id focus;
  } cases[]{
      {"lock", Nowhere, FirstCodeBox},
      {"title", screens::Title, PlayWord},
      {"a place", screens::Classroom, GoToTheClassroom},
      {"a picture in a place", screens::Secretary, PhoneScrapOnTheDesk},
      {"the password prompt", PromptOpen, PasswordBox},
      {"About", AboutOverTheClassroom, AboutOk},
      {"the congratulations", LetOut, LeaveTheGame},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh f(c.reach);
    f.window.widget(c.focus)->setFocus(Qt::TabFocusReason);
    const auto visible = f.window.form().VisibleFlags();
    const std::string said = f.window.form().Text(DialogueBox);
    QMenuBar* bar = f.window.menuBar();
    QMenu* file = f.window.action(N1)->menu();

    f.Key(Qt::Key_F10);
    EXPECT_EQ(bar->activeAction(), f.window.action(N1));
    EXPECT_FALSE(file->isVisible()) << "lit, not yet open";
    f.Key(Qt::Key_Down);
    EXPECT_TRUE(file->isVisible());
    EXPECT_EQ(file->activeAction(), f.window.action(N2));
    f.Key(Qt::Key_Escape);
    EXPECT_FALSE(file->isVisible());
    EXPECT_EQ(bar->activeAction(), f.window.action(N1)) << "the bar still lit";
    f.Key(Qt::Key_Escape);
    EXPECT_EQ(bar->activeAction(), nullptr);
    EXPECT_EQ(f.Focused(), f.window.widget(c.focus)) << "focus on " << f.FocusName();

    // Opened by the mouse, closed by Escape.
    ASSERT_TRUE(f.player.Choose(N1));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
    QTest::keyClick(file, Qt::Key_Escape);
    EXPECT_FALSE(file->isVisible());

    EXPECT_EQ(f.window.form().VisibleFlags(), visible) << "nothing shown or hidden";
    EXPECT_EQ(f.window.form().Text(DialogueBox), said);
    EXPECT_TRUE(f.window.isVisible());
    EXPECT_EQ(Heard(f.window), "");
  }
}

}  // namespace
}  // namespace kvartulin
