// The game as a screen reader meets it: only through the accessibility interfaces, by the
// names a player hears and the actions offered, never by where a control is on the screen.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleBridge>
#include <QAccessibleBridgePlugin>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleTextInterface>
#include <QLineEdit>
#include <QTest>
#include <QtPlugin>
#include <algorithm>
#include <string_view>
#include <vector>

#include "core/descriptions.h"
#include "core/game_content.h"
#include "core/roles.h"
#include "support/screens.h"
#include "support/shown_window.h"
#include "view/text.h"

namespace kvartulin {
namespace {

const QString kDialogue = "Текушие диалоги / Информация";

class ScreenReader : public ShownWindow {
 protected:
  QAccessibleInterface* Root() { return QAccessible::queryAccessibleInterface(&window); }

  // Everything a reader can reach from the window that is shown, in tree order.
  std::vector<QAccessibleInterface*> Seen() {
    std::vector<QAccessibleInterface*> seen;
    Walk(Root(), seen);
    return seen;
  }

  // The one shown object with this role and name.
  QAccessibleInterface* Find(QAccessible::Role role, const QString& name) {
    std::vector<QAccessibleInterface*> found;
    for (QAccessibleInterface* iface : Seen())
      if (iface->role() == role && iface->text(QAccessible::Name) == name) found.push_back(iface);
    if (found.size() != 1) {
      ADD_FAILURE() << found.size() << " shown objects named \"" << name.toStdString() << "\"";
      return nullptr;
    }
    return found.front();
  }

  bool IsSeen(QAccessible::Role role, const QString& name) {
    for (QAccessibleInterface* iface : Seen())
      if (iface->role() == role && iface->text(QAccessible::Name) == name) return true;
    return false;
  }

  void Press(const QString& name) {
    QAccessibleInterface* button = Find(QAccessible::Button, name);
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->actionInterface());
    ASSERT_TRUE(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // A push button pressed this way shows itself down for a moment and clicks on release.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !button->state().pressed; }, 5000));
  }

  void Type(const QString& name, const QString& text) {
    QAccessibleInterface* box = Find(QAccessible::EditableText, name);
    ASSERT_TRUE(box);
    ASSERT_TRUE(box->editableTextInterface());
    box->editableTextInterface()->replaceText(0, box->textInterface()->characterCount(), text);
  }

  // What the window last gave a screen reader to speak: the text of its notification.
  QString Heard() {
    for (QAccessibleInterface* iface : Seen())
      if (iface->role() == QAccessible::Notification) return iface->text(QAccessible::Name);
    return {};
  }

  QString Dialogue() {
    QAccessibleInterface* box = Find(QAccessible::EditableText, kDialogue);
    if (!box) return {};
    return box->textInterface()->text(0, box->textInterface()->characterCount());
  }

