#pragma once
// Every control's name, in layout order (core/layout_table.h).

#include <cstddef>
#include <cstdint>

#include "core/layout_table.h"

namespace kvartulin {

#define KVARTULIN_ID(name, ...) name,
enum class Id : std::uint8_t { KVARTULIN_LAYOUT(KVARTULIN_ID) };
#undef KVARTULIN_ID

constexpr std::size_t Index(Id id) { return static_cast<std::size_t>(id); }

}  // namespace kvartulin
