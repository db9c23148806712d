// What a player who cannot see the window is told after an event.

#include <gtest/gtest.h>

#include "core/announcement.h"
#include "core/game_content.h"
#include "support/game.h"

namespace kvartulin {
namespace {

using enum Id;

// Runs a click of `control` on the game and returns what it announces.
std::string Click(Game& game, Id control) {
  const Sight before = Look(game.form);
  Dispatch(game.form, control, Event::Click);
  return Announcement(before, game.form, control);
}

TEST(Announcement, ThePlaceComesFirstThenTheLineSaid) {
  Game game;
  game.Play();
  EXPECT_EQ(Click(game, Button2), "Выход из школы. Злобный охранник, Зажигалкка");
  EXPECT_EQ(Click(game, Button12),
            "Охранник: Без записки от секретаря не пропускаю! Приказ Сисадмина! Новое действие: Сказать, что у Мирель "
            "Дюсо загорелись все компы, а из-за очков она ничего не слышит.");
  EXPECT_EQ(Click(game, Button10),
            "Охранник с перекошенным от страха лицом бросился на второй этаж... Новое действие: Ломануться в дверь!");
  // Upstairs, the guard who ran off is met again and threatens.
  EXPECT_EQ(Click(game, Button1),
            "Кабинет информатики. Мирель Дюсо, Злобный охранник, Лист чистой бумаги. "
            "Охранник: Если это ещё раз повторится, то я тебя своей дубинкой насмерть затыкаю!");
  // The same place pressed again is told again; the same line said again is said again.
  EXPECT_EQ(Click(game, Button1),
            "Кабинет информатики. Мирель Дюсо, Злобный охранник, Лист чистой бумаги. "
            "Охранник: Если это ещё раз повторится, то я тебя своей дубинкой насмерть затыкаю!");
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(Click(game, Image11),
              "Мирель Дюсо: Не трожь птичку, положь собачку! Я жду срочного звонка и мне, возможно прийдётся "
              "что-нибудь записать!");
}

TEST(Announcement, ScreensThatComeToTheFrontAreNamedWithWhatIsWrittenOnThem) {
  Game game;
  EXPECT_EQ(Click(game, N5), "О программе");
  EXPECT_EQ(Click(game, Button34), "");  // back to the lock, which was in front all along
  EXPECT_EQ(Click(game, Button33), "Квартулин. v 1.0.2");
  EXPECT_EQ(Click(game, Image35), "Настройки");
  EXPECT_EQ(Click(game, Image31), "Выберите локацию. Чердак Софт - cherdak.example - Kvart");
  Click(game, Button5);
  EXPECT_EQ(Click(game, N2), "Квартулин. v 1.0.2. Настройки");
  EXPECT_EQ(Click(game, Image31), "Туалет на 1-м этаже");
}

TEST(Announcement, NothingToTellWhenNothingNewIsSeenAndNothingIsSaid) {
  Game game;
  game.Play();
  Click(game, Button3);
  EXPECT_EQ(Click(game, Button3), "Секретарь. Листочек с телефоном школы");
  EXPECT_EQ(Click(game, Image8), "");
  // A button offered elsewhere is told when its place is reached, not now.
  game.form.SetText(Edit3, "1");
  game.form.Show(Image12);
  EXPECT_EQ(Click(game, Button8).find("Новое"), std::string::npos);
}

// An item that comes into the inventory is told with the slot the player types to use it,
// whether picked up or handed over, after the line said.
TEST(Announcement, AnItemTakenIsToldWithItsSlot) {
  Game game;
  game.Play();
  Click(game, Button3);
  EXPECT_EQ(Click(game, Image13), "Взято: Листочек с телефоном школы — предмет № 2");
  Click(game, Button6);
  EXPECT_EQ(Click(game, Image17), "Взято: Ключ от гардероба — предмет № 4");
  Click(game, Button4);
  game.form.SetText(Edit3, "4");
  Click(game, Button8);
  EXPECT_EQ(Click(game, Button20),
            "Вы поискали за дверью и нашли странного вида грязную тряпочку. Видимо, этой тряпочкой уборщица собиралась "
            "мыть окна... Взято: Странная грязная тряпочка — предмет № 5");
}

TEST(Announcement, TheInventoryIsReadSlotBySlotWithThePasswordNoteDigitByDigit) {
  Game game;
  game.Play();
  EXPECT_EQ(Inventory(game.form), "Инвентарь: Ваш мобильник — предмет № 3");
  game.form.Show(Image25);
  game.form.Show(Image12);
  game.form.Show(Image23);
  std::string digits;
  for (const char d : ComputerPassword) digits += std::string(digits.empty() ? "" : " ") + d;
  EXPECT_EQ(Inventory(game.form),
            "Инвентарь: Лист чистой бумаги — предмет № 1; Ваш мобильник — предмет № 3; Раскуренная сигарета — предмет "
            "№ 8; Записка с паролем — предмет № 8, на ней: " + digits);
  game.form.Hide(Image15);
  game.form.Hide(Image12);
  game.form.Hide(Image23);
  game.form.Hide(Image25);
  EXPECT_EQ(Inventory(game.form), "Инвентарь: пусто");

  for (const ControlSpec& c : kLayout)
    EXPECT_EQ(SlotOf(c.id) != 0, c.container == GroupBox3 && c.kind == Kind::Picture) << c.name;
  EXPECT_EQ(SlotOf(Image12), 1);
  EXPECT_EQ(SlotOf(Image28), 4);
  EXPECT_EQ(SlotOf(Image25), 8);
}

}  // namespace
}  // namespace kvartulin
