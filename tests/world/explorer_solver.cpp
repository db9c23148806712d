/*
 * Drives the game out of the school from any keyed state by a fixed rule. NextStep reads only what
 * the form shows and its progress flags, and picks one action, travelling first when the player is
 * somewhere else. Solver loads a key into a shared Game and repeats NextStep through Step, which
 * checks that each action is on screen and keeps the one-panel rule. From records the whole
 * attempt for reporting. ActionsToWin only counts the steps, and stores the distance to the win
 * for every state it passes in known_, so later calls stop as soon as they meet one of them.
 */
#include "explorer_solver.h"

#include <array>

#include "core/game_content.h"
#include "core/roles.h"
#include "explorer_search.h"

namespace kvartulin::explorer {
namespace {
using enum Id;
using L = Location;

// The actions the way out uses, looked up once.
struct Moves {
  // Indexed by each location's numeric value, so every location in kLocations must convert to an
  // index below kLocations.size(); the constructor fills it.
  std::array<ActionIndex, kLocations.size()> travel;
  ActionIndex takeToner = IndexOf({Verb::PickUp, TonerOnTheDesk, {}, {}});
  ActionIndex takePaper = IndexOf({Verb::PickUp, PaperOnTheDesk, {}, {}});
  ActionIndex takeScrap = IndexOf({Verb::PickUp, PhoneScrapOnTheDesk, {}, {}});
  ActionIndex takeKey = IndexOf({Verb::PickUp, KeyOnTheHook, {}, {}});
  ActionIndex leave = IndexOf({Verb::Press, WalkOut, {}, {}});
  ActionIndex openPrompt = IndexOf({Verb::Press, OpenThePasswordPrompt, {}, {}});
  ActionIndex askForForm = IndexOf({Verb::Press, AskForTheForm, {}, {}});
  ActionIndex searchBehindDoor = IndexOf({Verb::Press, LookBehindTheDoor, {}, {}});
  ActionIndex apply1 = IndexOf({Verb::Apply, ApplyButton, "1", {}});
  ActionIndex apply4 = IndexOf({Verb::Apply, ApplyButton, "4", {}});
  ActionIndex apply5 = IndexOf({Verb::Apply, ApplyButton, "5", {}});
  ActionIndex ringSchool = IndexOf({Verb::Combine, CombineButton, "2", "3"});
  ActionIndex typePassword = IndexOf({Verb::Password, EnterThePassword, ComputerPassword, {}});