  static void Walk(QAccessibleInterface* iface, std::vector<QAccessibleInterface*>& seen) {
    if (!iface || iface->state().invisible) return;
    seen.push_back(iface);
    for (int i = 0; i < iface->childCount(); ++i) Walk(iface->child(i), seen);
  }
};

// One step of the shortest way out: a control pressed, or a text typed into an edit box.
struct Step {
  std::string_view control;
  std::string_view typed;  // empty: the control is pressed
  std::string_view says;   // the dialogue box's new line; empty when it keeps the last
  std::string heard = {};  // what the reader is given, when not the new line
};

// A place as it is told on arrival: its name, what its backdrop shows, then `rest`.
std::string Place(Location location, std::string_view rest) {
  return std::string(Spec(SpecOf(location).button).text) + ". " + std::string(SceneDescription(location)) + " " +
         std::string(rest);
}

constexpr std::string_view kApply = "Предмет № (применить к персоне)";
constexpr std::string_view kApplyButton = "Применить к персоне в данной локации ";

// clang-format off
const Step kShortestWay[]{
    {"Введите пароль доступа: первый код", AccessCodes[0], {}},
    {"Введите пароль доступа: второй код", AccessCodes[1], {}},
    {"Введите пароль доступа: третий код", AccessCodes[2], {}},
    {"Проверить", {}, {}, "Новое действие: Вход"},
    {"Вход", {}, {}, "Квартулин. v 1.0.2"},
    {"Играть", {}, {}, "Выберите локацию. Чердак Софт - cherdak.example - Kvart"},
    {"Секретарь", {}, {}, Place(Location::SecretaryRoom, "Здесь: Листочек с телефоном школы. Новое действие: Попросить записку")},
    {"Листочек с телефоном школы", {}, {}, "Взято: Листочек с телефоном школы — предмет № 2"},
    {"Гардероб", {}, {}, Place(Location::Wardrobe, "Здесь: Ключ от гардероба. Новое действие: Сказать Гарсу, что он ламер.")},
    {"Ключ от гардероба", {}, {}, "Взято: Ключ от гардероба — предмет № 4"},
    {"Лестница", {}, {}, Place(Location::Staircase, "Здесь: Уборщица, стоит посреди площадки в фартуке. Новое действие: Попросить уборщицу вымыть лестницу почище")},
    {kApply, "4", {}},
    {kApplyButton, {}, "Похоже, увидев ключ, уборщица действительно поверила, что гардероб открыт и бросилась проверять та ли дверь открыта, за которую она отвечает ...",
     "Похоже, увидев ключ, уборщица действительно поверила, что гардероб открыт и бросилась проверять та ли дверь открыта, за которую она отвечает ... Новое действие: Поискать за дверью"},
    {"Поискать за дверью", {}, "Вы поискали за дверью и нашли странного вида грязную тряпочку. Видимо, этой тряпочкой уборщица собиралась мыть окна...",
     "Вы поискали за дверью и нашли странного вида грязную тряпочку. Видимо, этой тряпочкой уборщица собиралась мыть окна... Взято: Странная грязная тряпочка — предмет № 5"},
    {"Кабинет информатики", {}, {}, Place(Location::Informatics, "Здесь: Мирель Дюсо, стоит у своего стола лицом к классу; Лист чистой бумаги. Новое действие: Спросить у Мирель Дюсо разрешения посидеть на компьютере")},
    {"Предмет № (совместить)", "2", {}},
    {"с предмметом № (совместить)", "3", {}},
    {"Совместить", {}, "Вы позвонили на школьный телефон. Мирель Дюсо взяла трубку и отвернулась..."},
    {"Лист чистой бумаги", {}, {}, "Взято: Лист чистой бумаги — предмет № 1"},
    {kApply, "5", {}},
    {kApplyButton, {}, "Мирель Дюсо с нескрываемым удовольствием протёрла свои очки и с радостным выражением лица уставилась на вас..."},
    {"Секретарь", {}, {}, Place(Location::SecretaryRoom, "Действие: Попросить записку")},
    {kApply, "1", {}},
    {kApplyButton, {}, "Конечно, бумага поганенькая... ты что у Мирель Дюсо брал?... Ну да сойдёт. Теперь мне нужен бланк, чтобы напечатать форму для справки. Он на сервере в кабинете информатики. Думаю, учительница даст его тебе без особых препирательств..."},
    {"Кабинет информатики", {}, {}, Place(Location::Informatics, "Здесь: Мирель Дюсо, стоит у своего стола лицом к классу. Действие: Спросить у Мирель Дюсо разрешения посидеть на компьютере. Новое действие: Спросить про бланк для справки.")},
    {"Спросить про бланк для справки.", {}, "Я бы с удовольствием дала тебе бланк, но я совершенно не помню пароль на своём компе! Если хочешь, то можешь попытаться ввести его сам!",
     "Я бы с удовольствием дала тебе бланк, но я совершенно не помню пароль на своём компе! Если хочешь, то можешь попытаться ввести его сам! Новое действие: Ввести пароль..."},
    {"Ввести пароль...", {}, {}, "Ввести пароль"},
    {"Пароль", ComputerPassword, {}},
    {"OK", {}, "Правильный пароль! Мирель Дюсо качнула вам форму на дискету и отдала.",
     "Правильный пароль! Мирель Дюсо качнула вам форму на дискету и отдала. Взято: Дискетка с формой для справки — предмет № 4"},
    {"Секретарь", {}, {}, Place(Location::SecretaryRoom, "Действие: Попросить записку")},
    {kApply, "4", {}},
    {kApplyButton, {}, "Ладно... сейчас напечатаю... О НЕТ! У меня закончился тонер! Всё дело в нём!"},
    {"Кабинет информатики", {}, {}, Place(Location::Informatics, "Здесь: Мирель Дюсо, стоит у своего стола лицом к классу; Тонер. Действие: Спросить у Мирель Дюсо разрешения посидеть на компьютере")},
    {"Тонер", {}, {}, "Взято: Тонер — предмет № 4"},
    {"Секретарь", {}, {}, Place(Location::SecretaryRoom, "Действие: Попросить записку")},
    {kApply, "4", {}},
    {kApplyButton, {}, "Отлично! Вот тебе твоя справка! И свали отсюда нафиг!!!", "Отлично! Вот тебе твоя справка! И свали отсюда нафиг!!! Взято: Справка — предмет № 4"},
    {"Выход из школы", {}, {}, Place(Location::SchoolExit, "Здесь: Злобный охранник, стоит у двери с дубинкой; Зажигалкка. Новое действие: Попроситься выйти наружу")},
    {kApply, "4", {}},
    {kApplyButton, {}, "Охранник: ладноуж... Выходи!", "Охранник: ладноуж... Выходи! Новое действие: Выйти из школы"},
    {"Выйти из школы", {}, {}, "Поздравляем. CONGRATULATIONS! Вы прошли всю игру!!! Аддоны, патчи и новые версии на cherdak.example"},
};
// clang-format on

TEST_F(ScreenReader, PlaysFromTheLockToTheDoorByNamesAndActionsAlone) {
  QString says;
  for (const Step& step : kShortestWay) {
    SCOPED_TRACE(std::string(step.control) + (step.typed.empty() ? "" : " <- " + std::string(step.typed)));
    const QString heardBefore = Heard();
    if (step.typed.empty()) Press(ToQString(step.control));
    else Type(ToQString(step.control), ToQString(step.typed));
    if (!step.says.empty()) says = ToQString(step.says);
    // The dialogue box is seen from the first "play" on.
    if (IsSeen(QAccessible::EditableText, kDialogue)) EXPECT_EQ(Dialogue(), says);
    else EXPECT_TRUE(says.isEmpty());

    const std::string_view expected = step.heard.empty() ? step.says : std::string_view(step.heard);
    EXPECT_EQ(Heard(), expected.empty() ? heardBefore : ToQString(expected));
  }
  // The picked-up items are in the inventory, where the reader finds them.
  EXPECT_TRUE(IsSeen(QAccessible::Graphic, "Справка — предмет № 4"));
  EXPECT_TRUE(IsSeen(QAccessible::Graphic, "Странная грязная тряпочка — предмет № 5"));

  Press("Выход");
  EXPECT_TRUE(Root()->state().invisible);
}

TEST_F(ScreenReader, ListsOnlyWhatThePlayerCanSee) {
  // The lock covers the title, and the title covers the game.
  EXPECT_TRUE(IsSeen(QAccessible::Button, "Проверить"));
  EXPECT_FALSE(IsSeen(QAccessible::Button, "Вход"));  // hidden until the codes are right
  EXPECT_FALSE(IsSeen(QAccessible::Button, "Играть"));
  EXPECT_FALSE(IsSeen(QAccessible::Graphic, "Квартулин"));  // the title picture, though it sticks out
  EXPECT_FALSE(IsSeen(QAccessible::Button, "Кабинет информатики"));

  // The About panel comes up over the lock and hides its whole code box.
  QAccessibleInterface* about = Find(QAccessible::MenuItem, "О программе");
  ASSERT_TRUE(about);
  about->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(IsSeen(QAccessible::Pane, "О программе"));
  EXPECT_TRUE(Heard().startsWith("О программе. Квартулин. Программирование и графика: Кирилл Туманов (Kvart)."));
  EXPECT_FALSE(IsSeen(QAccessible::Button, "Проверить"));
  Press("OK");
  EXPECT_TRUE(IsSeen(QAccessible::Button, "Проверить"));

  window.form().Button33Click();
  window.Mirror();
  EXPECT_TRUE(IsSeen(QAccessible::Button, "Играть"));
  EXPECT_TRUE(IsSeen(QAccessible::Graphic, "Квартулин"));
  EXPECT_FALSE(IsSeen(QAccessible::Button, "Кабинет информатики"));

  Press("Играть");
  EXPECT_TRUE(IsSeen(QAccessible::Button, "Кабинет информатики"));
  EXPECT_TRUE(IsSeen(QAccessible::StaticText, "Выберите локацию"));
  EXPECT_TRUE(IsSeen(QAccessible::Graphic, "Ваш мобильник — предмет № 3"));
  EXPECT_FALSE(IsSeen(QAccessible::Button, "Играть"));
}

TEST_F(ScreenReader, EverythingShownHasANameAndPicturesSayWhatTheyAre) {
  const auto everythingNamed = [this] {
    for (QAccessibleInterface* iface : Seen()) {
      // The menu bar and the insides of a text box are no controls of their own.
      if (iface->role() == QAccessible::MenuBar || iface->parent()->role() == QAccessible::EditableText) continue;
      EXPECT_FALSE(iface->text(QAccessible::Name).trimmed().isEmpty()) << "role " << iface->role();
    }
  };
  everythingNamed();
  EXPECT_EQ(Root()->text(QAccessible::Name), "Квартулин");
  window.form().Button33Click();
  window.form().Image35Click();
  window.Mirror();
  everythingNamed();
  Press("Играть");
  Press("Кабинет информатики");
  everythingNamed();
  EXPECT_TRUE(IsSeen(QAccessible::Pane, "Кабинет информатики"));
  EXPECT_TRUE(IsSeen(QAccessible::Grouping, "Возможные действия в данной локации"));

  // A place's backdrop is described as it is seen; a person is a picture to look at, told by
  // what they are doing; a thing to take is a picture to press.
  QAccessibleInterface* backdrop = Find(QAccessible::Graphic, "Кабинет информатики.");
  ASSERT_TRUE(backdrop);
  EXPECT_EQ(backdrop->text(QAccessible::Description), ToQString(SceneDescription(Location::Informatics)));
  QAccessibleInterface* teacher = Find(QAccessible::Graphic, "Мирель Дюсо");
  ASSERT_TRUE(teacher);
  EXPECT_EQ(teacher->text(QAccessible::Description), "стоит у своего стола лицом к классу");
  EXPECT_TRUE(teacher->actionInterface()->actionNames().isEmpty());
  QAccessibleInterface* paper = Find(QAccessible::Button, "Лист чистой бумаги");
  ASSERT_TRUE(paper);
  EXPECT_EQ(paper->text(QAccessible::Description), "Лист чистой бумаги");
}

// Whatever a screen shows, a reader can name: every object in the tree of every screen, found
// by walking it, never by a list of the controls that ought to be there.
TEST_F(ScreenReader, EveryScreenNamesEverythingItShows) {
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    RecordingSound silent;
    Form1Window shown(silent);
    screen.reach(shown.form());
    shown.Mirror();
    shown.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
    std::vector<QAccessibleInterface*> seen;
    Walk(QAccessible::queryAccessibleInterface(&shown), seen);
    for (QAccessibleInterface* iface : seen) {
      // The menu bar and the insides of a text box are no controls of their own.
      if (iface->role() == QAccessible::MenuBar || iface->parent()->role() == QAccessible::EditableText) continue;
      const QObject* object = iface->object();
      EXPECT_FALSE(iface->text(QAccessible::Name).trimmed().isEmpty())
          << (object ? object->objectName().toStdString() : "an object") << " of role " << iface->role()
          << " has no name";
    }
  }
}

// What a reader that already looked at the window is told as controls come and go, heard as
// the desktop's bridge hears it.
struct Told {
  QObject* object;
  QAccessible::Event event;
  bool invisibleChanged = false;
};
std::vector<Told> told;
bool recording = false;

class RecordingBridge : public QAccessibleBridge {
 public:
  void setRootObject(QAccessibleInterface*) override {}
  void notifyAccessibilityUpdate(QAccessibleEvent* event) override {
    if (!recording) return;
    const bool invisible = event->type() == QAccessible::StateChanged &&
                           static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().invisible;
    told.push_back({event->object(), event->type(), invisible});
  }
};

class RecordingBridgePlugin : public QAccessibleBridgePlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE "recording_bridge.json")

 public:
  QAccessibleBridge* create(const QString&) override { return new RecordingBridge; }
};

