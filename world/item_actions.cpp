// Combining two inventory items and applying one to the person here, by typed slot numbers.
// Each press is matched against its rule table; the first rule that matches fires, and
// anything else gets the same refusal. Slot texts are compared whole and exactly: " 4", "04"
// and "4 " are not "4". No rule reads a progress flag, nor whether the person is still there.

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "core/form1.h"
#include "core/roles.h"

namespace kvartulin {

namespace {

using enum Location;
using Flag = std::uint8_t ProgressFlags::*;

using Items = std::array<std::optional<Id>, 2>;

struct ItemRule {
  Items typed;                    // the items whose slots are typed into the rule's boxes, in order
  std::optional<Location> place;  // none: anywhere
  Items held;
  std::string_view line;
  Items hidden, shown;
  std::array<Flag, 2> set;  // to 1
};

// What is said when a rule fires, and when none does.
constexpr std::string_view kNoUseText = "Врядли из этого что-нибудь получится, да и рисковать не стоит...";
constexpr std::string_view kPhoneCall = "Вы позвонили на школьный телефон. Мирель Дюсо взяла трубку и отвернулась...";
constexpr std::string_view kCigaretteLit = "Вы раскурили сигарету из пачки парламент найденной зажигалкой!";
constexpr std::string_view kPaperAccepted =
    "Конечно, бумага поганенькая... ты что у Мирель Дюсо брал?... Ну да сойдёт. Теперь мне нужен бланк, чтобы "
    "напечатать форму для справки. Он на сервере в кабинете информатики. Думаю, учительница даст его тебе без "
    "особых препирательств...";
constexpr std::string_view kTonerRunOut =
    "Ладно... сейчас напечатаю... О НЕТ! У меня закончился тонер! Всё дело в нём!";
constexpr std::string_view kCertificateGiven = "Отлично! Вот тебе твоя справка! И свали отсюда нафиг!!!";
constexpr std::string_view kGuardLetsOut = "Охранник: ладноуж... Выходи!";
constexpr std::string_view kNoteGiven =
    "Вы припалили косяком Гарсу и он раскололся! Потом он дал вам записку с паролем.";
constexpr std::string_view kCleanerRunsOff =
    "Похоже, увидев ключ, уборщица действительно поверила, что гардероб открыт и бросилась проверять та ли дверь "
    "открыта, за которую она отвечает ...";
constexpr std::string_view kGlassesWiped =
    "Мирель Дюсо с нескрываемым удовольствием протёрла свои очки и с радостным выражением лица уставилась на "
    "вас...";

// Combining: the mobile is held from the start and never leaves, so the call tests only the
// scrap; the mobile with the scrap, in that order, is refused. The cigarette keeps the pack
// and the lighter.
// clang-format off
constexpr ItemRule kCombining[] = {
    // typed                         place         held                     line           hidden                  shown                flags set
    {{PhoneScrapHeld, MobileHeld},   Informatics,  {PhoneScrapHeld},        kPhoneCall,    {TeacherFacingTheRoom}, {TeacherOnThePhone}, {&ProgressFlags::TeacherOnPhone, &ProgressFlags::PaperAllowed}},
    {{PackHeld, LighterHeld},        std::nullopt, {PackHeld, LighterHeld}, kCigaretteLit, {},                     {LitCigaretteHeld},  {}},
};
// clang-format on

// Applying to the person here. Four rules share slot 4: the place and the slot-4 item tell
// them apart, the diskette before the toner.
// clang-format off
constexpr ItemRule kApplying[] = {
    // typed               place          held                line               hidden              shown                flags set
    {{PaperHeld},          SecretaryRoom, {PaperHeld},        kPaperAccepted,    {},                 {AskForTheForm},     {}},
    {{DisketteHeld},       SecretaryRoom, {DisketteHeld},     kTonerRunOut,      {DisketteHeld},     {TonerOnTheDesk},    {}},
    {{TonerHeld},          SecretaryRoom, {TonerHeld},        kCertificateGiven, {TonerHeld},        {CertificateHeld},   {}},
    {{CertificateHeld},    SchoolExit,    {CertificateHeld},  kGuardLetsOut,     {GuardAtTheDoor},   {WalkOut},           {}},
    {{LitCigaretteHeld},   Wardrobe,      {LitCigaretteHeld}, kNoteGiven,        {LitCigaretteHeld}, {PasswordNoteHeld},  {}},
    {{KeyHeld},            Staircase,     {KeyHeld},          kCleanerRunsOff,   {Cleaner},          {LookBehindTheDoor}, {}},
    {{RagHeld},            Informatics,   {RagHeld},          kGlassesWiped,     {},                 {},                  {&ProgressFlags::GlassesWiped}},
};
// clang-format on

bool Matches(const TForm1& form, const ItemRule& rule, std::initializer_list<Id> boxes) {
  auto typed = rule.typed.begin();
  for (Id box : boxes)
    if (form.Text(box) != SlotText(SlotOf(**typed++))) return false;
  if (rule.place && !form.At(*rule.place)) return false;
  for (std::optional<Id> item : rule.held)
    if (item && !form.Visible(*item)) return false;
  return true;
}

// Fires the first of `rules` that matches what `boxes` hold, or refuses; then empties the
// boxes, whatever happened.
void UseItems(TForm1& form, std::span<const ItemRule> rules, std::initializer_list<Id> boxes) {
  const auto rule = std::ranges::find_if(rules, [&](const ItemRule& r) { return Matches(form, r, boxes); });
  if (rule == rules.end()) {
    form.SayLine(kNoUseText);
  } else {
    for (std::optional<Id> item : rule->hidden)
      if (item) form.Hide(*item);
    for (std::optional<Id> item : rule->shown)
      if (item) form.Show(*item);
    for (Flag flag : rule->set)
      if (flag) form.flags.*flag = 1;
    form.SayLine(rule->line);
  }
  for (Id box : boxes) form.SetText(box, "");
}

}  // namespace

void TForm1::Button7Click() {
  sound_.Play(ClickSound);
  UseItems(*this, kCombining, {CombineFirstBox, CombineSecondBox});
}

void TForm1::Button8Click() {
  sound_.Play(ClickSound);
  UseItems(*this, kApplying, {ApplyBox});
}

}  // namespace kvartulin
