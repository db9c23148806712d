#pragma once
// Which handler runs for which control's event. Button34's click is handled by
// Button30Click, a name the About panel's button kept from an earlier layout.
//
// The table lives in a header so that it is compiled into whoever dispatches (the window,
// the tests), which also links the handlers; the core library itself never names one.

#include <array>

#include "core/form1.h"

namespace kvartulin {
namespace events {

struct Binding {
  Id control;
  Event event;
  void (TForm1::*handler)();
};

// clang-format off
inline constexpr std::array kBindings{
    // control         event             handler
    Binding{Id::N2,        Event::Click,     &TForm1::N2Click},
    Binding{Id::N3,        Event::Click,     &TForm1::N3Click},
    Binding{Id::N5,        Event::Click,     &TForm1::N5Click},
    Binding{Id::Panel12,   Event::MouseMove, &TForm1::Panel12MouseMove},
    Binding{Id::Button31,  Event::Click,     &TForm1::Button31Click},
    Binding{Id::Button33,  Event::Click,     &TForm1::Button33Click},
    Binding{Id::Image29,   Event::MouseMove, &TForm1::Image29MouseMove},
    Binding{Id::Image31,   Event::MouseMove, &TForm1::Image31MouseMove},
    Binding{Id::Image35,   Event::MouseMove, &TForm1::Image35MouseMove},
    Binding{Id::Image36,   Event::MouseMove, &TForm1::Image36MouseMove},
    Binding{Id::Image37,   Event::MouseMove, &TForm1::Image37MouseMove},
    Binding{Id::Image31,   Event::Click,     &TForm1::Image31Click},
    Binding{Id::Image35,   Event::Click,     &TForm1::Image35Click},
    Binding{Id::Image36,   Event::Click,     &TForm1::Image36Click},
    Binding{Id::Image37,   Event::Click,     &TForm1::Image37Click},
    Binding{Id::Button29,  Event::Click,     &TForm1::Button29Click},
    Binding{Id::Button34,  Event::Click,     &TForm1::Button30Click},
    Binding{Id::Button1,   Event::Click,     &TForm1::Button1Click},
    Binding{Id::Button2,   Event::Click,     &TForm1::Button2Click},
    Binding{Id::Button3,   Event::Click,     &TForm1::Button3Click},
    Binding{Id::Button4,   Event::Click,     &TForm1::Button4Click},
    Binding{Id::Button5,   Event::Click,     &TForm1::Button5Click},
    Binding{Id::Button6,   Event::Click,     &TForm1::Button6Click},
    Binding{Id::Image11,   Event::Click,     &TForm1::Image11Click},
    Binding{Id::Image13,   Event::Click,     &TForm1::Image13Click},
    Binding{Id::Image17,   Event::Click,     &TForm1::Image17Click},
    Binding{Id::Image21,   Event::Click,     &TForm1::Image21Click},
    Binding{Id::Image26,   Event::Click,     &TForm1::Image26Click},
    Binding{Id::Button7,   Event::Click,     &TForm1::Button7Click},
    Binding{Id::Button8,   Event::Click,     &TForm1::Button8Click},
    Binding{Id::Button9,   Event::Click,     &TForm1::Button9Click},
    Binding{Id::Button18,  Event::Click,     &TForm1::Button18Click},
    Binding{Id::Button12,  Event::Click,     &TForm1::Button12Click},
    Binding{Id::Button10,  Event::Click,     &TForm1::Button10Click},
    Binding{Id::Button11,  Event::Click,     &TForm1::Button11Click},
    Binding{Id::Button13,  Event::Click,     &TForm1::Button13Click},
    Binding{Id::Button22,  Event::Click,     &TForm1::Button22Click},
    Binding{Id::Button14,  Event::Click,     &TForm1::Button14Click},
    Binding{Id::Button19,  Event::Click,     &TForm1::Button19Click},
    Binding{Id::Button20,  Event::Click,     &TForm1::Button20Click},
    Binding{Id::Button15,  Event::Click,     &TForm1::Button15Click},
    Binding{Id::Button26,  Event::Click,     &TForm1::Button26Click},
    Binding{Id::Button16,  Event::Click,     &TForm1::Button16Click},
    Binding{Id::Button17,  Event::Click,     &TForm1::Button17Click},
    Binding{Id::Button25,  Event::Click,     &TForm1::Button25Click},
    Binding{Id::Button23,  Event::Click,     &TForm1::Button23Click},
    Binding{Id::Button24,  Event::Click,     &TForm1::Button24Click},
    Binding{Id::Button27,  Event::Click,     &TForm1::Button27Click},
    Binding{Id::Button28,  Event::Click,     &TForm1::Button28Click},
};
// clang-format on

constexpr const Binding* Find(Id control, Event event) {
  for (const Binding& b : kBindings)
    if (b.control == control && b.event == event) return &b;
  return nullptr;
}

}  // namespace events

// True when `control` reacts to `event`.
constexpr bool Handles(Id control, Event event) { return events::Find(control, event) != nullptr; }

// Runs the handler of `control` for `event`, if it has one.
inline void Dispatch(TForm1& form, Id control, Event event) {
  if (const events::Binding* b = events::Find(control, event)) (form.*(b->handler))();
}

}  // namespace kvartulin
