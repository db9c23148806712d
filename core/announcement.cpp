#include "core/announcement.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "core/accessible_names.h"
#include "core/covering.h"
#include "core/descriptions.h"
#include "core/game_content.h"
#include "core/roles.h"

namespace kvartulin {
namespace {

constexpr std::string_view kNewAction = "Новое действие";
constexpr std::string_view kNewActions = "Новые действия";

// The lock's boxes as a player who hears them knows them, by their place in the row.
constexpr std::array kCodeBoxNames{std::pair{FirstCodeBox, "первый код"}, std::pair{SecondCodeBox, "второй код"},
                                   std::pair{ThirdCodeBox, "третий код"}};

bool IsScreen(Id id) { return id == Id::Form1 || Spec(id).kind == Kind::Panel; }

// A visible panel inside `screen` that fills it whole, as the access lock fills the title.
bool FilledByAnother(const TForm1& form, Id screen) {
  const Rect outer{0, 0, Spec(screen).rect.width, Spec(screen).rect.height};
  for (const ControlSpec& c : kLayout)
    if (c.container == screen && c.id != screen && c.kind == Kind::Panel && form.Visible(c.id) &&
        c.rect.left <= outer.left && c.rect.top <= outer.top && c.rect.left + c.rect.width >= outer.width &&
        c.rect.top + c.rect.height >= outer.height)
      return true;
  return false;
}

bool InFront(const TForm1& form, Id screen) { return OnScreen(form, screen) && !FilledByAnother(form, screen); }

std::optional<Location> LocationOf(Id panel) {
  for (const LocationSpec& l : kLocations)
    if (l.panel == panel) return l.location;
  return std::nullopt;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// Joins sentences the way a voice pauses between them.
void Append(std::string& said, std::string_view sentence) {
  sentence = Trimmed(sentence);
  if (sentence.empty()) return;
  if (!said.empty()) said += std::string_view(".!?:").find(said.back()) == std::string_view::npos ? ". " : " ";
  said += sentence;
}

// A screen other than a place: its name, then the lines written on it, labels and boxes alike
// (the About panel's text is a box).
std::string ScreenText(const TForm1& form, Id screen) {
  std::string said;
  if (screen != Id::Form1) Append(said, AccessibleName(screen));
  for (const ControlSpec& c : kLayout) {
    if (c.container != screen || c.id == screen || !OnScreen(form, c.id)) continue;
    if (c.kind == Kind::Label) Append(said, c.text);
    if (c.kind != Kind::Memo) continue;
    // Line by line, each heard as a sentence of its own.
    std::string_view text = form.Text(c.id);
    while (!text.empty()) {
      const std::size_t end = std::min(text.find('\n'), text.size());
      Append(said, text.substr(0, end));
      text.remove_prefix(std::min(end + 1, text.size()));
    }
  }
  return said;
}

// The place a screen is, or lies in, as the password prompt lies in the classroom.
std::optional<Location> PlaceOf(Id screen) {
  for (Id id = screen; id != Id::Form1; id = Spec(id).container)
    if (const std::optional<Location> location = LocationOf(id)) return location;
  return std::nullopt;
}

// "Действие: …" or "Действия: …; …" (`one` or `many`), nothing for none. The actions are
// parted by semicolons, since their own words hold commas.
std::string Actions(std::string_view one, std::string_view many, const std::vector<std::string_view>& actions) {
  if (actions.empty()) return {};
  std::string said(actions.size() == 1 ? one : many);
  said += ": ";
  for (std::size_t i = 0; i < actions.size(); ++i) {
    if (i > 0) said += "; ";
    said += actions[i];
  }
  return said;
}

}  // namespace

Sight Look(const TForm1& form) {
  Sight sight;
  for (const ControlSpec& c : kLayout) {
    if (IsScreen(c.id)) sight.inFront[Index(c.id)] = InFront(form, c.id);
    if (c.kind == Kind::Button) sight.buttons[Index(c.id)] = form.Visible(c.id);
    if (SlotOf(c.id) != 0) sight.items[Index(c.id)] = form.Visible(c.id);
  }
  sight.linesSaid = form.LinesSaid();
  return sight;
}

std::string ItemName(Id item) {
  return std::string(Spec(item).text) + " — предмет № " + std::string(SlotText(SlotOf(item)));
}

std::string ItemWriting(Id item) {
  if (item != PasswordNoteHeld) return {};
  // Apart, so that a voice reads digits and not one large number.
  std::string digits;
  for (const char digit : ComputerPassword) {
    if (!digits.empty()) digits += ' ';
    digits += digit;
  }
  return digits;
}

std::string Inventory(const TForm1& form) {
  std::vector<InventoryItem> held;
  for (const InventoryItem& item : kInventory)
    if (form.Visible(item.picture)) held.push_back(item);
  std::ranges::stable_sort(held, {}, &InventoryItem::slot);
  std::string said = "Инвентарь:";
  if (held.empty()) return said + " пусто";
  for (std::size_t i = 0; i < held.size(); ++i) {
    said += i == 0 ? " " : "; ";
    said += ItemName(held[i].picture);
    if (const std::string writing = ItemWriting(held[i].picture); !writing.empty()) said += ", на ней: " + writing;
  }
  return said;
}

std::string Arrival(const TForm1& form, Location location, ToldActions* told) {
  const Id panel = SpecOf(location).panel;
  std::string said(AccessibleName(panel));
  Append(said, SceneDescription(location));
  std::string present;
  // The figures are drawn over the place's opaque background: the people and the things.
  for (const ControlSpec& c : kLayout) {
    if (c.container != panel || c.kind != Kind::Picture || !c.style.transparent || !OnScreen(form, c.id)) continue;
    present += present.empty() ? "Здесь: " : "; ";
    present += c.text;
    if (const std::string_view doing = FigureDoing(c.id); !doing.empty()) present += ", " + std::string(doing);
  }
  Append(said, present);
  // The place's own actions, in its action box; a screen inside it tells its own.
  std::vector<std::string_view> known, fresh;
  for (const ControlSpec& c : kLayout) {
    const ControlSpec& box = Spec(c.container);
    if (c.kind != Kind::Button || box.kind != Kind::GroupBox || box.container != panel || !OnScreen(form, c.id))
      continue;
    const bool isNew = told && !(*told)[Index(c.id)];
    (isNew ? fresh : known).push_back(Trimmed(c.text));
    if (told) (*told)[Index(c.id)] = true;
  }
  Append(said, Actions("Действие", "Действия", known));
  Append(said, Actions(kNewAction, kNewActions, fresh));
  return said;
}

std::string Surroundings(const TForm1& form) {
  // The topmost screen in front, as the About panel lies over all and the prompt over its place.
  for (auto c = kLayout.rbegin(); c != kLayout.rend(); ++c) {
    if (!IsScreen(c->id) || !InFront(form, c->id)) continue;
    if (const std::optional<Location> location = PlaceOf(c->id); location && LocationOf(c->id))
      return Arrival(form, *location);
    return ScreenText(form, c->id);
  }
  return {};
}

std::string Announcement(const Sight& before, const TForm1& form, Id control, ToldActions& told) {
  std::string said;
  bool screenCame = false;
  for (const ControlSpec& c : kLayout) {
    if (!IsScreen(c.id) || !InFront(form, c.id)) continue;
    const std::optional<Location> location = LocationOf(c.id);
    const bool pressedAgain = location && control == SpecOf(*location).button;
    if (before.inFront[Index(c.id)] && !pressedAgain) continue;
    Append(said, location ? Arrival(form, *location, &told) : ScreenText(form, c.id));
    screenCame = true;
  }
  if (form.LinesSaid() != before.linesSaid) Append(said, form.Text(DialogueBox));
  for (const ControlSpec& c : kLayout)
    if (SlotOf(c.id) != 0 && !before.items[Index(c.id)] && form.Visible(c.id)) Append(said, "Взято: " + ItemName(c.id));
  // A wrong code changes nothing on the screen but the focus, which goes to its box.
  if (const std::optional<Id> wrong = form.WrongCodeBox(); control == CheckTheCodes && wrong)
    for (const auto& [box, name] : kCodeBoxNames)
      if (box == *wrong) Append(said, "Неверно: " + std::string(name));
  if (screenCame) return said;

  std::vector<std::string_view> offered;
  for (const ControlSpec& c : kLayout)
    if (c.kind == Kind::Button && !before.buttons[Index(c.id)] && OnScreen(form, c.id)) {
      offered.push_back(Trimmed(c.text));
      told[Index(c.id)] = true;
    }
  Append(said, Actions(kNewAction, kNewActions, offered));
  return said;
}

}  // namespace kvartulin
