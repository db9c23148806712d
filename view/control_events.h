#pragma once
// What the widgets report to the window: the control's events, by control, and typing.

#include <string_view>

#include "core/form1.h"

namespace kvartulin {

class ControlEvents {
 public:
  virtual void OnEvent(Id control, Event event) = 0;
  virtual void OnTextEdited(Id control, std::string_view text) = 0;

 protected:
  ~ControlEvents() = default;
};

}  // namespace kvartulin
