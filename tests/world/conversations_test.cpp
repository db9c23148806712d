// Conversation buttons: the reply, what each offers next, and which flags they set.

#include <gtest/gtest.h>

#include <set>

#include "support/game.h"

namespace kvartulin {
namespace {

using enum Id;

struct Case {
  void (TForm1::*press)();
  Id button;
  std::string_view reply;
  std::set<Id> shown;
  std::set<Id> hidden;
  std::uint8_t ProgressFlags::*flag;  // set to 1, or nullptr
};

TEST(Conversations, EachButtonAnswersAndOffersTheNext) {
  const Case cases[] = {
      {&TForm1::Button9Click, Button9, "Вы: А можно я за компом поиграюсь?   Мирель Дюсо: Гадский папа! Ничего не слышу! У меня очки запотели!!!", {}, {Button9}, nullptr},
      {&TForm1::Button12Click, Button12, "Охранник: Без записки от секретаря не пропускаю! Приказ Сисадмина!", {Button10}, {Button12}, nullptr},
      {&TForm1::Button10Click, Button10, "Охранник с перекошенным от страха лицом бросился на второй этаж...", {Button11}, {Button10, Image4}, &ProgressFlags::GuardAway},
      {&TForm1::Button11Click, Button11, "Чёрт! Дверь заперта! Наверное, ключ у охранника! Но надо поскорее отсюда убираться - вдруг он вернётся!", {}, {Button11}, nullptr},
      {&TForm1::Button13Click, Button13, "Секретарь: Не видишь, занята я! Дай в пасьянс поигарть! У меня обед!", {}, {Button13}, &ProgressFlags::AskedSecretary},
      {&TForm1::Button22Click, Button22, "Ну вот! Не дают в пасьянс поиграть! Ладно сделаю я тебе записку! Но в школе совершенно нет чистой бумаги. Вот принесёшь, хотябы листик - тогда поговорим.", {}, {Button22}, nullptr},
      {&TForm1::Button14Click, Button14, "Уборщица: Я и так чисто мою! Свали отседова, пока шваброй по твоей дурьей башке не надавала!", {}, {Button14}, &ProgressFlags::AskedCleaner},
      {&TForm1::Button19Click, Button19, "Не верю я тебе! Много тут шутничков шатается! Вот если бы у тебя были доказательства, то я может тебе бы и поверила...", {}, {Button19}, nullptr},
      {&TForm1::Button20Click, Button20, "Вы поискали за дверью и нашли странного вида грязную тряпочку. Видимо, этой тряпочкой уборщица собиралась мыть окна...", {Image19}, {Button20}, nullptr},
      {&TForm1::Button15Click, Button15, "Тумо: Да вот, хреновенькое самочуствие! Не видишь - косяк-то опять палёный подсунули. Но я, пожалуй, его всёравно докурю... ", {}, {Button15}, &ProgressFlags::AskedSmoker},
      {&TForm1::Button26Click, Button26, "Да на, бери хоть всю пачку, чувак! Для кул-хацкера ничего не жалко... (мда.. Тумо явно скурил лишнего...)", {Image20}, {Button26}, nullptr},
      {&TForm1::Button16Click, Button16, "Гарсу: Сам ты ламер! Алкаш грёбаный. Вот щас заклинание скастую и как пульну в тебя файербольчиком...", {}, {Button16}, &ProgressFlags::TeasedAttendant},
      {&TForm1::Button17Click, Button17, "Возможно, тебе стоит ещё раз поговорить с секретарём - ведь только она пишет записки, которые принимает злобный охранник у входа...", {Button19, Button22}, {Button17}, &ProgressFlags::AskedWayOut},
      {&TForm1::Button25Click, Button25, "А вот не скажу я тебе ничего! Пароль то я знаю, но не скажу! Принёс бы ты мне чё-нить в обмен... какой-нить диск с порнографическим содержанием, чтоли...", {Button26}, {Button25}, nullptr},
  };
  for (const Case& c : cases) {
    Game g;
    g.Play();
    g.form.Show(c.button);
    (g.form.*c.press)();
    const std::string_view name = Spec(c.button).name;
    EXPECT_EQ(g.Said(), c.reply) << name;
    for (Id id : c.shown) EXPECT_TRUE(g.form.Visible(id)) << name << " shows " << Spec(id).name;
    for (Id id : c.hidden) EXPECT_FALSE(g.form.Visible(id)) << name << " hides " << Spec(id).name;
    ProgressFlags expected;
    if (c.flag) expected.*c.flag = 1;
    EXPECT_EQ(g.form.flags, expected) << name;
    EXPECT_TRUE(g.sound.Take().empty()) << name << " makes no sound";
  }
}

TEST(Conversations, TheFormQuestionWaitsForWipedGlasses) {
  Game g;
  g.Play();
  g.form.Show(Button18);
  for (int i = 0; i < 2; ++i) {
    g.form.Button18Click();
    EXPECT_EQ(g.Said(), "Я тебя не слышу - у меня очки запотели");
    EXPECT_TRUE(g.form.Visible(Button18));
    EXPECT_FALSE(g.form.Visible(Button23));
  }
  g.form.flags.GlassesWiped = 1;
  g.form.Button18Click();
  EXPECT_TRUE(g.Said().starts_with("Я бы с удовольствием дала тебе бланк"));
  EXPECT_FALSE(g.form.Visible(Button18));
  EXPECT_TRUE(g.form.Visible(Button23));
  EXPECT_TRUE(g.form.Visible(Button25));
}

TEST(ResetProgress, ClearsEightFlagsAndNothingElse) {
  Game g;
  g.Play();
  g.form.Button2Click();
  g.form.Button12Click();
  g.form.SetText(Edit4, "123");
  ProgressFlags all;
  for (auto flag : {&ProgressFlags::GuardAway, &ProgressFlags::GuardWarned, &ProgressFlags::AskedSecretary,
                    &ProgressFlags::TeasedAttendant, &ProgressFlags::AskedSmoker, &ProgressFlags::AskedCleaner,
                    &ProgressFlags::AskedWayOut, &ProgressFlags::PaperAllowed, &ProgressFlags::TeacherOnPhone,
                    &ProgressFlags::GlassesWiped})
    all.*flag = 1;
  g.form.flags = all;
  const auto visible = g.form.VisibleFlags();
  const std::string said = g.Said();

  g.form.ResetProgress();
  ProgressFlags guardOnly;
  guardOnly.GuardAway = guardOnly.GuardWarned = 1;
  EXPECT_EQ(g.form.flags, guardOnly);
  EXPECT_EQ(g.form.VisibleFlags(), visible);
  EXPECT_EQ(g.Said(), said);
  EXPECT_EQ(g.form.Text(Edit4), "123");
}

}  // namespace
}  // namespace kvartulin
