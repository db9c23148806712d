/*
 * Explores the game breadth first from its start state: every legal action is performed on every
 * state found at the last depth, and each new state is kept with the index of the node and the
 * action that reached it, so PathTo can rebuild a route. Each level is cut into equal slices, one
 * per worker, and each worker has its own Game. Workers only read the shared Search while they run
 * and collect what they find; after all threads join, the findings are merged in slice order. Won
 * states are never expanded. Alongside, the search counts the actions run, keeps up to ten routes
 * that break the panel rule, and gathers the games' faults.
 */
#include "explorer_search.h"

#include <algorithm>
#include <memory>
#include <thread>
#include "core/roles.h"

namespace kvartulin::explorer {

bool Won(const TForm1& form) { return form.Visible(Congratulations); }

int LocationPanelsShown(const TForm1& form) {
  int shown = 0;
  for (const LocationSpec& l : kLocations) shown += form.Visible(l.panel) ? 1 : 0;
  return shown;
}

// Before any trip no location panel may show, and after one exactly one must; for example, a Press
// taken from 0 panels must leave 0, and a Travel taken from 0 must leave 1.
bool KeepsPanelRule(int panelsBefore, Verb verb, const TForm1& form) {
  const bool travelled = panelsBefore > 0 || verb == Verb::Travel;
  return LocationPanelsShown(form) == (travelled ? 1 : 0);
}

std::vector<ActionIndex> Search::PathTo(std::uint32_t index) const {
  std::vector<ActionIndex> path;
  // The walk follows parent links back to the root, node 0, whose own action is never taken, so
  // the root's path is empty.
  for (; index != 0; index = nodes[index].parent) path.push_back(nodes[index].action);
  std::reverse(path.begin(), path.end());
  return path;
}

namespace {

// The cap applies both to each worker's list and to the merged list.
constexpr std::size_t kBreaksKept = 10;

struct Found {
  StateKey key;
  std::uint32_t parent;
  ActionIndex action;
  bool won;
};

// Expands a slice of one level into the states its actions lead to, leaving out those found
// at earlier levels; the search only reads while workers run.
struct Worker {
  Game game;
  std::vector<Found> found;
  std::vector<std::string> panelRuleBreaks;
  std::uint64_t actionsRun = 0;
  std::vector<ActionIndex> legal;

  void Expand(const Search& search, std::size_t begin, std::size_t end) {
    const std::vector<Action>& all = AllActions();
    TForm1& form = game.Form();
    found.clear();
    for (std::size_t i = begin; i < end; ++i) {
      const StateKey from = search.nodes[i].key;
      game.Load(from);
      // A won state is not expanded further.
      if (Won(form)) continue;
      const int panelsBefore = LocationPanelsShown(form);
      const std::bitset<kControlCount> shownBefore = form.VisibleFlags();
      const ProgressFlags flagsBefore = form.flags;
      const std::string typedBefore = form.Text(PasswordBox);
      LegalActions(form, legal);
      for (ActionIndex action : legal) {
        Perform(form, action);
        ++actionsRun;
        if (!KeepsPanelRule(panelsBefore, all[action].verb, form) && panelRuleBreaks.size() < kBreaksKept) {
          std::vector<ActionIndex> path = search.PathTo(static_cast<std::uint32_t>(i));
          path.push_back(action);
          panelRuleBreaks.push_back(std::to_string(LocationPanelsShown(form)) +
                                    " location panels shown after: " + Describe(path));
        }
        // Most actions are refusals; the form then still holds `from` and needs no reload.
        if (form.VisibleFlags() == shownBefore && form.flags == flagsBefore && form.Text(PasswordBox) == typedBefore)
          continue;
        // The new state is captured and then `from` is reloaded, so the next action starts from
        // the same state.
        const StateKey to = game.Capture();
        const bool won = Won(form);
        game.Load(from);
        // Only states unseen at earlier levels are kept here; duplicates within one level are
        // dropped at the merge.
        if (to != from && search.seen.Get(to) == nullptr)
          found.push_back({to, static_cast<std::uint32_t>(i), action, won});
      }
    }
  }
};

}  // namespace

Search BreadthFirst(int maxDepth, unsigned threads) {
  std::vector<std::unique_ptr<Worker>> workers;
  // At least one worker is made, even when zero threads are asked for.
  for (unsigned t = 0; t < std::max(threads, 1u); ++t) workers.push_back(std::make_unique<Worker>());
  const StateKey start = workers.front()->game.Start();
  Search search;
  // The root is its own parent with action 0, and PathTo stops there.
  search.nodes.push_back({start, 0, 0});
  search.seen.Insert(start, 0);
  search.statesAtDepth.push_back(1);

  std::size_t levelBegin = 0;
  for (int depth = 0; depth < maxDepth && levelBegin < search.nodes.size(); ++depth) {
    const std::size_t levelEnd = search.nodes.size();
    // Ceiling division: 10 nodes across 4 workers gives slices of 3, 3, 3 and 1.
    const std::size_t slice = (levelEnd - levelBegin + workers.size() - 1) / workers.size();
    {
      std::vector<std::jthread> running;
      for (std::size_t t = 0; t < workers.size(); ++t) {
        // Clamping lets later workers get empty slices; 2 nodes across 4 workers gives workers 2
        // and 3 begin = end = 2.
        const std::size_t begin = std::min(levelEnd, levelBegin + t * slice);
        const std::size_t end = std::min(levelEnd, begin + slice);
        // The jthreads join when this block ends, so every worker's list is complete before the
        // merge.
        running.emplace_back([&search, &worker = *workers[t], begin, end] { worker.Expand(search, begin, end); });
      }
    }
    // Slices are merged in order, so the nodes come out as one thread would find them.
    for (const auto& worker : workers) {
      for (const Found& f : worker->found) {
        // Insert reports an existing key through `.second`, so the first finder in slice order
        // keeps the state.
        if (!search.seen.Insert(f.key, static_cast<std::uint32_t>(search.nodes.size())).second) continue;
        search.nodes.push_back({f.key, f.parent, f.action});
        // Found nodes lie one level below the level being expanded, hence depth + 1.
        if (f.won && search.firstWinDepth < 0) search.firstWinDepth = depth + 1;
      }
    }
    levelBegin = levelEnd;
    // A level that adds no nodes records no count, and the loop then stops because levelBegin
    // reaches the end of the nodes.
    if (search.nodes.size() > levelEnd) search.statesAtDepth.push_back(search.nodes.size() - levelEnd);
  }

  for (const auto& worker : workers) {
    search.actionsRun += worker->actionsRun;
    for (const std::string& b : worker->panelRuleBreaks)
      if (search.panelRuleBreaks.size() < kBreaksKept) search.panelRuleBreaks.push_back(b);
    // Faults from every worker are pooled into one set, so a fault found by several workers is
    // kept once.
    search.faults.insert(worker->game.Faults().begin(), worker->game.Faults().end());
  }
  return search;
}

}  // namespace kvartulin::explorer
