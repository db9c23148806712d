/*
 * Holds the game's dialogue lines, every control's caption or hint, the two option groups' radio
 * choices and the credits' opening lines as compile-time string views, so that tests can compare
 * what the window shows against fixed text. The dialogue constants are grouped by when they are
 * said: travel and pick-ups, combining and applying, conversations, and the teacher's computer.
 * kCaptions pairs each control with its text. kRadioItems holds three choices per row, with rows
 * in the order of RadioGroup1 and RadioGroup2 in kCaptions: graphics quality, then subtitle speed.
 * kAboutFirstLines keeps an empty string as its second line, so the blank line between the title
 * and the heading is part of what must match.
 */
#pragma once
// The game's own texts, written down once by hand, letter for letter, typos and blanks
// included ("предмметом", "Зажигалкка", "ладноуж"): what the player must see, to be compared
// with what the window shows. Never generated from the game's sources.

#include <string_view>

#include "core/layout.h"
#include "core/roles.h"

namespace kvartulin::game_texts {

// What the dialogue box says, by who says it and when.
// clang-format off
inline constexpr std::string_view
    kNoUse = "Врядли из этого что-нибудь получится, да и рисковать не стоит...",
    // Travel and pick-ups
    kGuardThreat = "Охранник: Если это ещё раз повторится, то я тебя своей дубинкой насмерть затыкаю!",
    kPaperRefused = "Мирель Дюсо: Не трожь птичку, положь собачку! Я жду срочного звонка и мне, возможно прийдётся что-нибудь записать!",
    // Combining and applying
    kPhoneCall = "Вы позвонили на школьный телефон. Мирель Дюсо взяла трубку и отвернулась...",
    kCigaretteLit = "Вы раскурили сигарету из пачки парламент найденной зажигалкой!",
    kPaperAccepted = "Конечно, бумага поганенькая... ты что у Мирель Дюсо брал?... Ну да сойдёт. Теперь мне нужен бланк, чтобы напечатать форму для справки. Он на сервере в кабинете информатики. Думаю, учительница даст его тебе без особых препирательств...",
    kTonerRunOut = "Ладно... сейчас напечатаю... О НЕТ! У меня закончился тонер! Всё дело в нём!",
    kCertificateGiven = "Отлично! Вот тебе твоя справка! И свали отсюда нафиг!!!",
    kGuardLetsOut = "Охранник: ладноуж... Выходи!",
    kNoteGiven = "Вы припалили косяком Гарсу и он раскололся! Потом он дал вам записку с паролем.",
    kCleanerRunsOff = "Похоже, увидев ключ, уборщица действительно поверила, что гардероб открыт и бросилась проверять та ли дверь открыта, за которую она отвечает ...",
    kGlassesWiped = "Мирель Дюсо с нескрываемым удовольствием протёрла свои очки и с радостным выражением лица уставилась на вас...",
    // Conversations
    kMayIPlay = "Вы: А можно я за компом поиграюсь?   Мирель Дюсо: Гадский папа! Ничего не слышу! У меня очки запотели!!!",
    kCannotHear = "Я тебя не слышу - у меня очки запотели",
    kForgotPassword = "Я бы с удовольствием дала тебе бланк, но я совершенно не помню пароль на своём компе! Если хочешь, то можешь попытаться ввести его сам!",
    kNoNoteNoExit = "Охранник: Без записки от секретаря не пропускаю! Приказ Сисадмина!",
    kGuardRunsUp = "Охранник с перекошенным от страха лицом бросился на второй этаж...",
    kDoorLocked = "Чёрт! Дверь заперта! Наверное, ключ у охранника! Но надо поскорее отсюда убираться - вдруг он вернётся!",
    kSecretaryBusy = "Секретарь: Не видишь, занята я! Дай в пасьянс поигарть! У меня обед!",
    kBringPaper = "Ну вот! Не дают в пасьянс поиграть! Ладно сделаю я тебе записку! Но в школе совершенно нет чистой бумаги. Вот принесёшь, хотябы листик - тогда поговорим.",
    kCleanerRefuses = "Уборщица: Я и так чисто мою! Свали отседова, пока шваброй по твоей дурьей башке не надавала!",
    kCleanerDisbelieves = "Не верю я тебе! Много тут шутничков шатается! Вот если бы у тебя были доказательства, то я может тебе бы и поверила...",
    kRagFound = "Вы поискали за дверью и нашли странного вида грязную тряпочку. Видимо, этой тряпочкой уборщица собиралась мыть окна...",
    kSmokerFeelsBad = "Тумо: Да вот, хреновенькое самочуствие! Не видишь - косяк-то опять палёный подсунули. Но я, пожалуй, его всёравно докурю... ",
    kPackGiven = "Да на, бери хоть всю пачку, чувак! Для кул-хацкера ничего не жалко... (мда.. Тумо явно скурил лишнего...)",
    kAttendantAngry = "Гарсу: Сам ты ламер! Алкаш грёбаный. Вот щас заклинание скастую и как пульну в тебя файербольчиком...",
    kAskSecretaryAgain = "Возможно, тебе стоит ещё раз поговорить с секретарём - ведь только она пишет записки, которые принимает злобный охранник у входа...",
    kWantsASwap = "А вот не скажу я тебе ничего! Пароль то я знаю, но не скажу! Принёс бы ты мне чё-нить в обмен... какой-нить диск с порнографическим содержанием, чтоли...",
    // The teacher's computer
    kPasswordRight = "Правильный пароль! Мирель Дюсо качнула вам форму на дискету и отдала.",
    kPasswordWrong = "Неправильный пароль! Доступ запрещён!";
// clang-format on

struct Caption {
  // Every entry is an Id, whether written as an Id:: enumerator or as a role name from roles.h,
  // because the brace initialisers convert only to this field's type. The six places share the
  // text "Гружу локацию..." but are distinct controls, so a lookup must go by control and not by
  // text.
  Id control;
  // Whitespace counts in a comparison. The apply button's caption ends with a space, Label7's text
  // starts with a long run of spaces, and the panels' texts such as "Panel7" are their captions
  // exactly as they stand.
  std::string_view text;  // a caption, or a picture's hint
};

// Every control's caption or hint, in the order the screens are met.
inline constexpr Caption kCaptions[] = {
    {Id::Label4, "Выберите локацию"},
    {Id::N1, "Файл"},
    {Id::N2, "Меню"},
    {Id::N3, "Выход"},
    {Id::N5, "О программе"},
    {Id::GroupBox11, "Введите пароль доступа"},
    {CheckTheCodes, "Проверить"},
    {EnterButton, "Вход"},
    {Id::Label17, "v 1.0.2"},
    {OptionsOk, "OK"},
    {AboutOk, "OK"},
    {GoToTheClassroom, "Кабинет информатики"},
    {GoToTheSchoolExit, "Выход из школы"},
    {GoToTheSecretary, "Секретарь"},
    {GoToTheStaircase, "Лестница"},
    {GoToTheToilet, "Туалет на 1-м этаже"},
    {GoToTheCloakroom, "Гардероб"},
    {Id::Label1, "Предмет №"},
    {Id::Label2, "с предмметом №"},
    {CombineButton, "Совместить"},
    {Id::Label3, "Предмет №"},
    {ApplyButton, "Применить к персоне в данной локации "},
    {ClassroomBackdrop, "Кабинет информатики."},
    {TeacherFacingTheRoom, "Мирель Дюсо"},
    {GuardUpstairs, "Злобный охранник"},
    {PaperOnTheDesk, "Лист чистой бумаги"},
    {TeacherOnThePhone, "Мирель Дюсо"},
    {TonerOnTheDesk, "Тонер"},
    {Id::GroupBox5, "Возможные действия в данной локации"},
    {AskToPlay, "Спросить у Мирель Дюсо разрешения посидеть на компьютере"},
    {AskForTheForm, "Спросить про бланк для справки."},
    {OpenThePasswordPrompt, "Ввести пароль..."},
    {SchoolExitBackdrop, "Выход из школы"},
    {GuardAtTheDoor, "Злобный охранник"},
    {LighterOnTheFloor, "Зажигалкка"},
    {Id::GroupBox6, "Возможные действия в данной локации:"},
    {LieToTheGuard, "Сказать, что у Мирель Дюсо загорелись все компы, а из-за очков она ничего не слышит."},
    {RushTheDoor, "Ломануться в дверь!"},
    {AskToBeLetOut, "Попроситься выйти наружу"},
    {WalkOut, "Выйти из школы"},
    {SecretarysRoomBackdrop, "Секретарь"},
    {PhoneScrapOnTheDesk, "Листочек с телефоном школы"},
    {Id::GroupBox7, "Возможные действия в данной локации:"},
    {AskForANote, "Попросить записку"},
    {AskForANoteAgain, "Ещё раз попросить записку"},
    {StaircaseBackdrop, "Лестница на 1-м этаже"},
    {Cleaner, "Уборщица"},
    {Id::GroupBox8, "Возможные действия в данной локации:"},
    {AskToWashTheStairs, "Попросить уборщицу вымыть лестницу почище"},
    {SayTheCloakroomIsOpen, "Сказать, что гардероб открыт"},
    {LookBehindTheDoor, "Поискать за дверью"},
    {ToiletBackdrop, "Туалет на 1-м этаже"},
    {Id::GroupBox9, "Возможные действия в данной локации:"},
    {AskTheSmokerHowHeFeels, "Спросить Тумо про самочуствие"},
    {AskForACigarette, "Попросить сигеретку..."},
    {CloakroomBackdrop, "Гардероб"},
    {KeyOnTheHook, "Ключ от гардероба"},
    {Id::GroupBox10, "Возможные действия в данной локации:"},
    {CallTheAttendantALamer, "Сказать Гарсу, что он ламер."},
    {AskTheWayOut, "Задать вопрос о том, как выбраться из школы. "},
    {AskForThePassword, "Спросить про пароль на админовском компьютере"},
    {PaperHeld, "Лист чистой бумаги"},
    {PhoneScrapHeld, "Листочек с телефоном школы"},
    {MobileHeld, "Ваш мобильник"},
    {KeyHeld, "Ключ от гардероба"},
    {RagHeld, "Странная грязная тряпочка"},
    {PackHeld, "Пачка парламента"},
    {LighterHeld, "Зажигалка"},
    {LitCigaretteHeld, "Раскуренная сигарета"},
    {PasswordNoteHeld, "Записка с паролем"},
    {DisketteHeld, "Дискетка с формой для справки"},
    {TonerHeld, "Тонер"},
    {CertificateHeld, "Справка"},
    {EnterThePassword, "OK"},
    {Id::Label6, "CONGRATULATIONS!"},
    {Id::Label7, "                    Вы прошли всю игру!!!"},
    {LeaveTheGame, "Выход"},
    {Id::GroupBox1, "Доступные локации"},
    {Id::GroupBox2, "Текушие диалоги / Информация"},
    {InventoryBox, "Инвентарь"},
    {ItemActionsBox, "Действия"},
    {Id::Label9, "1"},
    {Id::Label10, "2"},
    {Id::Label11, "3"},
    {Id::Label12, "4"},
    {Id::Label13, "5"},
    {Id::Label14, "6"},
    {Id::Label15, "7"},
    {Id::Label16, "8"},
    {TheClassroom, "Гружу локацию..."},
    {TheSchoolExit, "Гружу локацию..."},
    {TheSecretarysRoom, "Гружу локацию..."},
    {TheStaircase, "Гружу локацию..."},
    {TheToilet, "Гружу локацию..."},
    {TheCloakroom, "Гружу локацию..."},
    {PasswordPrompt, "Panel7"},
    {TitleScreen, "Panel9"},
    {OptionsPanel, "Panel10"},
    {AboutPanel, "Panel11"},
    {Id::RadioGroup1, "Качество графики"},
    {Id::RadioGroup2, "Скорость субтитров"},
};

// clang-format off
inline constexpr std::string_view kRadioItems[][3] = {
    {"Высокое (обеспечивает высокое качество)", "Среднее (оптимальное соотношение)", "Низкое (игра пойдёт без тормозов)"},
    {"Очень быстро", "Нормально", "Очень медленно"},
};
// clang-format on

// The credits' lines the player cannot miss; the others name the makers.
inline constexpr std::string_view kAboutFirstLines[] = {"Квартулин.", "", "Программирование и графика:"};
// Holds only the opening of the credits' add-ons line. It begins with a space and ends with a
// space, before whatever the line names next, so checking a shown line against it needs a prefix
// test rather than equality.
inline constexpr std::string_view kAddonsStart = " Аддоны, патчи и новые версии на ";

}  // namespace kvartulin::game_texts
