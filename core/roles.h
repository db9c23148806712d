#pragma once
// The roles the handlers know the pictures and controls by: what each is in the story. The
// controls keep their own names in the layout table, the bindings and the handlers' names;
// these are other names for the same controls, as the sound channels have theirs.

#include "core/layout.h"
#include "core/locations.h"

namespace kvartulin {

// --- The front screens ---
inline constexpr Id LockScreen = Id::Panel12;
inline constexpr Id CheckTheCodes = Id::Button31;  // "Проверить"
inline constexpr Id EnterButton = Id::Button33;    // "Вход", offered once the codes are right
inline constexpr Id TitleScreen = Id::Panel9;
inline constexpr Id TitlePicture = Id::Image29;
inline constexpr Id OptionsPanel = Id::Panel10;
inline constexpr Id OptionsOk = Id::Button29;
inline constexpr Id AboutPanel = Id::Panel13;
inline constexpr Id AboutOk = Id::Button34;
inline constexpr Id PortraitOfTheAuthor = Id::Image39;
// The title picture's four words, each a picture of its own that takes the clicks
inline constexpr Id PlayWord = Id::Image31;
inline constexpr Id OptionsWord = Id::Image35;
inline constexpr Id AboutWord = Id::Image36;
inline constexpr Id ExitWord = Id::Image37;
// The title screen's highlights, one for each word
inline constexpr Id PlayLit = Id::Image30;
inline constexpr Id OptionsLit = Id::Image32;
inline constexpr Id AboutLit = Id::Image33;
inline constexpr Id ExitLit = Id::Image34;

// --- The game screen's frame ---
inline constexpr Id InventoryBox = Id::GroupBox3;
inline constexpr Id ItemActionsBox = Id::GroupBox4;
inline constexpr Id DialogueBox = Id::Memo1;
inline constexpr Id CombineButton = Id::Button7;  // "Совместить"
inline constexpr Id ApplyButton = Id::Button8;  // "Применить к персоне в данной локации "
// The places, each a panel reached by its button
inline constexpr Id TheClassroom = SpecOf(Location::Informatics).panel;
inline constexpr Id TheSchoolExit = SpecOf(Location::SchoolExit).panel;
inline constexpr Id TheSecretarysRoom = SpecOf(Location::SecretaryRoom).panel;
inline constexpr Id TheStaircase = SpecOf(Location::Staircase).panel;
inline constexpr Id TheToilet = SpecOf(Location::Toilet).panel;
inline constexpr Id TheCloakroom = SpecOf(Location::Wardrobe).panel;
inline constexpr Id GoToTheClassroom = SpecOf(Location::Informatics).button;
inline constexpr Id GoToTheSchoolExit = SpecOf(Location::SchoolExit).button;
inline constexpr Id GoToTheSecretary = SpecOf(Location::SecretaryRoom).button;
inline constexpr Id GoToTheStaircase = SpecOf(Location::Staircase).button;
inline constexpr Id GoToTheToilet = SpecOf(Location::Toilet).button;
inline constexpr Id GoToTheCloakroom = SpecOf(Location::Wardrobe).button;
// Each place's backdrop, the picture the people and things are drawn over
inline constexpr Id ClassroomBackdrop = Id::Image1;
inline constexpr Id SchoolExitBackdrop = Id::Image3;
inline constexpr Id CloakroomBackdrop = Id::Image5;
inline constexpr Id ToiletBackdrop = Id::Image6;
inline constexpr Id StaircaseBackdrop = Id::Image7;
inline constexpr Id SecretarysRoomBackdrop = Id::Image8;

// --- The boxes the player types into ---
inline constexpr Id FirstCodeBox = Id::Edit5;
inline constexpr Id SecondCodeBox = Id::Edit6;
inline constexpr Id ThirdCodeBox = Id::Edit7;
inline constexpr Id CombineFirstBox = Id::Edit1;   // "Предмет №"
inline constexpr Id CombineSecondBox = Id::Edit2;  // "с предмметом №"
inline constexpr Id ApplyBox = Id::Edit3;
inline constexpr Id PasswordBox = Id::Edit4;

// --- The informatics classroom ---
inline constexpr Id TeacherFacingTheRoom = Id::Image2;
inline constexpr Id TeacherOnThePhone = Id::Image16;
inline constexpr Id GuardUpstairs = Id::Image10;
inline constexpr Id PaperOnTheDesk = Id::Image11;
inline constexpr Id TonerOnTheDesk = Id::Image26;
inline constexpr Id AskToPlay = Id::Button9;
inline constexpr Id AskForTheForm = Id::Button18;
inline constexpr Id OpenThePasswordPrompt = Id::Button23;
inline constexpr Id PasswordPrompt = Id::Panel7;
inline constexpr Id EnterThePassword = Id::Button24;  // the prompt's "OK"

// --- The school exit ---
inline constexpr Id GuardAtTheDoor = Id::Image4;
inline constexpr Id LighterOnTheFloor = Id::Image21;
inline constexpr Id AskToBeLetOut = Id::Button12;
inline constexpr Id LieToTheGuard = Id::Button10;
inline constexpr Id RushTheDoor = Id::Button11;
inline constexpr Id WalkOut = Id::Button27;  // "Выйти из школы"
inline constexpr Id Congratulations = Id::Panel8;
inline constexpr Id LeaveTheGame = Id::Button28;  // "Выход" under the congratulations

// --- The secretary's room ---
inline constexpr Id PhoneScrapOnTheDesk = Id::Image13;
inline constexpr Id AskForANote = Id::Button13;
inline constexpr Id AskForANoteAgain = Id::Button22;

// --- The staircase ---
inline constexpr Id Cleaner = Id::Image9;
inline constexpr Id AskToWashTheStairs = Id::Button14;
inline constexpr Id SayTheCloakroomIsOpen = Id::Button19;
inline constexpr Id LookBehindTheDoor = Id::Button20;

// --- The toilet ---
inline constexpr Id AskTheSmokerHowHeFeels = Id::Button15;
inline constexpr Id AskForACigarette = Id::Button26;

// --- The cloakroom ---
inline constexpr Id KeyOnTheHook = Id::Image17;
inline constexpr Id CallTheAttendantALamer = Id::Button16;
inline constexpr Id AskTheWayOut = Id::Button17;
inline constexpr Id AskForThePassword = Id::Button25;

// --- The inventory: its items' roles are in core/inventory.h, beside their slots ---

}  // namespace kvartulin
