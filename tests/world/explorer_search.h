#pragma once
// Breadth-first search over the game's states from right after the first "play", and the
// rule every move must keep: once the player has gone somewhere, exactly one location
// panel is shown.

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "explorer_actions.h"
#include "explorer_state.h"
#include "explorer_state_table.h"

namespace kvartulin::explorer {

// The congratulations panel: the game is won.
bool Won(const TForm1& form);

int LocationPanelsShown(const TForm1& form);

// Whether a move by `verb` from a state showing `panelsBefore` location panels to the state
// now in `form` keeps the rule: none before the first trip, exactly one ever after.
bool KeepsPanelRule(int panelsBefore, Verb verb, const TForm1& form);

struct Node {
  StateKey key;
  std::uint32_t parent;  // the node this one was first reached from; the start is its own
  ActionIndex action;    // the action that reached it
};

struct Search {
  std::vector<Node> nodes;                 // in breadth-first order; nodes[0] is the start
  StateTable seen;                         // each node's key, to its index in `nodes`
  std::vector<std::size_t> statesAtDepth;  // new states first reached at each depth
  int firstWinDepth = -1;
  std::uint64_t actionsRun = 0;
  std::vector<std::string> panelRuleBreaks;  // each with the actions that lead to it
  std::set<std::string> faults;              // of the keys, as Game::Faults

  // The actions from the start to nodes[index].
  std::vector<ActionIndex> PathTo(std::uint32_t index) const;
};

// Explores every state reachable in at most `maxDepth` actions (won states are not left),
// each level split among `threads` windows of their own; the states found, and their order,
// do not depend on how many.
Search BreadthFirst(int maxDepth, unsigned threads);

}  // namespace kvartulin::explorer
