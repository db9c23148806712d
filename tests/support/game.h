#pragma once
// A game without a window: the form with recording sound, and the shortcuts tests share.

#include <string_view>

#include "core/events.h"
#include "core/roles.h"
#include "support/recording_sound.h"

namespace kvartulin {

struct Game {
  RecordingSound sound;
  int closed = 0;
  TForm1 form{sound, [this] { ++closed; }};

  // Lock open and the first "play" pressed: the game screen before any trip.
  void Play() {
    form.Button33Click();
    form.Image31Click();
    sound.Take();
  }
  void Combine(std::string_view first, std::string_view second) {
    form.SetText(CombineFirstBox, first);
    form.SetText(CombineSecondBox, second);
    form.Button7Click();
  }
  void Apply(std::string_view slot) {
    form.SetText(ApplyBox, slot);
    form.Button8Click();
  }
  void EnterPassword(std::string_view text) {
    form.SetText(PasswordBox, text);
    form.Button24Click();
  }
  const std::string& Said() const { return form.Text(DialogueBox); }
};

}  // namespace kvartulin
