// Walks the game's states by running the real handlers as a player clicking and typing
// would, and checks the story's shape: how many states each number of actions reaches, how
// long the shortest way out is, that no state is a dead end, and that the player is always
// in exactly one place.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "explorer_search.h"
#include "explorer_solver.h"

namespace kvartulin::explorer {
namespace {

constexpr int kShortestWayOut = 26;  // actions from the first "play" to the congratulations
// The world's fingerprint: how many states a player first reaches after each number of
// actions. Any change to a handler, a flag or a control's visibility at start that alters
// what can be reached changes it.
const std::vector<std::size_t> kNewStatesAtDepth{
    1,     6,     14,     61,     152,    378,    855,    1742,   3377,   6123,   10487,  17172,  26795, 40074,
    57428, 78773, 103412, 129497, 154400, 175003, 188957, 196213, 200305, 209964, 239162, 305308, 425599};
constexpr std::size_t kStatesWithin26 = 2'571'258;
constexpr int kSolverBudget = 60;
constexpr std::size_t kWalkStatesWanted = 100'000;
constexpr std::size_t kWalkLength = 400;
constexpr std::uint64_t kWalkSeed = 20031216;
constexpr int kFailuresShown = 5;
constexpr int kDrawsBeforeStuck = 10'000;  // with a trip always on offer, never reached

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

std::string Lines(const auto& texts) {
  std::string all;
  for (const std::string& text : texts) all += text + '\n';
  return all;
}

// The search is the slow part, so the tests share one.
struct World {
  Game game;
  Search search;
  double seconds = 0;