  // One travel action per entry of kLocations, each found by that location's own button.
  Moves() {
    for (const LocationSpec& l : kLocations)
      travel[static_cast<std::size_t>(l.location)] = IndexOf({Verb::Travel, l.button, {}, {}});
  }
};

}  // namespace

ActionIndex NextStep(const TForm1& form) {
  // Built on the first call and shared after that, so the index lookups run once.
  static const Moves m;
  // When the player already stands at `where` this gives the errand's own action, otherwise the
  // trip there, so an errand elsewhere costs one extra call. For example, TonerHeld while in the
  // Wardrobe gives the trip to SecretaryRoom, and the next call gives apply4.
  const auto there = [&form](L where, ActionIndex step) {
    return form.At(where) ? step : m.travel[static_cast<std::size_t>(where)];
  };
  const ProgressFlags& flags = form.flags;

  // Backwards from the door: the first thing held decides the errand.
  if (form.Visible(WalkOut)) return there(L::SchoolExit, m.leave);
  if (form.Visible(CertificateHeld)) return there(L::SchoolExit, m.apply4);  // the certificate, for the guard
  if (form.Visible(TonerHeld)) return there(L::SecretaryRoom, m.apply4);     // the toner, to print it
  if (form.Visible(TonerOnTheDesk)) return there(L::Informatics, m.takeToner);
  if (form.Visible(DisketteHeld)) return there(L::SecretaryRoom, m.apply4);  // the diskette with the form
  if (form.Visible(PasswordPrompt)) return there(L::Informatics, m.typePassword);
  if (form.Visible(OpenThePasswordPrompt)) return there(L::Informatics, m.openPrompt);
  // The form is asked for only after the glasses are wiped; with AskForTheForm shown but
  // GlassesWiped not 1, control falls past the paper branch to the rag errand below.
  if (form.Visible(AskForTheForm) && flags.GlassesWiped == 1) return there(L::Informatics, m.askForForm);

  // The secretary wants a sheet of paper before she mentions the form.
  if (!form.Visible(AskForTheForm)) {
    if (form.Visible(PaperHeld)) return there(L::SecretaryRoom, m.apply1);
    // PaperAllowed is set by the phone call below, so once it is 1 the scrap is no longer needed
    // and the paper is fetched.
    if (flags.PaperAllowed == 1) return there(L::Informatics, m.takePaper);
    if (form.Visible(PhoneScrapHeld)) return there(L::Informatics, m.ringSchool);
    // Nothing of this errand is held yet, so the branch starts by fetching the scrap from the
    // secretary's desk.
    return there(L::SecretaryRoom, m.takeScrap);
  }

  // The teacher cannot hear through misted glasses: the rag behind the staircase door wipes them.
  if (form.Visible(RagHeld)) return there(L::Informatics, m.apply5);
  if (form.Visible(LookBehindTheDoor)) return there(L::Staircase, m.searchBehindDoor);
  if (form.Visible(KeyHeld)) return there(L::Staircase, m.apply4);  // the key sends the cleaner off
  // Reached when none of the checks above matched: fetching the key from the wardrobe starts the
  // rag errand.
  return there(L::Wardrobe, m.takeKey);
}

// The action is appended before it is judged, so a failed step still appears in the steps; only an
// action that is performed counts in actionsRun_.
std::string Solver::Step(std::vector<ActionIndex>& steps) {
  TForm1& form = game_.Form();
  const ActionIndex action = NextStep(form);
  steps.push_back(action);
  if (!IsLegal(form, action)) return Describe(action) + " is not on screen";
  // Counted before Perform, because KeepsPanelRule compares the panels shown before the move with
  // those shown after it.
  const int panelsBefore = LocationPanelsShown(form);
  Perform(form, action);
  ++actionsRun_;
  if (!KeepsPanelRule(panelsBefore, AllActions()[action].verb, form))
    return std::to_string(LocationPanelsShown(form)) + " location panels shown";
  return {};
}

// The budget is checked before each step, so at most maxActions_ actions are taken, and a key that
// is already won returns at once with no steps and won set.
Solver::Outcome Solver::From(const StateKey& key) {
  Outcome outcome;
  game_.Load(key);
  while (!Won(game_.Form())) {
    if (static_cast<int>(outcome.steps.size()) >= maxActions_) {
      outcome.failure = "not out after " + std::to_string(maxActions_) + " actions";
      return outcome;
    }
    // Step returns an empty string on success, so failure is still empty when the loop ends in a
    // win.
    outcome.failure = Step(outcome.steps);
    if (!outcome.failure.empty()) return outcome;
  }
  outcome.won = true;
  return outcome;
}

int Solver::ActionsToWin(const StateKey& key) {
  // passed holds one more key than steps holds actions, so passed[i] is i steps from the start.
  // For example, if after 3 steps passed[3] is known at 5, then total is 8, and the loop below
  // stores passed[3] as 5 and passed[0] as 8.
  std::vector<StateKey> passed{key};
  std::vector<ActionIndex> steps;
  game_.Load(key);
  int total = -1;
  while (total < 0) {
    // The memo is checked before Won, so a stored won state ends the walk with its stored distance
    // of 0.
    if (const std::uint32_t* known = known_.Get(passed.back())) total = static_cast<int>(steps.size() + *known);
    else if (Won(game_.Form())) total = static_cast<int>(steps.size());
    else if (static_cast<int>(steps.size()) >= maxActions_ || !Step(steps).empty()) return -1;
    else passed.push_back(game_.Capture());
  }
  // A memo hit can push the sum past the budget even when this run stayed inside it; this counts
  // as a failure, and nothing is stored.
  if (total > maxActions_) return -1;
  for (std::size_t i = 0; i < passed.size(); ++i) known_.Set(passed[i], static_cast<std::uint32_t>(total - i));
  return total;
}

}  // namespace kvartulin::explorer
