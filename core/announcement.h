#pragma once
// What a player who cannot see the window is told after each event, besides what the control
// in their hands says of itself: the screen or the place that has come to the front (a place
// with what a sighted player sees there and the actions it offers), then the line the
// dialogue box was given, then the buttons newly offered where the player is.

#include <bitset>
#include <string>

#include "core/form1.h"

namespace kvartulin {

// What the player saw before an event: which screens were in front, which buttons were
// offered, which items were held, and how many lines the dialogue box had been given.
struct Sight {
  std::bitset<kControlCount> inFront;
  std::bitset<kControlCount> buttons;
  std::bitset<kControlCount> items;
  unsigned linesSaid = 0;
};

Sight Look(const TForm1& form);

// The actions a player has been told of. An action told once is not new again, wherever it
// is offered next; one offered while the player was elsewhere is new when its place is reached.
using ToldActions = std::bitset<kControlCount>;

// The place's name, what its backdrop shows, who and what is there, then the actions it
// offers. With `told`, those not told before are told as new, and are marked told.
std::string Arrival(const TForm1& form, Location location, ToldActions* told = nullptr);

// All there is to see in front of the player, as on arrival: the place, or the screen and what
// is written on it.
std::string Surroundings(const TForm1& form);

// An item as a player who cannot see it knows it: its name and its slot.
std::string ItemName(Id item);

// What is written on an item, for the password note its digits, one by one; empty for the
// rest.
std::string ItemWriting(Id item);

// Every item held, slot by slot, with what is written on it.
std::string Inventory(const TForm1& form);

// What to say after `control`'s event turned `before` into the form's state now; empty when
// nothing came to the front and nothing was said. Pressing the button of the place the
// player stands in tells the place again. Buttons are told only where no screen came to the
// front, since a new screen brings its buttons with it, and a button uncovered again is no
// new one. An item that came into the inventory is told with its slot, after the line; a
// wrong check of the lock's codes, with the box of the first wrong code. Every action told is
// marked in `told`.
std::string Announcement(const Sight& before, const TForm1& form, Id control, ToldActions& told);

}  // namespace kvartulin
