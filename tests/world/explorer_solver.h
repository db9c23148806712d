#pragma once
// Our own way out of the school, written from the story rather than found by search: from
// any state it picks the next step towards the door. If a state exists from which it cannot
// get out, the game has a dead end or the story has changed.

#include <cstdint>
#include <string>
#include <vector>

#include "explorer_actions.h"
#include "explorer_state.h"
#include "explorer_state_table.h"

namespace kvartulin::explorer {

// The next step towards the door from the state in `form`.
ActionIndex NextStep(const TForm1& form);

class Solver {
 public:
  Solver(Game& game, int maxActions) : game_(game), maxActions_(maxActions) {}

  struct Outcome {
    bool won = false;
    std::vector<ActionIndex> steps;  // as taken, up to the win or the failure
    std::string failure;             // why it did not get out
  };

  // Follows NextStep from `key`, checking each step is on screen and keeps the one-panel rule.
  Outcome From(const StateKey& key);

  // The number of actions From(key) takes to win, or -1 when it fails. Remembers each state
  // it passes: NextStep is a function of the state alone, so a later run that meets one of
  // them ends there.
  int ActionsToWin(const StateKey& key);

  std::uint64_t ActionsRun() const { return actionsRun_; }

 private:
  // One step of NextStep on the game's form; empty when it was legal and kept the rule.
  std::string Step(std::vector<ActionIndex>& steps);

  Game& game_;
  int maxActions_;
  StateTable known_;
  std::uint64_t actionsRun_ = 0;
};

}  // namespace kvartulin::explorer
