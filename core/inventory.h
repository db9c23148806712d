#pragma once
// The inventory: numbered slots down the inventory box, and the items that come into them.
// An item is held while its picture is shown; its slot is the number the player types into
// the action boxes and hears with the item's name. Several items share slot 4 and two share
// slot 8, one after another as the story swaps them.
//
// Each row is one item, in layout order: its slot, its role (the name the handlers and the
// rules know it by) and its picture. The layout puts each picture into its slot (`InSlot`).

#include <algorithm>
#include <array>
#include <string_view>

#include "core/control_id.h"

namespace kvartulin {

// clang-format off
#define KVARTULIN_INVENTORY(X) \
/* slot  role               picture */ \
X(1,     PaperHeld,         Image12) \
X(2,     PhoneScrapHeld,    Image14) \
X(3,     MobileHeld,        Image15) /* held from the start, never leaves */ \
X(4,     KeyHeld,           Image18) /* until the password */ \
X(5,     RagHeld,           Image19) \
X(6,     PackHeld,          Image20) \
X(7,     LighterHeld,       Image22) \
X(8,     LitCigaretteHeld,  Image23) \
X(8,     PasswordNoteHeld,  Image25) \
X(4,     DisketteHeld,      Image24) \
X(4,     TonerHeld,         Image27) \
X(4,     CertificateHeld,   Image28)
// clang-format on

#define KVARTULIN_ROLE(slot, role, picture) inline constexpr Id role = Id::picture;
KVARTULIN_INVENTORY(KVARTULIN_ROLE)
#undef KVARTULIN_ROLE

struct InventoryItem {
  int slot;
  Id picture;
};

#define KVARTULIN_ITEM(slot, role, picture) InventoryItem{slot, role},
inline constexpr std::array kInventory{KVARTULIN_INVENTORY(KVARTULIN_ITEM)};
#undef KVARTULIN_ITEM

static_assert(std::ranges::is_sorted(kInventory, {}, [](const InventoryItem& item) { return Index(item.picture); }),
              "the items' rows follow the layout");

inline constexpr int kSlotCount = std::ranges::max(kInventory, {}, &InventoryItem::slot).slot;
// The player types a slot as one character.
static_assert(kSlotCount <= 9);

// The slot (1 to kSlotCount) whose picture `id` is, or 0 when it is no item's picture.
constexpr int SlotOf(Id id) {
  for (const InventoryItem& item : kInventory)
    if (item.picture == id) return item.slot;
  return 0;
}

// A slot's number as the player types it.
constexpr std::string_view SlotText(int slot) { return std::string_view("123456789").substr(slot - 1, 1); }

// Where a slot's square lies in the inventory box: the first under the box's caption, each
// next one a square lower, the squares overlapping by a pixel.
constexpr int SlotTop(int slot) { return 16 + 56 * (slot - 1); }

}  // namespace kvartulin
