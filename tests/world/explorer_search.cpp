#include "explorer_search.h"

#include <algorithm>

namespace kvartulin::explorer {
namespace {
constexpr std::size_t kBreaksKept = 10;
}  // namespace

bool Won(const TForm1& form) { return form.Visible(Id::Panel8); }

int LocationPanelsShown(const TForm1& form) {
  int shown = 0;
  for (const LocationSpec& l : kLocations) shown += form.Visible(l.panel) ? 1 : 0;
  return shown;
}

bool KeepsPanelRule(int panelsBefore, Verb verb, const TForm1& form) {
  const bool travelled = panelsBefore > 0 || verb == Verb::Travel;
  return LocationPanelsShown(form) == (travelled ? 1 : 0);
}

std::vector<ActionIndex> Search::PathTo(std::uint32_t index) const {
  std::vector<ActionIndex> path;
  for (; index != 0; index = nodes[index].parent) path.push_back(nodes[index].action);
  std::reverse(path.begin(), path.end());
  return path;
}

Search BreadthFirst(Game& game, int maxDepth) {
  const std::vector<Action>& all = AllActions();
  TForm1& form = game.Form();
  Search search;
  search.nodes.push_back({game.Start(), 0, 0});
  search.seen.Insert(game.Start(), 0);
  search.statesAtDepth.push_back(1);

  std::vector<ActionIndex> legal;
  std::size_t levelBegin = 0;
  for (int depth = 0; depth < maxDepth && levelBegin < search.nodes.size(); ++depth) {
    const std::size_t levelEnd = search.nodes.size();
    for (std::size_t i = levelBegin; i < levelEnd; ++i) {
      const StateKey from = search.nodes[i].key;
      game.Load(from);
      if (Won(form)) continue;
      const int panelsBefore = LocationPanelsShown(form);
      const std::bitset<kControlCount> shownBefore = form.VisibleFlags();
      const ProgressFlags flagsBefore = form.flags;
      const std::string typedBefore = form.Text(Id::Edit4);
      LegalActions(form, legal);
      for (ActionIndex action : legal) {
        Perform(form, action);
        ++search.actionsRun;
        if (!KeepsPanelRule(panelsBefore, all[action].verb, form) && search.panelRuleBreaks.size() < kBreaksKept) {
          std::vector<ActionIndex> path = search.PathTo(static_cast<std::uint32_t>(i));
          path.push_back(action);
          search.panelRuleBreaks.push_back(std::to_string(LocationPanelsShown(form)) +
                                           " location panels shown after: " + Describe(path));
        }
        // Most actions are refusals; the form then still holds `from` and needs no reload.
        if (form.VisibleFlags() == shownBefore && form.flags == flagsBefore && form.Text(Id::Edit4) == typedBefore)
          continue;
        const StateKey to = game.Capture();
        const bool won = Won(form);
        game.Load(from);
        const auto index = static_cast<std::uint32_t>(search.nodes.size());
        if (to == from || !search.seen.Insert(to, index).second) continue;
        search.nodes.push_back({to, static_cast<std::uint32_t>(i), action});
        if (won && search.firstWinDepth < 0) search.firstWinDepth = depth + 1;
      }
    }
    levelBegin = levelEnd;
    if (search.nodes.size() > levelEnd) search.statesAtDepth.push_back(search.nodes.size() - levelEnd);
  }
  return search;
}

}  // namespace kvartulin::explorer