// Each control that comes into sight or goes out of it has its visible state and its showing
// told, and its container, when already in sight, that its children changed; what comes
// inside a new scene comes with the scene.
TEST_F(ScreenReader, WhatComesAndGoesIsToldWithItsStatesAndToItsContainer) {
  window.form().Button33Click();
  window.form().Image31Click();
  window.Mirror();
  const auto toldOf = [&](Id id) {
    std::vector<QAccessible::Event> events;
    for (const Told& t : told)
      if (t.object == window.widget(id) && (t.event != QAccessible::StateChanged || t.invisibleChanged))
        events.push_back(t.event);
    return events;
  };
  const std::vector<QAccessible::Event> came{QAccessible::StateChanged, QAccessible::ObjectShow,
                                             QAccessible::ObjectCreated};
  const std::vector<QAccessible::Event> went{QAccessible::StateChanged, QAccessible::ObjectHide,
                                             QAccessible::ObjectDestroyed};

  recording = true;
  told.clear();
  Press("Секретарь");
  // Qt tells of a widget it shows by itself as well; what counts is that ours are there.
  const auto contains = [](std::vector<QAccessible::Event> events, const std::vector<QAccessible::Event>& wanted) {
    for (QAccessible::Event e : wanted) {
      const auto found = std::find(events.begin(), events.end(), e);
      if (found == events.end()) return false;
      events.erase(events.begin(), found + 1);
    }
    return true;
  };
  EXPECT_TRUE(contains(toldOf(TheSecretarysRoom), came));
  EXPECT_TRUE(contains(toldOf(AskForANote), {QAccessible::StateChanged, QAccessible::ObjectShow}));
  EXPECT_FALSE(contains(toldOf(AskForANote), {QAccessible::ObjectCreated}));
  EXPECT_TRUE(toldOf(AskForANoteAgain).empty()) << "hidden it was and hidden it stays";

  told.clear();
  Press("Листочек с телефоном школы");
  EXPECT_TRUE(contains(toldOf(PhoneScrapOnTheDesk), went));
  EXPECT_TRUE(contains(toldOf(PhoneScrapHeld), came));
  recording = false;

  // And the tree says the same: the scrap is in the inventory and no longer in the scene.
  EXPECT_FALSE(IsSeen(QAccessible::Button, "Листочек с телефоном школы"));
  EXPECT_TRUE(IsSeen(QAccessible::Graphic, "Листочек с телефоном школы — предмет № 2"));
  QAccessibleInterface* inventory = Find(QAccessible::Grouping, "Инвентарь");
  ASSERT_TRUE(inventory);
  for (int i = 0; i < inventory->childCount(); ++i)
    EXPECT_FALSE(inventory->child(i)->state().invisible) << inventory->child(i)->text(QAccessible::Name).toStdString();
}

