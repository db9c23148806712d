/*
 * Decides when a hinted control's hint shows and hides. Once the pointer has rested for kShowAfter
 * ms the hint appears, and it goes kHideAfter ms later. A shown hint or a press marks the control
 * spent, so the hint does not come back until the pointer reaches another control. NextDeadline
 * tells the caller when Advance must next run.
 */
#include "view/hint_logic.h"

namespace kvartulin {

void HintLogic::PointerAt(std::optional<Id> control, std::int64_t now) {
  if (control != under_) {
    // Moving straight from one shown hint to another hinted control shows that one at once.
    const bool straightOver = shown_.has_value() && control.has_value();
    under_ = control;
    spent_ = false;
    shown_.reset();
    if (straightOver) {
      shown_ = control;
      shownAt_ = now;
      spent_ = true;
    }
  }
  // Every move restarts the rest, even within one control. Arriving at 1000 and moving at 1200
  // makes Advance show the hint at 1700 and hide it at 4200.
  restingSince_ = now;
}

void HintLogic::Pressed() {
  shown_.reset();
  spent_ = true;
}

bool HintLogic::Advance(std::int64_t now) {
  if (shown_ && now - shownAt_ >= kHideAfter) {
    shown_.reset();
    return true;
  }
  if (!shown_ && under_ && !spent_ && now - restingSince_ >= kShowAfter) {
    shown_ = under_;
    shownAt_ = now;
    spent_ = true;
    return true;
  }
  return false;
}

std::optional<std::int64_t> HintLogic::NextDeadline() const {
  if (shown_) return shownAt_ + kHideAfter;
  if (under_ && !spent_) return restingSince_ + kShowAfter;
  return std::nullopt;
}

}  // namespace kvartulin
