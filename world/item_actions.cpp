// Combining two inventory items and applying one to the person here, by typed slot numbers.
// The first rule that matches fires; anything else gets the same refusal. Slot texts are
// compared whole and exactly: " 4", "04" and "4 " are not "4".

#include "core/form1.h"

namespace kvartulin {
using enum Id;

namespace {
constexpr std::string_view NoUseText = "Врядли из этого что-нибудь получится, да и рисковать не стоит...";
}  // namespace

void TForm1::Button7Click() {
  sound_.Play(ClickSound);
  const std::string& first = Text(Edit1);
  const std::string& second = Text(Edit2);

  if (first == "2" && second == "3" && Visible(Image14) && At(Location::Informatics)) {
    // The phone-number scrap and the mobile: the teacher takes the call.
    flags.TeacherOnPhone = 1;
    Hide(Image2);
    Show(Image16);
    SayLine("Вы позвонили на школьный телефон. Мирель Дюсо взяла трубку и отвернулась...");
    flags.PaperAllowed = 1;
  } else if (first == "6" && second == "7" && Visible(Image20) && Visible(Image22)) {
    // The pack and the lighter: a lit cigarette, anywhere.
    Show(Image23);
    SayLine("Вы раскурили сигарету из пачки парламент найденной зажигалкой!");
  } else {
    SayLine(NoUseText);
  }

  SetText(Edit1, "");
  SetText(Edit2, "");
}

void TForm1::Button8Click() {
  sound_.Play(ClickSound);
  const std::string& slot = Text(Edit3);

  if (slot == "1" && At(Location::SecretaryRoom) && Visible(Image12)) {
    SayLine(
        "Конечно, бумага поганенькая... ты что у Мирель Дюсо брал?... Ну да сойдёт. Теперь мне нужен бланк, "
        "чтобы напечатать форму для справки. Он на сервере в кабинете информатики. Думаю, учительница даст его "
        "тебе без особых препирательств...");
    Show(Button18);
  } else if (slot == "4" && At(Location::SecretaryRoom) && Visible(Image24)) {
    SayLine("Ладно... сейчас напечатаю... О НЕТ! У меня закончился тонер! Всё дело в нём!");
    Hide(Image24);
    Show(Image26);
  } else if (slot == "4" && At(Location::SecretaryRoom) && Visible(Image27)) {
    SayLine("Отлично! Вот тебе твоя справка! И свали отсюда нафиг!!!");
    Hide(Image27);
    Show(Image28);
  } else if (slot == "4" && At(Location::SchoolExit) && Visible(Image28)) {
    SayLine("Охранник: ладноуж... Выходи!");
    Hide(Image4);
    Show(Button27);
  } else if (slot == "8" && At(Location::Wardrobe) && Visible(Image23)) {
    SayLine("Вы припалили косяком Гарсу и он раскололся! Потом он дал вам записку с паролем.");
    Hide(Image23);
    Show(Image25);
  } else if (slot == "4" && At(Location::Staircase) && Visible(Image18)) {
    Hide(Image9);
    SayLine(
        "Похоже, увидев ключ, уборщица действительно поверила, что гардероб открыт и бросилась проверять та ли "
        "дверь открыта, за которую она отвечает ...");
    Show(Button20);
  } else if (slot == "5" && At(Location::Informatics) && Visible(Image19)) {
    flags.GlassesWiped = 1;
    SayLine(
        "Мирель Дюсо с нескрываемым удовольствием протёрла свои очки и с радостным выражением лица уставилась на "
        "вас...");
  } else {
    SayLine(NoUseText);
  }

  SetText(Edit3, "");
}

}  // namespace kvartulin
