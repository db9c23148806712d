#pragma once
// The story's shortest way, from the lock to the door: a control to click, or a box and what
// to type into it. The tests that play the game through its window walk it, each its own way.

#include <string_view>

#include "core/game_content.h"
#include "core/layout.h"

namespace kvartulin {

struct WayStep {
  Id control;
  std::string_view typed = {};  // empty: the control is clicked
};

// clang-format off
inline constexpr WayStep kWayOut[] = {
    // The lock, and "play"
    {Id::Edit5, AccessCodes[0]}, {Id::Edit6, AccessCodes[1]}, {Id::Edit7, AccessCodes[2]}, {Id::Button31},
    {Id::Button33}, {Id::Image31},
    // The scrap, the key, the cleaner sent off and the rag behind the door
    {Id::Button3}, {Id::Image13}, {Id::Button6}, {Id::Image17}, {Id::Button4}, {Id::Edit3, "4"}, {Id::Button8},
    {Id::Button20},
    // The phone call, the paper and the teacher's glasses wiped
    {Id::Button1}, {Id::Edit1, "2"}, {Id::Edit2, "3"}, {Id::Button7}, {Id::Image11}, {Id::Edit3, "5"}, {Id::Button8},
    // The paper to the secretary, the password typed at the teacher's computer
    {Id::Button3}, {Id::Edit3, "1"}, {Id::Button8}, {Id::Button1}, {Id::Button18}, {Id::Button23},
    {Id::Edit4, ComputerPassword}, {Id::Button24},
    // The diskette, the toner and the certificate
    {Id::Button3}, {Id::Edit3, "4"}, {Id::Button8}, {Id::Button1}, {Id::Image26}, {Id::Button3}, {Id::Edit3, "4"},
    {Id::Button8},
    // The guard, the door and "Выход"
    {Id::Button2}, {Id::Edit3, "4"}, {Id::Button8}, {Id::Button27}, {Id::Button28},
};
// clang-format on

}  // namespace kvartulin
