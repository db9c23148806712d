/*
 * Builds once a fixed list of every player action from the layout and location tables, decides
 * which actions are legal from what the form shows, and replays them through the form's event
 * dispatch. An ActionIndex is a position in that cached list, so the order in which the list is
 * built fixes every index. Legality rests on OnScreen, which walks a control up through its
 * containers and uses a cached table of the windowed siblings that wholly cover each control. The
 * combine and apply actions carry typed slot texts and share the on-screen test of their single
 * button.
 */
#include "explorer_actions.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>

#include "core/events.h"
#include "core/game_content.h"
#include "core/roles.h"
#include "explorer_state.h"

namespace kvartulin::explorer {
namespace {

// Every inventory slot's number and one text no slot answers to.
constexpr auto kSlotTexts = [] {
  // There are kSlotCount + 1 entries; slot 1 goes in texts[0], and the last entry, "x", answers to
  // no slot.
  std::array<std::string_view, kSlotCount + 1> texts{};
  for (int slot = 1; slot <= kSlotCount; ++slot) texts[slot - 1] = SlotText(slot);
  texts.back() = "x";
  return texts;
}();

// Any other kind is not windowed, so it never hides a sibling.
constexpr bool Windowed(Kind kind) {
  return kind == Kind::Panel || kind == Kind::GroupBox || kind == Kind::Button || kind == Kind::Edit ||
         kind == Kind::Memo || kind == Kind::RadioGroup;
}

// Edges are inclusive, so an outer rect (0, 0, 100, 50) contains (10, 10, 90, 40), because 10 + 90
// = 100 <= 100.
constexpr bool Contains(const Rect& outer, const Rect& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && inner.left + inner.width <= outer.left + outer.width &&
         inner.top + inner.height <= outer.top + outer.height;
}

constexpr bool InLocation(Id id) {
  // The walk checks the control itself and then each container up to, but not including, Form1.
  for (Id c = id; c != Id::Form1; c = Spec(c).container)
    if (IsLocationPanel(c)) return true;
  return false;
}

// A button in one of the locations' action boxes.
constexpr bool IsActionButton(Id id) {
  const ControlSpec& c = Spec(id);
  // The button's direct container must be a group box that sits directly on a location panel;
  // buttons placed any other way do not count.
  return c.kind == Kind::Button && Spec(c.container).kind == Kind::GroupBox &&
         IsLocationPanel(Spec(c.container).container);
}

// For each control, the siblings that hide all of it whenever one of them is visible.
using CovererTable = std::array<std::vector<Id>, kControlCount>;

const CovererTable& Coverers() {
  static const CovererTable table = [] {
    CovererTable t;
    for (const ControlSpec& me : kLayout) {
      if (me.id == Id::Form1) continue;
      for (const ControlSpec& other : kLayout) {
        if (other.id == me.id || other.id == Id::Form1 || other.container != me.container) continue;
        // Graphic controls lie beneath every windowed sibling; among the others, a later layout
        // index stacks over an earlier one.
        const bool above = IsGraphic(me.kind) || Index(other.id) > Index(me.id);
        // Only a windowed sibling whose rect wholly contains this one hides it; a partial overlap
        // does not. Both rects share one container, so they are compared in the same coordinates.
        if (Windowed(other.kind) && above && Contains(other.rect, me.rect)) t[Index(me.id)].push_back(other.id);
      }
    }
    return t;
  }();
  return table;
}

std::vector<Action> MakeActions() {
  std::vector<Action> actions;
  // The order here, with trips first and then pick-ups, presses, combinations, applications,
  // passwords and the menu, fixes every ActionIndex.
  for (const LocationSpec& l : kLocations) actions.push_back({Verb::Travel, l.button, {}, {}});
  for (const ControlSpec& c : kLayout)
    if (c.kind == Kind::Picture && InLocation(c.id) && Handles(c.id, Event::Click))
      actions.push_back({Verb::PickUp, c.id, {}, {}});
  for (const ControlSpec& c : kLayout)
    if (IsActionButton(c.id)) actions.push_back({Verb::Press, c.id, {}, {}});
  // Every ordered pair is listed, including a slot paired with itself and the "x" text, which
  // gives (kSlotCount + 1) squared combinations.
  for (std::string_view first : kSlotTexts)
    for (std::string_view second : kSlotTexts) actions.push_back({Verb::Combine, CombineButton, first, second});
  for (std::string_view slot : kSlotTexts) actions.push_back({Verb::Apply, ApplyButton, slot, {}});
  actions.push_back({Verb::Password, EnterThePassword, ComputerPassword, {}});
  actions.push_back({Verb::Password, EnterThePassword, kWrongPassword, {}});
  actions.push_back({Verb::MenuPlay, Id::N2, {}, {}});
  return actions;
}

}  // namespace

const std::vector<Action>& AllActions() {
  static const std::vector<Action> actions = MakeActions();
  return actions;
}

ActionIndex IndexOf(const Action& action) {
  const std::vector<Action>& all = AllActions();
  // A linear search. A missing action prints its control name and first text, then aborts.
  const auto it = std::find(all.begin(), all.end(), action);
  if (it == all.end()) {
    std::cerr << "no such action: " << Spec(action.control).name << ' ' << action.first << '\n';
    std::abort();
  }
  return static_cast<ActionIndex>(it - all.begin());
}

bool OnScreen(const TForm1& form, Id id) {
  const CovererTable& coverers = Coverers();
  // A hidden control or container, or a visible coverer at any level of the walk, takes the
  // control off the screen.
  for (Id c = id; c != Id::Form1; c = Spec(c).container) {
    if (!form.Visible(c)) return false;
    for (Id over : coverers[Index(c)])
      if (form.Visible(over)) return false;
  }
  return true;
}

bool IsLegal(const TForm1& form, ActionIndex index) {
  const Action& action = AllActions()[index];
  // The menu bar lies outside every panel; typed actions need their button (and its box).
  return action.verb == Verb::MenuPlay || OnScreen(form, action.control);
}

void LegalActions(const TForm1& form, std::vector<ActionIndex>& out) {
  out.clear();
  const std::vector<Action>& all = AllActions();
  // Every combine or apply action shares one button, so its test runs once per call instead of
  // once per action.
  const bool canCombine = OnScreen(form, CombineButton);
  const bool canApply = OnScreen(form, ApplyButton);
  for (std::size_t i = 0; i < all.size(); ++i) {
    const Verb verb = all[i].verb;
    const bool legal = verb == Verb::Combine ? canCombine
                       : verb == Verb::Apply ? canApply
                                             : IsLegal(form, static_cast<ActionIndex>(i));
    if (legal) out.push_back(static_cast<ActionIndex>(i));
  }
}

// Typed text is set before the click, so the handler reads the action's own text.
void Perform(TForm1& form, ActionIndex index) {
  const Action& action = AllActions()[index];
  switch (action.verb) {
    case Verb::Travel:
    case Verb::PickUp:
    case Verb::Press: Dispatch(form, action.control, Event::Click); break;
    case Verb::Combine:
      form.SetText(CombineFirstBox, action.first);
      form.SetText(CombineSecondBox, action.second);
      Dispatch(form, CombineButton, Event::Click);
      break;
    case Verb::Apply:
      form.SetText(ApplyBox, action.first);
      Dispatch(form, ApplyButton, Event::Click);
      break;
    case Verb::Password:
      form.SetText(PasswordBox, action.first);
      Dispatch(form, EnterThePassword, Event::Click);
      break;
    case Verb::MenuPlay:
      Dispatch(form, Id::N2, Event::Click);
      Dispatch(form, PlayWord, Event::Click);
      break;
  }
}

std::string Describe(ActionIndex index) {
  const Action& action = AllActions()[index];
  const std::string name(Spec(action.control).name);
  switch (action.verb) {
    case Verb::Combine:
      return "Edit1=" + std::string(action.first) + " Edit2=" + std::string(action.second) + ' ' + name;
    case Verb::Apply: return "Edit3=" + std::string(action.first) + ' ' + name;
    case Verb::Password: return "Edit4=" + std::string(action.first) + ' ' + name;
    // The menu action is replayed as two clicks, so it names both controls.
    case Verb::MenuPlay: return name + ' ' + std::string(Spec(PlayWord).name);
    default: return name;
  }
}

std::string Describe(const std::vector<ActionIndex>& actions) {
  std::string text;
  // Names are joined with ", ", and an empty list gives "(no action)".
  for (ActionIndex a : actions) text += (text.empty() ? "" : ", ") + Describe(a);
  return text.empty() ? "(no action)" : text;
}

}  // namespace kvartulin::explorer
