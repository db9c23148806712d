// Loose items clicked into the inventory: the paper waits for the phone call, the others
// just move, and none of them makes a sound.

#include <gtest/gtest.h>

#include "support/game.h"
#include "support/game_texts.h"
#include "core/roles.h"

namespace kvartulin {
namespace {

using enum Id;
using namespace game_texts;

TEST(PickUps, ThePaperIsRefusedUntilTheCallAndTheOthersJustMove) {
  Game g;
  g.Play();
  g.form.Button1Click();
  for (int i = 0; i < 2; ++i) {
    g.form.Image11Click();
    EXPECT_EQ(g.Said(), kPaperRefused);
    EXPECT_TRUE(g.form.Visible(PaperOnTheDesk));
    EXPECT_FALSE(g.form.Visible(PaperHeld));
  }
  const std::pair<void (TForm1::*)(), std::pair<Id, Id>> moves[] = {
      {&TForm1::Image13Click, {PhoneScrapOnTheDesk, PhoneScrapHeld}},
      {&TForm1::Image17Click, {KeyOnTheHook, KeyHeld}},
      {&TForm1::Image21Click, {LighterOnTheFloor, LighterHeld}},
      {&TForm1::Image26Click, {TonerOnTheDesk, TonerHeld}},
  };
  for (auto [click, pictures] : moves) {
    g.form.Show(pictures.first);
    (g.form.*click)();
    EXPECT_FALSE(g.form.Visible(pictures.first)) << Spec(pictures.first).name;
    EXPECT_TRUE(g.form.Visible(pictures.second)) << Spec(pictures.second).name;
  }
  EXPECT_EQ(g.sound.Take().size(), 7u);  // the trip's own: pick-ups are silent
}

}  // namespace
}  // namespace kvartulin