// The password note says its digits; the dialogue box gives its whole answer as one line, and
// an edit box its whole text; the action box's captions are in its boxes' names and not read
// again beside them.
TEST_F(ScreenReader, TheNoteTheAnswerAndTheActionBoxReadWhole) {
  window.form().Button33Click();
  window.form().Image31Click();
  window.form().Show(PasswordNoteHeld);
  window.form().SayLine(
      "Вы поискали за дверью и нашли странного вида грязную тряпочку. Видимо, этой тряпочкой уборщица собиралась мыть окна...");
  window.Mirror();

  QAccessibleInterface* note = Find(QAccessible::Graphic, "Записка с паролем — предмет № 8");
  ASSERT_TRUE(note);
  QString digits;
  for (const char d : ComputerPassword) digits += (digits.isEmpty() ? "" : " ") + QString(QChar(d));
  EXPECT_EQ(note->text(QAccessible::Description), "Записка с паролем: " + digits);

  QAccessibleInterface* dialogue = Find(QAccessible::EditableText, kDialogue);
  ASSERT_TRUE(dialogue && dialogue->textInterface());
  QAccessibleTextInterface* text = dialogue->textInterface();
  int start = -1, end = -1;
  EXPECT_EQ(text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end), Dialogue());
  // An offset kept from a longer answer is held to the shorter one, without a warning.
  window.form().SayLine("Я тебя не слышу - у меня очки запотели");
  window.Mirror();
  EXPECT_EQ(text->characterCount(), Dialogue().size());
  EXPECT_EQ(text->text(0, 500), Dialogue());
  text->setCursorPosition(500);
  EXPECT_EQ(text->cursorPosition(), Dialogue().size());
  EXPECT_TRUE(dialogue->state().readOnly);

  // A slot's number in its box is one run of text, which a reader reads whole when the focus
  // comes to the box; runs a character long each are read one short, a lone digit not at all.
  Type(ToQString(kApply), "4");
  QAccessibleInterface* apply = Find(QAccessible::EditableText, ToQString(kApply));
  ASSERT_TRUE(apply && apply->textInterface());
  for (const int offset : {0, 1}) {
    int runStart = -1, runEnd = -1;
    apply->textInterface()->attributes(offset, &runStart, &runEnd);
    EXPECT_EQ(std::pair(runStart, runEnd), std::pair(0, 1)) << offset;
  }

  QAccessibleInterface* actions = Find(QAccessible::Grouping, "Действия");
  ASSERT_TRUE(actions);
  for (int i = 0; i < actions->childCount(); ++i) EXPECT_NE(actions->child(i)->role(), QAccessible::StaticText);
}

// An edit box reached by Tab is told to the reader before its text is selected, and the text
// is selected all the same.
TEST_F(ScreenReader, TabStillSelectsWhatAnEditBoxHolds) {
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  auto* second = static_cast<QLineEdit*>(window.widget(SecondCodeBox));
  second->setText("69");
  window.widget(FirstCodeBox)->setFocus();
  QTest::keyClick(window.widget(FirstCodeBox), Qt::Key_Tab);
  EXPECT_TRUE(second->hasFocus());
  EXPECT_TRUE(QTest::qWaitFor([&] { return second->selectedText() == "69"; }, 5000));
}

}  // namespace
}  // namespace kvartulin

Q_IMPORT_PLUGIN(RecordingBridgePlugin)

#include "accessibility_test.moc"
