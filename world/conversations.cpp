// What the player says through the locations' action buttons, and what is offered next.
// Conversations make no sound.

#include "core/form1.h"
#include "core/roles.h"

namespace kvartulin {

// --- Informatics ---

void TForm1::Button9Click() {
  // The question is withdrawn after one asking; nothing else changes.
  Hide(AskToPlay);
  SayLine("Вы: А можно я за компом поиграюсь?   Мирель Дюсо: Гадский папа! Ничего не слышу! У меня очки запотели!!!");
}

void TForm1::Button18Click() {
  // Until the rag is applied here, which sets GlassesWiped, she gives this answer and the question
  // stays on offer.
  if (flags.GlassesWiped == 0) {
    SayLine("Я тебя не слышу - у меня очки запотели");
    return;
  }
  Hide(AskForTheForm);
  SayLine(
      "Я бы с удовольствием дала тебе бланк, но я совершенно не помню пароль на своём компе! Если хочешь, то "
      "можешь попытаться ввести его сам!");
  // Once she can hear, the password prompt and the question about the password are both offered.
  Show(OpenThePasswordPrompt);
  Show(AskForThePassword);
}

// --- School exit ---

void TForm1::Button12Click() {
  // Asking to be let out opens the lie to the guard.
  Show(LieToTheGuard);
  Hide(AskToBeLetOut);
  SayLine("Охранник: Без записки от секретаря не пропускаю! Приказ Сисадмина!");
}

void TForm1::Button10Click() {
  // The guard leaves his post, and rushing the door replaces lying to him.
  flags.GuardAway = 1;
  Hide(GuardAtTheDoor);
  Show(RushTheDoor);
  Hide(LieToTheGuard);
  SayLine("Охранник с перекошенным от страха лицом бросился на второй этаж...");
}

void TForm1::Button11Click() {
  // The door stays locked; only the button goes.
  Hide(RushTheDoor);
  SayLine("Чёрт! Дверь заперта! Наверное, ключ у охранника! Но надо поскорее отсюда убираться - вдруг он вернётся!");
}

// --- Secretary ---

void TForm1::Button13Click() {
  Hide(AskForANote);
  SayLine("Секретарь: Не видишь, занята я! Дай в пасьянс поигарть! У меня обед!");
  // Recorded after the refusal.
  flags.AskedSecretary = 1;
}

void TForm1::Button22Click() {
  // This is offered by the wardrobe's way-out answer. Its reply only withdraws it; handing over
  // the paper then offers the form.
  Hide(AskForANoteAgain);
  SayLine(
      "Ну вот! Не дают в пасьянс поиграть! Ладно сделаю я тебе записку! Но в школе совершенно нет чистой бумаги. "
      "Вот принесёшь, хотябы листик - тогда поговорим.");
}

// --- Staircase ---

void TForm1::Button14Click() {
  Hide(AskToWashTheStairs);
  SayLine("Уборщица: Я и так чисто мою! Свали отседова, пока шваброй по твоей дурьей башке не надавала!");
  flags.AskedCleaner = 1;
}

void TForm1::Button19Click() {
  // Words alone do not move her; applying the key on the staircase does.
  Hide(SayTheCloakroomIsOpen);
  SayLine(
      "Не верю я тебе! Много тут шутничков шатается! Вот если бы у тебя были доказательства, то я может тебе бы и "
      "поверила...");
}

void TForm1::Button20Click() {
  SayLine(
      "Вы поискали за дверью и нашли странного вида грязную тряпочку. Видимо, этой тряпочкой уборщица собиралась "
      "мыть окна...");
  // The button is shown by the key rule. The rag it yields wipes the teacher's glasses in
  // Informatics.
  Show(RagHeld);
  Hide(LookBehindTheDoor);
}

// --- Toilet ---

void TForm1::Button15Click() {
  Hide(AskTheSmokerHowHeFeels);
  SayLine(
      "Тумо: Да вот, хреновенькое самочуствие! Не видишь - косяк-то опять палёный подсунули. Но я, пожалуй, его "
      "всёравно докурю... ");
  flags.AskedSmoker = 1;
}

void TForm1::Button26Click() {
  // This is offered by the teacher's refusal of the password. The pack it gives is lit with the
  // lighter by combining.
  Hide(AskForACigarette);
  SayLine("Да на, бери хоть всю пачку, чувак! Для кул-хацкера ничего не жалко... (мда.. Тумо явно скурил лишнего...)");
  Show(PackHeld);
}

// --- Wardrobe ---

void TForm1::Button16Click() {
  // Set before anything else.
  flags.TeasedAttendant = 1;
  Hide(CallTheAttendantALamer);
  SayLine("Гарсу: Сам ты ламер! Алкаш грёбаный. Вот щас заклинание скастую и как пульну в тебя файербольчиком...");
}

void TForm1::Button17Click() {
  Hide(AskTheWayOut);
  SayLine(
      "Возможно, тебе стоит ещё раз поговорить с секретарём - ведь только она пишет записки, которые принимает "
      "злобный охранник у входа...");
  // Offers two follow-ups: telling the cleaner the cloakroom is open, and asking the secretary
  // again.
  flags.AskedWayOut = 1;
  Show(SayTheCloakroomIsOpen);
  Show(AskForANoteAgain);
}

void TForm1::Button25Click() {
  // Refusing the password opens the way to the smoker's cigarettes.
  Hide(AskForThePassword);
  SayLine(
      "А вот не скажу я тебе ничего! Пароль то я знаю, но не скажу! Принёс бы ты мне чё-нить в обмен... какой-нить "
      "диск с порнографическим содержанием, чтоли...");
  Show(AskForACigarette);
}

}  // namespace kvartulin