  World() {
    const Clock::time_point start = Clock::now();
    search = BreadthFirst(kShortestWayOut, std::thread::hardware_concurrency());
    seconds = SecondsSince(start);
  }
};

World& TheWorld() {
  static World world;
  return world;
}

TEST(Explorer, TheWorldsFingerprintAndTheShortestWayOut) {
  World& world = TheWorld();
  const Search& search = world.search;
  std::cout << "breadth-first search: " << search.nodes.size() << " states, " << search.actionsRun << " actions run, "
            << world.seconds << " s\n";
  for (std::size_t depth = 0; depth < search.statesAtDepth.size(); ++depth)
    std::cout << "  depth " << depth << ": " << search.statesAtDepth[depth] << " states\n";

  EXPECT_EQ(search.statesAtDepth, kNewStatesAtDepth);
  EXPECT_EQ(search.nodes.size(), kStatesWithin26);
  EXPECT_EQ(search.firstWinDepth, kShortestWayOut) << "(-1: not out within " << kShortestWayOut << " actions)";
  EXPECT_TRUE(search.faults.empty()) << Lines(search.faults);

  // The way found replays in a fresh window, so the keys restored every state on it exactly.
  const auto won = std::find_if(search.nodes.begin(), search.nodes.end(), [&](const Node& node) {
    world.game.Load(node.key);
    return Won(world.game.Form());
  });
  ASSERT_NE(won, search.nodes.end());
  const std::vector<ActionIndex> way = search.PathTo(static_cast<std::uint32_t>(won - search.nodes.begin()));
  std::cout << "a shortest way out: " << Describe(way) << '\n';
  Game fresh;
  for (ActionIndex action : way) {
    ASSERT_TRUE(IsLegal(fresh.Form(), action)) << Describe(action);
    Perform(fresh.Form(), action);
  }
  EXPECT_TRUE(Won(fresh.Form()));
  EXPECT_EQ(way.size(), static_cast<std::size_t>(kShortestWayOut));
}

TEST(Explorer, OneLocationPanelAfterTheFirstTrip) {
  World& world = TheWorld();
  const Search& search = world.search;
  EXPECT_TRUE(search.panelRuleBreaks.empty()) << Lines(search.panelRuleBreaks);

  // Each state on its own too, judged by the way it was first reached.
  std::vector<bool> travelled(search.nodes.size(), false);
  int wrong = 0;
  for (std::size_t i = 1; i < search.nodes.size(); ++i) {
    const Node& node = search.nodes[i];
    travelled[i] = travelled[node.parent] || AllActions()[node.action].verb == Verb::Travel;
    world.game.Load(node.key);
    const int shown = LocationPanelsShown(world.game.Form());
    if (shown != (travelled[i] ? 1 : 0) && ++wrong <= kFailuresShown)
      ADD_FAILURE() << shown << " location panels shown after: " << Describe(search.PathTo(i));
  }
  EXPECT_EQ(wrong, 0);
}

TEST(Explorer, NoDeadEndAmongTheSearchedStates) {
  World& world = TheWorld();
  const Search& search = world.search;
  const Clock::time_point start = Clock::now();
  Solver solver(world.game, kSolverBudget);
  int longest = 0;
  int failures = 0;
  for (std::uint32_t i = 0; i < search.nodes.size(); ++i) {
    const int actions = solver.ActionsToWin(search.nodes[i].key);
    longest = std::max(longest, actions);
    if (actions >= 0 || ++failures > kFailuresShown) continue;
    const Solver::Outcome outcome = solver.From(search.nodes[i].key);
    ADD_FAILURE() << "no way out (" << outcome.failure << ") from: " << Describe(search.PathTo(i))
                  << "\n  then tried: " << Describe(outcome.steps);
  }
  std::cout << "way out from " << search.nodes.size() << " searched states, at most " << longest << " actions each, "
            << solver.ActionsRun() << " actions run, " << SecondsSince(start) << " s\n";
  EXPECT_EQ(failures, 0);
  EXPECT_TRUE(world.game.Faults().empty()) << Lines(world.game.Faults());
}

TEST(Explorer, NoDeadEndAlongRandomWalks) {
  const Search& search = TheWorld().search;
  const Clock::time_point start = Clock::now();
  Game walker;
  Game solving;
  Solver solver(solving, kSolverBudget);
  std::mt19937_64 random(kWalkSeed);
  StateTable walked;
  std::size_t walks = 0, beyondSearch = 0, menuPlays = 0;
  int longest = 0, failures = 0;
  std::vector<ActionIndex> legal, path;

  while (walked.Size() < kWalkStatesWanted) {
    ++walks;
    path.clear();
    StateKey here = walker.Start();
    walker.Load(here);
    while (path.size() < kWalkLength && !Won(walker.Form())) {
      // Each step is drawn from the actions that change something, so the walk does not idle
      // on refusals: drawing from all of them until one does picks each of those equally often.
      LegalActions(walker.Form(), legal);
      const int panelsBefore = LocationPanelsShown(walker.Form());
      ActionIndex action = 0;
      StateKey next = here;
      for (int draws = 0; next == here; ++draws) {
        ASSERT_LT(draws, kDrawsBeforeStuck) << "nothing changes after: " << Describe(path);
        action = legal[random() % legal.size()];
        Perform(walker.Form(), action);
        ASSERT_TRUE(KeepsPanelRule(panelsBefore, AllActions()[action].verb, walker.Form()))
            << LocationPanelsShown(walker.Form()) << " location panels shown after: " << Describe(path) << ", "
            << Describe(action);
        next = walker.Capture();
      }
      path.push_back(action);
      here = next;
      if (AllActions()[action].verb == Verb::MenuPlay) ++menuPlays;

      if (!walked.Insert(here, 0).second) continue;
      if (search.seen.Get(here) == nullptr) ++beyondSearch;
      const int actions = solver.ActionsToWin(here);
      longest = std::max(longest, actions);
      if (actions >= 0 || ++failures > kFailuresShown) continue;
      const Solver::Outcome outcome = solver.From(here);
      ADD_FAILURE() << "no way out (" << outcome.failure << ") from: " << Describe(path)
                    << "\n  then tried: " << Describe(outcome.steps);
    }
  }
  std::cout << "way out from " << walked.Size() << " states of " << walks << " random walks (" << beyondSearch
            << " beyond the search, " << menuPlays << " times \"Меню\" + play), at most " << longest
            << " actions each, " << SecondsSince(start) << " s\n";
  EXPECT_EQ(failures, 0);
  EXPECT_TRUE(walker.Faults().empty()) << Lines(walker.Faults());
  EXPECT_TRUE(solving.Faults().empty()) << Lines(solving.Faults());
}

}  // namespace
}  // namespace kvartulin::explorer
