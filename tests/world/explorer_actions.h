#pragma once
// Everything a player can do once the game is running, each as one action: a trip, a click
// on a loose item, a press of an action button, a typed combination or application, a
// confirmed password, and "Меню" followed by "play". Whether an action is there to be taken
// depends on what is on screen, worked out from the layout table.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/form1.h"

namespace kvartulin::explorer {

enum class Verb : std::uint8_t { Travel, PickUp, Press, Combine, Apply, Password, MenuPlay };

struct Action {
  Verb verb;
  Id control;               // the button or picture clicked (for the menu, the first of two)
  std::string_view first;   // typed into Edit1, Edit3 or Edit4
  std::string_view second;  // typed into Edit2

  bool operator==(const Action&) const = default;
};

using ActionIndex = std::uint8_t;

// Every action, in a fixed order; an ActionIndex points into this list.
const std::vector<Action>& AllActions();

// The index of the action equal to `action`; the list must hold it.
ActionIndex IndexOf(const Action& action);

// Visible with all its containers, and not hidden behind a sibling: windowed controls stack
// in layout order, and pictures lie under every windowed sibling.
bool OnScreen(const TForm1& form, Id id);

// The actions that can be taken in `form`'s state, in list order.
void LegalActions(const TForm1& form, std::vector<ActionIndex>& out);
bool IsLegal(const TForm1& form, ActionIndex action);

// Types and clicks as the player would, through the window's event wiring.
void Perform(TForm1& form, ActionIndex action);

// "Button3", "Edit1=2 Edit2=3 Button7", "N2 Image31": what to type and click to replay.
std::string Describe(ActionIndex action);
std::string Describe(const std::vector<ActionIndex>& actions);

}  // namespace kvartulin::explorer
