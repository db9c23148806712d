#include "view/fonts.h"

#include <QFontDatabase>
#include <QResource>

namespace kvartulin {

void LoadFonts() {
  for (const char* file : {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationMono-BoldItalic.ttf"})
    QFontDatabase::addApplicationFontFromData(QResource(file).uncompressedData());
}

QFont FontOf(Font font) {
  // Named by the fonts the game carries rather than by the layout's: a family the system lacks
  // costs a search through all its fonts for a fallback before any stand-in is tried.
  auto make = [](const char* family, int pixels) {
    QFont f(family);
    f.setPixelSize(pixels);
    return f;
  };
  switch (font) {
    case Font::Arial60: return make("Liberation Sans", 60);
    case Font::CourierNew27: {
      QFont f = make("Liberation Mono", 27);
      f.setBold(true);
      f.setItalic(true);
      return f;
    }
    case Font::SansSerif60: return make("Liberation Sans", 60);
    case Font::Default:
    case Font::Version: break;
  }
  return make("Liberation Sans", 11);
}

}  // namespace kvartulin
