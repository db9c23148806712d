#include "core/announcement.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/accessible_names.h"
#include "core/covering.h"
#include "core/game_content.h"

namespace kvartulin {
namespace {

constexpr int kSlotTop = 16;
constexpr int kSlotStep = 56;

bool IsScreen(Id id) { return id == Id::Form1 || Spec(id).kind == Kind::Panel; }

// A visible panel inside `screen` that fills it whole, as the access lock fills the title.
bool FilledByAnother(const TForm1& form, Id screen) {
  const Rect outer{0, 0, Spec(screen).rect.width, Spec(screen).rect.height};
  for (const ControlSpec& c : kLayout)
    if (c.container == screen && c.id != screen && c.kind == Kind::Panel && form.Visible(c.id) &&
        c.rect.left <= outer.left && c.rect.top <= outer.top &&
        c.rect.left + c.rect.width >= outer.width && c.rect.top + c.rect.height >= outer.height)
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

// A screen other than a place: its name, then the lines written on it.
std::string ScreenText(const TForm1& form, Id screen) {
  std::string said;
  if (screen != Id::Form1) Append(said, AccessibleName(screen));
  for (const ControlSpec& c : kLayout)
    if (c.container == screen && c.id != screen && c.kind == Kind::Label && OnScreen(form, c.id)) Append(said, c.text);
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

int SlotOf(Id id) {
  const ControlSpec& c = Spec(id);
  if (c.container != Id::GroupBox3 || c.kind != Kind::Picture) return 0;
  return (c.rect.top - kSlotTop) / kSlotStep + 1;
}

std::string ItemName(Id item) { return std::string(Spec(item).text) + " — предмет № " + std::to_string(SlotOf(item)); }

std::string ItemWriting(Id item) {
  if (item != Id::Image25) return {};
  // Apart, so that a voice reads digits and not one large number.
  std::string digits;
  for (const char digit : ComputerPassword) {
    if (!digits.empty()) digits += ' ';
    digits += digit;
  }
  return digits;
}

std::string Inventory(const TForm1& form) {
  std::vector<Id> held;
  for (const ControlSpec& c : kLayout)
    if (SlotOf(c.id) != 0 && form.Visible(c.id)) held.push_back(c.id);
  std::stable_sort(held.begin(), held.end(), [](Id a, Id b) { return SlotOf(a) < SlotOf(b); });
  std::string said = "Инвентарь:";
  if (held.empty()) return said + " пусто";
  for (std::size_t i = 0; i < held.size(); ++i) {
    said += i == 0 ? " " : "; ";
    said += ItemName(held[i]);
    if (const std::string writing = ItemWriting(held[i]); !writing.empty()) said += ", на ней: " + writing;
  }
  return said;
}

std::string Arrival(const TForm1& form, Location location) {
  const Id panel = SpecOf(location).panel;
  std::string said(AccessibleName(panel));
  std::string present;
  // The figures are drawn over the place's opaque background: the people and the things.
  for (const ControlSpec& c : kLayout) {
    if (c.container != panel || c.kind != Kind::Picture || !c.style.transparent || !OnScreen(form, c.id)) continue;
    if (!present.empty()) present += ", ";
    present += c.text;
  }
  Append(said, present);
  return said;
}

std::string Announcement(const Sight& before, const TForm1& form, Id control) {
  std::string said;
  bool screenCame = false;
  for (const ControlSpec& c : kLayout) {
    if (!IsScreen(c.id) || !InFront(form, c.id)) continue;
    const std::optional<Location> location = LocationOf(c.id);
    const bool pressedAgain = location && control == SpecOf(*location).button;
    if (before.inFront[Index(c.id)] && !pressedAgain) continue;
    Append(said, location ? Arrival(form, *location) : ScreenText(form, c.id));
    screenCame = true;
  }
  if (form.LinesSaid() != before.linesSaid) Append(said, form.Text(Id::Memo1));
  for (const ControlSpec& c : kLayout)
    if (SlotOf(c.id) != 0 && !before.items[Index(c.id)] && form.Visible(c.id)) Append(said, "Взято: " + ItemName(c.id));
  if (screenCame) return said;

  std::vector<std::string_view> offered;
  for (const ControlSpec& c : kLayout)
    if (c.kind == Kind::Button && !before.buttons[Index(c.id)] && OnScreen(form, c.id)) offered.push_back(Trimmed(c.text));
  if (offered.empty()) return said;
  std::string buttons(offered.size() == 1 ? "Новое действие: " : "Новые действия: ");
  for (std::size_t i = 0; i < offered.size(); ++i) {
    if (i > 0) buttons += ", ";
    buttons += offered[i];
  }
  Append(said, buttons);
  return said;
}

}  // namespace kvartulin
