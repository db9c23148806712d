/*
 * Turns the layout's colour names into RGB. ColourOf walks up from a control through its
 * containers until one names a colour other than Inherit. TextColourOf picks a colour for each
 * font.
 */
#include "view/colours.h"

namespace kvartulin {

namespace {
const QColor kMoneyGreen{192, 220, 192};
const QColor kSkyBlue{166, 202, 240};
}  // namespace

QColor ColourOf(Id id) {
  // Inherit leaves only the switch, so the loop moves on to the container: an Inherit picture in a
  // SkyBlue panel gets sky blue.
  for (const ControlSpec* c = &Spec(id);; c = &Spec(c->container)) {
    switch (c->style.colour) {
      case Colour::Inherit: break;
      case Colour::MoneyGreen: return kMoneyGreen;
      case Colour::SkyBlue: return kSkyBlue;
      case Colour::Black: return {0, 0, 0};
      case Colour::ButtonFace: return kButtonFace;
      case Colour::DarkShadow3D: return kDarkShadow;
      case Colour::InfoBackground: return {255, 255, 225};
      case Colour::GradientActiveCaption: return kSkyBlue;
      case Colour::GradientInactiveCaption: return {192, 192, 192};
    }
    // A walk that reaches the window through Inherit alone ends in money green.
    if (c->id == Id::Form1) return kMoneyGreen;
  }
}

QColor TextColourOf(Font font) {
  switch (font) {
    case Font::CourierNew27: return QColor(128, 0, 0);
    case Font::Version: return kButtonFace;  // the light of the classic scheme is as grey as the face
    default: return Qt::black;
  }
}

}  // namespace kvartulin
