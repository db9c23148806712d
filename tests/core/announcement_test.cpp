// What a player who cannot see the window is told after an event.

#include <gtest/gtest.h>

#include "core/announcement.h"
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
  EXPECT_EQ(Click(game, Image13), "");
  // A button offered elsewhere is told when its place is reached, not now.
  game.form.SetText(Edit3, "1");
  game.form.Show(Image12);
  EXPECT_EQ(Click(game, Button8).find("Новое"), std::string::npos);
}

}  // namespace
}  // namespace kvartulin
