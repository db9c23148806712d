#pragma once
// The window's state and its event handlers, with no toolkit in sight: which controls are
// visible, what the dialogue box and edit boxes hold, the progress flags, and the sound
// commands. The Qt window mirrors this state and forwards its events here by control name.

#include <array>
#include <bitset>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/layout.h"
#include "core/sound_channels.h"
#include "core/locations.h"
#include "core/progress_flags.h"

namespace kvartulin {

enum class Event : std::uint8_t { Click, MouseMove };

class TForm1 {
 public:
  // `close` ends the program (the window's close box does the same).
  TForm1(SoundChannels& sound, std::function<void()> close);

  // --- State, as the player sees it ---
  bool Visible(Id id) const { return visible_[Index(id)]; }
  void Show(Id id) { visible_[Index(id)] = true; }
  void Hide(Id id) { visible_[Index(id)] = false; }
  const std::bitset<kControlCount>& VisibleFlags() const { return visible_; }
  void SetVisibleFlags(const std::bitset<kControlCount>& flags) { visible_ = flags; }

  // The text of an edit box or of the dialogue box, exactly as typed or said.
  const std::string& Text(Id id) const { return texts_[Index(id)]; }
  void SetText(Id id, std::string_view text) { texts_[Index(id)] = text; }

  // Replaces the whole dialogue box with one line.
  void SayLine(std::string_view line) {
    SetText(Id::Memo1, line);
    ++linesSaid_;
  }
  // How many lines the dialogue box has been given, the same line again included.
  unsigned LinesSaid() const { return linesSaid_; }

  ProgressFlags flags;

  // --- Menu bar ---
  void N2Click();  // "Меню"
  void N3Click();  // "Выход"
  void N5Click();  // "О программе"

  // --- Access lock ---
  void Panel12MouseMove();
  void Button31Click();  // "Проверить"
  void Button33Click();  // "Вход"
  // The first code box, in the order they are checked, whose text is not its code; none when
  // all three are right.
  std::optional<Id> WrongCodeBox() const;

  // --- Title screen ---
  void Image29MouseMove();
  void Image31MouseMove();
  void Image35MouseMove();
  void Image36MouseMove();
  void Image37MouseMove();
  void Image31Click();  // play
  void Image35Click();  // options
  void Image36Click();  // about
  void Image37Click();  // exit

  // --- Options and About ---
  void Button29Click();  // "OK" of the options
  void Button30Click();  // "OK" of the About panel (Button34)

  // --- Progress ---
  void ResetProgress();

  // --- Travel ---
  void TravelTo(Location location);
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();
  void Button6Click();
  bool At(Location location) const { return Visible(SpecOf(location).panel); }

  // --- Pick-ups ---
  void Image11Click();  // blank paper
  void Image13Click();  // phone-number scrap
  void Image17Click();  // cloakroom key
  void Image21Click();  // lighter
  void Image26Click();  // toner

  // --- Item actions ---
  void Button7Click();  // "Совместить"
  void Button8Click();  // "Применить к персоне в данной локации "

  // --- Conversations ---
  void Button9Click();
  void Button18Click();
  void Button12Click();
  void Button10Click();
  void Button11Click();
  void Button13Click();
  void Button22Click();
  void Button14Click();
  void Button19Click();
  void Button20Click();
  void Button15Click();
  void Button26Click();
  void Button16Click();
  void Button17Click();
  void Button25Click();

  // --- Password prompt and ending ---
  void Button23Click();  // "Ввести пароль..."
  void Button24Click();  // "OK" of the password prompt
  void Button27Click();  // "Выйти из школы"
  void Button28Click();  // "Выход"

 private:
  SoundChannels& sound_;
  std::function<void()> close_;
  std::bitset<kControlCount> visible_;
  std::array<std::string, kControlCount> texts_;
  unsigned linesSaid_ = 0;
};

}  // namespace kvartulin
