#pragma once
// Every screen the player can meet, each with the way to it: the access lock, the title with
// each of its highlights, the panels over it, the game screen, the six places on their first
// visit and with their people in their later states, the password prompt and the ending. The
// game is put there through its own handlers, as the player's clicks would put it. A name of
// more than one word is the screen its first word names, changed.

#include "core/events.h"
#include "core/game_content.h"
#include "core/roles.h"

namespace kvartulin {

struct Screen {
  const char* name;  // also the file name of its approved picture
  void (*reach)(TForm1&);
};

namespace screens {

using enum Id;

inline void CodesRight(TForm1& f) {
  f.SetText(FirstCodeBox, AccessCodes[0]);
  f.SetText(SecondCodeBox, AccessCodes[1]);
  f.SetText(ThirdCodeBox, AccessCodes[2]);
  f.Button31Click();
}
inline void Title(TForm1& f) { CodesRight(f), f.Button33Click(); }
inline void InGame(TForm1& f) { Title(f), f.Image31Click(); }
inline void Apply(TForm1& f, Id held, const char* slot) {
  f.Show(held);
  f.SetText(ApplyBox, slot);
  f.Button8Click();
}

inline void Classroom(TForm1& f) { InGame(f), f.Button1Click(); }
inline void Exit(TForm1& f) { InGame(f), f.Button2Click(); }
inline void Secretary(TForm1& f) { InGame(f), f.Button3Click(); }
inline void Stairs(TForm1& f) { InGame(f), f.Button4Click(); }
inline void Toilet(TForm1& f) { InGame(f), f.Button5Click(); }
inline void Cloakroom(TForm1& f) { InGame(f), f.Button6Click(); }

// clang-format off
inline constexpr Screen kScreens[] = {
    {"lock",                      [](TForm1&) {}},
    {"lock_entry_offered",        CodesRight},
    {"title",                     Title},
    {"title_lit_play",            [](TForm1& f) { Title(f), f.Image31MouseMove(); }},
    {"title_lit_options",         [](TForm1& f) { Title(f), f.Image35MouseMove(); }},
    {"title_lit_about",           [](TForm1& f) { Title(f), f.Image36MouseMove(); }},
    {"title_lit_exit",            [](TForm1& f) { Title(f), f.Image37MouseMove(); }},
    {"title_options",             [](TForm1& f) { Title(f), f.Image35Click(); }},
    {"title_about",               [](TForm1& f) { Title(f), f.Image36Click(); }},
    {"game",                      InGame},
    {"classroom",                 Classroom},
    {"classroom_phone_call",      [](TForm1& f) { Classroom(f), f.Show(PhoneScrapHeld), f.SetText(CombineFirstBox, "2"), f.SetText(CombineSecondBox, "3"), f.Button7Click(); }},
    {"classroom_guard",           [](TForm1& f) { InGame(f), f.flags.GuardAway = 1, f.Button1Click(); }},
    {"classroom_toner",           [](TForm1& f) { Classroom(f), Apply(f, RagHeld, "5"), f.Show(TonerOnTheDesk); }},
    {"classroom_password_prompt", [](TForm1& f) { Classroom(f), f.Show(OpenThePasswordPrompt), f.Button23Click(); }},
    {"exit",                      Exit},
    {"exit_guard_lured_away",     [](TForm1& f) { Exit(f), f.Button12Click(), f.Button10Click(); }},
    {"exit_let_out",              [](TForm1& f) { Exit(f), Apply(f, CertificateHeld, "4"); }},
    {"exit_congratulations",      [](TForm1& f) { Exit(f), Apply(f, CertificateHeld, "4"), f.Button27Click(); }},
    {"secretary",                 Secretary},
    {"secretary_scrap_taken",     [](TForm1& f) { Secretary(f), f.Image13Click(); }},
    {"stairs",                    Stairs},
    {"stairs_cleaner_gone",       [](TForm1& f) { Stairs(f), Apply(f, KeyHeld, "4"); }},
    {"toilet",                    Toilet},
    {"toilet_pack_given",         [](TForm1& f) { Toilet(f), f.Button15Click(), f.Show(AskForACigarette), f.Button26Click(); }},
    {"cloakroom",                 Cloakroom},
    {"cloakroom_key_taken",       [](TForm1& f) { Cloakroom(f), f.Image17Click(), f.Button16Click(); }},
    {"cloakroom_note_given",      [](TForm1& f) { Cloakroom(f), Apply(f, LitCigaretteHeld, "8"); }},
};
// clang-format on

}  // namespace screens

using screens::kScreens;

}  // namespace kvartulin
