#pragma once
// The story's shortest way, from the lock to the door: a control to click, or a box and what
// to type into it. The tests that play the game through its window walk it, each its own way.

#include <string_view>

#include "core/game_content.h"
#include "core/layout.h"
#include "core/roles.h"

namespace kvartulin {

struct WayStep {
  Id control;
  std::string_view typed = {};  // empty: the control is clicked
};

// clang-format off
inline constexpr WayStep kWayOut[] = {
    // The lock, and "play"
    {FirstCodeBox, AccessCodes[0]}, {SecondCodeBox, AccessCodes[1]}, {ThirdCodeBox, AccessCodes[2]},
    {CheckTheCodes}, {EnterButton}, {PlayWord},
    // The scrap, the key, the cleaner sent off and the rag behind the door
    {GoToTheSecretary}, {PhoneScrapOnTheDesk}, {GoToTheCloakroom}, {KeyOnTheHook}, {GoToTheStaircase},
    {ApplyBox, "4"}, {ApplyButton}, {LookBehindTheDoor},
    // The phone call, the paper and the teacher's glasses wiped
    {GoToTheClassroom}, {CombineFirstBox, "2"}, {CombineSecondBox, "3"}, {CombineButton}, {PaperOnTheDesk},
    {ApplyBox, "5"}, {ApplyButton},
    // The paper to the secretary, the password typed at the teacher's computer
    {GoToTheSecretary}, {ApplyBox, "1"}, {ApplyButton}, {GoToTheClassroom}, {AskForTheForm}, {OpenThePasswordPrompt},
    {PasswordBox, ComputerPassword}, {EnterThePassword},
    // The diskette, the toner and the certificate
    {GoToTheSecretary}, {ApplyBox, "4"}, {ApplyButton}, {GoToTheClassroom}, {TonerOnTheDesk}, {GoToTheSecretary},
    {ApplyBox, "4"}, {ApplyButton},
    // The guard, the door and "Выход"
    {GoToTheSchoolExit}, {ApplyBox, "4"}, {ApplyButton}, {WalkOut}, {LeaveTheGame},
};
// clang-format on

}  // namespace kvartulin
