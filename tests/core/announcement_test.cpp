// What a player who cannot see the window is told after an event.

#include <gtest/gtest.h>

#include "core/announcement.h"
#include "core/descriptions.h"
#include "core/game_content.h"
#include "core/roles.h"
#include "support/game.h"

namespace kvartulin {
namespace {

using enum Id;

// Runs a click of `control` on the game and returns what it announces.
std::string Click(Game& game, Id control, ToldActions& told) {
  const Sight before = Look(game.form);
  Dispatch(game.form, control, Event::Click);
  return Announcement(before, game.form, control, told);
}

// A place as it is told on arrival: its name, what its backdrop shows, then `rest`.
std::string Place(Location location, std::string_view rest) {
  return std::string(Spec(SpecOf(location).button).text) + ". " + std::string(SceneDescription(location)) + " " +
         std::string(rest);
}

// Each place told on the first arrival: what a sighted player sees there, who and what is
// drawn apart (a person with what they are doing), and the actions offered, all new. On the
// next arrival the same actions are no longer new.
TEST(Announcement, ArrivalTellsWhatIsSeenAndWhatCanBeDone) {
  struct Case {
    Location location;
    std::string_view there;
    std::string_view action;
  };
  const Case cases[]{
      {Location::Informatics, "Здесь: Мирель Дюсо, стоит у своего стола лицом к классу; Лист чистой бумаги. ",
       "Спросить у Мирель Дюсо разрешения посидеть на компьютере"},
      {Location::SchoolExit, "Здесь: Злобный охранник, стоит у двери с дубинкой; Зажигалкка. ",
       "Попроситься выйти наружу"},
      {Location::SecretaryRoom, "Здесь: Листочек с телефоном школы. ", "Попросить записку"},
      {Location::Staircase, "Здесь: Уборщица, стоит посреди площадки в фартуке. ",
       "Попросить уборщицу вымыть лестницу почище"},
      {Location::Toilet, "", "Спросить Тумо про самочуствие"},
      {Location::Wardrobe, "Здесь: Ключ от гардероба. ", "Сказать Гарсу, что он ламер."},
  };
  Game game;
  game.Play();
  ToldActions told;
  for (const Case& c : cases) {
    SCOPED_TRACE(Spec(SpecOf(c.location).button).text);
    EXPECT_FALSE(SceneDescription(c.location).empty());
    const Id button = SpecOf(c.location).button;
    EXPECT_EQ(Click(game, button, told),
              Place(c.location, std::string(c.there) + "Новое действие: " + std::string(c.action)));
    EXPECT_EQ(Click(game, button, told),
              Place(c.location, std::string(c.there) + "Действие: " + std::string(c.action)));
  }
}

// An action offered where the player is not, or offered by the arrival itself, is new when the
// place is reached; one offered by a click where the player stands is new at once.
TEST(Announcement, ActionsOfferedOutOfSightAreNewOnArrival) {
  Game game;
  game.Play();
  ToldActions told;
  for (Id place : {GoToTheSecretary, GoToTheStaircase, GoToTheCloakroom}) Click(game, place, told);
  game.form.flags = {.GuardWarned = 1, .AskedSecretary = 1, .TeasedAttendant = 1, .AskedSmoker = 1, .AskedCleaner = 1};
  EXPECT_EQ(Click(game, GoToTheCloakroom, told),
            Place(Location::Wardrobe,
                  "Здесь: Ключ от гардероба. Действие: Сказать Гарсу, что он ламер. Новое действие: "
                  "Задать вопрос о том, как выбраться из школы."));
  // The question answered offers two actions elsewhere: not told here.
  EXPECT_EQ(Click(game, AskTheWayOut, told).find("Новое"), std::string::npos);
  EXPECT_EQ(Click(game, GoToTheStaircase, told),
            Place(Location::Staircase,
                  "Здесь: Уборщица, стоит посреди площадки в фартуке. Действие: Попросить уборщицу "
                  "вымыть лестницу почище. Новое действие: Сказать, что гардероб открыт"));
  EXPECT_EQ(Click(game, GoToTheSecretary, told),
            Place(Location::SecretaryRoom,
                  "Здесь: Листочек с телефоном школы. Действие: Попросить записку. Новое действие: "
                  "Ещё раз попросить записку"));

  // Offered by a click where the player stands: new at once, and not again on coming back.
  Click(game, GoToTheSchoolExit, told);
  EXPECT_EQ(Click(game, AskToBeLetOut, told),
            "Охранник: Без записки от секретаря не пропускаю! Приказ Сисадмина! Новое действие: Сказать, что у Мирель "
            "Дюсо загорелись все компы, а из-за очков она ничего не слышит.");
  EXPECT_EQ(Click(game, LieToTheGuard, told),
            "Охранник с перекошенным от страха лицом бросился на второй этаж... Новое действие: Ломануться в дверь!");
  // Upstairs, the guard who ran off is met again and threatens, after what is seen there.
  EXPECT_EQ(
      Click(game, GoToTheClassroom, told),
      Place(Location::Informatics,
            "Здесь: Мирель Дюсо, стоит у своего стола лицом к классу; Злобный охранник, стоит в классе с дубинкой; "
            "Лист чистой бумаги. Новое действие: Спросить у Мирель Дюсо разрешения посидеть на компьютере. "
            "Охранник: Если это ещё раз повторится, то я тебя своей дубинкой насмерть затыкаю!"));
  // Back at the door, the action offered there before is no longer new.
  EXPECT_EQ(Click(game, GoToTheSchoolExit, told),
            Place(Location::SchoolExit,
                  "Здесь: Злобный охранник, стоит у двери с дубинкой; Зажигалкка. Действие: "
                  "Ломануться в дверь!"));
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(Click(game, PaperOnTheDesk, told),
              "Мирель Дюсо: Не трожь птичку, положь собачку! Я жду срочного звонка и мне, возможно прийдётся "
              "что-нибудь записать!");
}

TEST(Announcement, ScreensThatComeToTheFrontAreNamedWithWhatIsWrittenOnThem) {
  Game game;
  ToldActions told;
  EXPECT_EQ(
      Click(game, N5, told),
      "О программе. Квартулин. Программирование и графика: Кирилл Туманов (Kvart). © Чердак Софт, 2003. cherdak.example");
  EXPECT_EQ(Click(game, AboutOk, told), "");  // back to the lock, which was in front all along
  EXPECT_EQ(Click(game, EnterButton, told), "Квартулин. v 1.0.2");
  EXPECT_EQ(Click(game, OptionsWord, told), "Настройки");
  EXPECT_EQ(Click(game, PlayWord, told), "Выберите локацию. Чердак Софт - cherdak.example - Kvart");
  Click(game, GoToTheToilet, told);
  EXPECT_EQ(Click(game, N2, told), "Квартулин. v 1.0.2. Настройки");
  EXPECT_EQ(Click(game, PlayWord, told), Place(Location::Toilet, "Действие: Спросить Тумо про самочуствие"));
}

// Looking around tells what is in front as on arrival, every action as it is, none new.
TEST(Announcement, LookingAroundTellsTheScreenInFront) {
  Game game;
  EXPECT_EQ(Surroundings(game.form), "Введите пароль доступа");
  game.Play();
  EXPECT_EQ(Surroundings(game.form), "Выберите локацию. Чердак Софт - cherdak.example - Kvart");
  game.form.Button2Click();
  EXPECT_EQ(Surroundings(game.form), Place(Location::SchoolExit,
                                           "Здесь: Злобный охранник, стоит у двери с дубинкой; Зажигалкка. Действие: "
                                           "Попроситься выйти наружу"));
  game.form.N5Click();
  EXPECT_TRUE(Surroundings(game.form).starts_with("О программе. Квартулин."));
  game.form.Button30Click();  // "OK" on the About panel
  game.form.Button1Click();
  game.form.Show(PasswordPrompt);  // the password prompt, over its place
  EXPECT_EQ(Surroundings(game.form), "Ввести пароль");
}

TEST(Announcement, NothingToTellWhenNothingNewIsSeenAndNothingIsSaid) {
  Game game;
  game.Play();
  ToldActions told;
  Click(game, GoToTheSecretary, told);
  EXPECT_EQ(Click(game, SecretarysRoomBackdrop, told), "");
  // A button offered elsewhere is told when its place is reached, not now.
  game.form.SetText(ApplyBox, "1");
  game.form.Show(PaperHeld);
  EXPECT_EQ(Click(game, ApplyButton, told).find("Новое"), std::string::npos);
}

// An item that comes into the inventory is told with the slot the player types to use it,
// whether picked up or handed over, after the line said.
TEST(Announcement, AnItemTakenIsToldWithItsSlot) {
  Game game;
  game.Play();
  ToldActions told;
  Click(game, GoToTheSecretary, told);
  EXPECT_EQ(Click(game, PhoneScrapOnTheDesk, told), "Взято: Листочек с телефоном школы — предмет № 2");
  Click(game, GoToTheCloakroom, told);
  EXPECT_EQ(Click(game, KeyOnTheHook, told), "Взято: Ключ от гардероба — предмет № 4");
  Click(game, GoToTheStaircase, told);
  game.form.SetText(ApplyBox, "4");
  Click(game, ApplyButton, told);
  EXPECT_EQ(Click(game, LookBehindTheDoor, told),
            "Вы поискали за дверью и нашли странного вида грязную тряпочку. Видимо, этой тряпочкой уборщица собиралась "
            "мыть окна... Взято: Странная грязная тряпочка — предмет № 5");
}

TEST(Announcement, TheInventoryIsReadSlotBySlotWithThePasswordNoteDigitByDigit) {
  Game game;
  game.Play();
  EXPECT_EQ(Inventory(game.form), "Инвентарь: Ваш мобильник — предмет № 3");
  game.form.Show(PasswordNoteHeld);
  game.form.Show(PaperHeld);
  game.form.Show(LitCigaretteHeld);
  std::string digits;
  for (const char d : ComputerPassword) digits += std::string(digits.empty() ? "" : " ") + d;
  EXPECT_EQ(Inventory(game.form),
            "Инвентарь: Лист чистой бумаги — предмет № 1; Ваш мобильник — предмет № 3; Раскуренная сигарета — предмет "
            "№ 8; Записка с паролем — предмет № 8, на ней: " +
                digits);
  game.form.Hide(MobileHeld);
  game.form.Hide(PaperHeld);
  game.form.Hide(LitCigaretteHeld);
  game.form.Hide(PasswordNoteHeld);
  EXPECT_EQ(Inventory(game.form), "Инвентарь: пусто");

  for (const ControlSpec& c : kLayout)
    EXPECT_EQ(SlotOf(c.id) != 0, c.container == InventoryBox && c.kind == Kind::Picture) << c.name;
  EXPECT_EQ(SlotOf(PaperHeld), 1);
  EXPECT_EQ(SlotOf(CertificateHeld), 4);
  EXPECT_EQ(SlotOf(PasswordNoteHeld), 8);
}

}  // namespace
}  // namespace kvartulin
