#include "core/form1.h"

#include <utility>

namespace kvartulin {

TForm1::TForm1(SoundChannels& sound, std::function<void()> close) : sound_(sound), close_(std::move(close)) {
  for (const ControlSpec& c : kLayout) {
    visible_[Index(c.id)] = c.start == Shown;
    if (c.kind == Kind::Edit || c.kind == Kind::Memo) texts_[Index(c.id)] = c.text;
  }
}

}  // namespace kvartulin
