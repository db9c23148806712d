/*
 * Holds the form's starting state, taken from the layout table, and checks the lock's codes.
 */
#include "core/form1.h"

#include <array>
#include <utility>

#include "core/game_content.h"
#include "core/roles.h"

namespace kvartulin {

TForm1::TForm1(SoundChannels& sound, std::function<void()> close) : sound_(sound), close_(std::move(close)) {
  for (const ControlSpec& c : kLayout) {
    visible_[Index(c.id)] = c.start == Shown;
    // Edit boxes and memos start with their layout text; other controls keep an empty text.
    if (c.kind == Kind::Edit || c.kind == Kind::Memo) texts_[Index(c.id)] = c.text;
  }
}

std::optional<Id> TForm1::WrongCodeBox() const {
  constexpr std::array kCodeBoxes{FirstCodeBox, SecondCodeBox, ThirdCodeBox};
  // The box at position i is compared with AccessCodes[i], so both arrays must list the codes in
  // the same order.
  for (std::size_t i = 0; i < kCodeBoxes.size(); ++i)
    if (Text(kCodeBoxes[i]) != AccessCodes[i]) return kCodeBoxes[i];
  return std::nullopt;
}

}  // namespace kvartulin
