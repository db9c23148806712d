#pragma once
// Keys mapped to a number, in one flat open-addressed table: millions of states fit in tens
// of megabytes and are found without chasing pointers.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "explorer_state.h"

namespace kvartulin::explorer {

class StateTable {
 public:
  StateTable() : slots_(1024) {}

  // Adds `key` with `value` unless it is there; returns its value and whether it was added.
  std::pair<std::uint32_t, bool> Insert(const StateKey& key, std::uint32_t value) {
    if ((count_ + 1) * 10 > slots_.size() * 7) Grow();
    Slot& slot = slots_[Find(slots_, key)];
    if (slot.shown != kEmpty) return {slot.value, false};
    slot = {key.shown, key.progress, value};
    ++count_;
    return {value, true};
  }

  const std::uint32_t* Get(const StateKey& key) const {
    const Slot& slot = slots_[Find(slots_, key)];
    return slot.shown == kEmpty ? nullptr : &slot.value;
  }

  void Set(const StateKey& key, std::uint32_t value) {
    if (!Insert(key, value).second) slots_[Find(slots_, key)].value = value;
  }

  std::size_t Size() const { return count_; }

 private:
  // No key has bits above the tracked controls, so an all-ones word marks a free slot.
  static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};
  static_assert(kTrackedCount < 64);

  struct Slot {
    std::uint64_t shown = kEmpty;
    std::uint16_t progress = 0;
    std::uint32_t value = 0;
  };

  // The slot holding `key`, or the free one where it would go.
  static std::size_t Find(const std::vector<Slot>& slots, const StateKey& key) {
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = StateKeyHash()(key) & mask;; i = (i + 1) & mask) {
      const Slot& slot = slots[i];
      if (slot.shown == kEmpty || (slot.shown == key.shown && slot.progress == key.progress)) return i;
    }
  }

  void Grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    for (const Slot& slot : old)
      if (slot.shown != kEmpty) slots_[Find(slots_, StateKey{slot.shown, slot.progress})] = slot;
  }

  std::vector<Slot> slots_;
  std::size_t count_ = 0;
};

}  // namespace kvartulin::explorer
