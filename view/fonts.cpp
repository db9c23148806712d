#include "view/fonts.h"

#include <QFontDatabase>

namespace kvartulin {

void LoadFonts() {
  for (const char* file : {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf",
                           ":/fonts/LiberationMono-BoldItalic.ttf"})
    QFontDatabase::addApplicationFont(file);
  QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
  QFont::insertSubstitution("Arial", "Liberation Sans");
  QFont::insertSubstitution("Courier New", "Liberation Mono");
}

QFont FontOf(Font font) {
  auto make = [](const char* family, int pixels) {
    QFont f(family);
    f.setPixelSize(pixels);
    return f;
  };
  switch (font) {
    case Font::Arial60: return make("Arial", 60);
    case Font::CourierNew27: {
      QFont f = make("Courier New", 27);
      f.setBold(true);
      f.setItalic(true);
      return f;
    }
    case Font::SansSerif60: return make("MS Sans Serif", 60);
    case Font::Default:
    case Font::Version: break;
  }
  return make("MS Sans Serif", 11);
}

}  // namespace kvartulin
