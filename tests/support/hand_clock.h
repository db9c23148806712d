#pragma once
// A clock for the pictures' hints that stands still until a test turns it.

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "view/hints.h"

namespace kvartulin {

class HandClock : public HintClock {
 public:
  std::int64_t Now() const override { return now_; }
  void SetAlarm(std::optional<std::int64_t> at, std::function<void()> ring) override {
    at_ = at;
    ring_ = std::move(ring);
  }
  // Lets `ms` pass, ringing every alarm that falls due on the way, each at its own time.
  void Turn(std::int64_t ms) {
    const std::int64_t until = now_ + ms;
    while (at_ && *at_ <= until) {
      now_ = *std::exchange(at_, std::nullopt);
      std::exchange(ring_, nullptr)();
    }
    now_ = until;
  }

 private:
  std::int64_t now_ = 0;
  std::optional<std::int64_t> at_;
  std::function<void()> ring_;
};

}  // namespace kvartulin
