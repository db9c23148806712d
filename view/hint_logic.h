#pragma once
// When a picture's hint shows and hides, kept apart from timers and widgets so that it runs
// on any clock. Times are milliseconds on one monotonic clock.

#include <cstdint>
#include <optional>

#include "core/layout.h"

namespace kvartulin {

class HintLogic {
 public:
  static constexpr std::int64_t kShowAfter = 500;
  static constexpr std::int64_t kHideAfter = 2500;

  // The pointer moved to (or over) `control`, or off every hinted control.
  void PointerAt(std::optional<Id> control, std::int64_t now);
  // A mouse button or key was pressed.
  void Pressed();
  // Lets time pass; returns true when what is shown has changed.
  bool Advance(std::int64_t now);

  std::optional<Id> Shown() const { return shown_; }
  // When Advance next needs calling, if at all.
  std::optional<std::int64_t> NextDeadline() const;

 private:
  std::optional<Id> under_;  // hinted control under the pointer
  std::optional<Id> shown_;  // hint on screen
  bool spent_ = false;       // the hint of `under_` was shown or dismissed already
  std::int64_t restingSince_ = 0;
  std::int64_t shownAt_ = 0;
};

}  // namespace kvartulin
