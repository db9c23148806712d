/*
 * Turns the form into a StateKey and back. Game's constructor plays to the start, records which
 * controls are tracked and the visibility of all the others, then captures the start key. Load
 * rebuilds visibility from those untouched bits plus the key's shown bits, then sets each progress
 * flag and the password text. Capture reads the same parts back and adds a line to faults_ for
 * anything the key cannot hold.
 */
#include "explorer_state.h"

#include "core/game_content.h"
#include "core/roles.h"

namespace kvartulin::explorer {
namespace {

// The order here fixes each flag's bit in StateKey::progress, so reordering the list changes every
// key.
constexpr std::array kFlags{
    &ProgressFlags::GuardAway,       &ProgressFlags::GuardWarned,  &ProgressFlags::AskedSecretary,
    &ProgressFlags::TeasedAttendant, &ProgressFlags::AskedSmoker,  &ProgressFlags::AskedCleaner,
    &ProgressFlags::AskedWayOut,     &ProgressFlags::PaperAllowed, &ProgressFlags::TeacherOnPhone,
    &ProgressFlags::GlassesWiped,
};
// This counts bytes, so it assumes one-byte flags: a flag added to ProgressFlags but not listed
// here fails the build.
static_assert(sizeof(ProgressFlags) == kFlags.size(), "a progress flag is missing from the key");
// With ten flags listed, the Typed value starts at bit 10.
constexpr int kTypedShift = kFlags.size();

std::string_view TextOf(Typed typed) {
  switch (typed) {
    case Typed::Right: return ComputerPassword;
    case Typed::Wrong: return kWrongPassword;
    case Typed::Empty: break;
  }
  // Empty, and any value outside the enum, leaves the box blank.
  return "";
}

}  // namespace

// These two clicks reach the state right after the first play; untouched_ then keeps only the
// untracked controls' visibility, which Load restores and Capture compares against.
Game::Game() : form_(sound_, [] {}) {
  form_.Button33Click();
  form_.Image31Click();
  for (Id id : kTracked) tracked_[Index(id)] = true;
  untouched_ = form_.VisibleFlags() & ~tracked_;
  start_ = Capture();
}

void Game::Load(const StateKey& key) {
  std::bitset<kControlCount> visible = untouched_;
  for (std::size_t i = 0; i < kTrackedCount; ++i)
    if ((key.shown >> i) & 1) visible[Index(kTracked[i])] = true;
  form_.SetVisibleFlags(visible);
  // Each flag becomes exactly 0 or 1 from its bit.
  for (std::size_t i = 0; i < kFlags.size(); ++i) form_.flags.*kFlags[i] = (key.progress >> i) & 1;
  form_.SetText(PasswordBox, TextOf(static_cast<Typed>(key.progress >> kTypedShift)));
}

StateKey Game::Capture() {
  StateKey key;
  for (std::size_t i = 0; i < kTrackedCount; ++i)
    if (form_.Visible(kTracked[i])) key.shown |= std::uint64_t{1} << i;

  // Each untracked control whose visibility differs from the start is reported by name; the key is
  // still returned without it.
  if ((form_.VisibleFlags() & ~tracked_) != untouched_) {
    const auto changed = (form_.VisibleFlags() & ~tracked_) ^ untouched_;
    for (const ControlSpec& c : kLayout)
      if (changed[Index(c.id)]) faults_.insert("visibility of " + std::string(c.name) + " changed");
  }

  for (std::size_t i = 0; i < kFlags.size(); ++i) {
    const std::uint8_t value = form_.flags.*kFlags[i];
    if (value > 1) faults_.insert("progress flag " + std::to_string(i) + " is " + std::to_string(value));
    // A value above 1 is reported and keyed as if it were 0, so that state would not come back
    // from its key.
    if (value == 1) key.progress |= std::uint16_t(1u << i);
  }

  const std::string& typed = form_.Text(PasswordBox);
  Typed kind = Typed::Empty;
  // Any other text is reported and keyed as Empty, so Load would bring it back as a blank box.
  if (typed == ComputerPassword) kind = Typed::Right;
  else if (typed == kWrongPassword) kind = Typed::Wrong;
  else if (!typed.empty()) faults_.insert("Edit4 holds \"" + typed + "\"");
  key.progress |= std::uint16_t(static_cast<unsigned>(kind) << kTypedShift);
  return key;
}

}  // namespace kvartulin::explorer
