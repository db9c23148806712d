#pragma once
// One QApplication for a whole test binary, made as the game makes it. It is never
// destroyed: widgets still alive in static test state must not outlive it.

#include <QApplication>

#include "view/fonts.h"

namespace kvartulin {

inline void StartApplication(const char* name) {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char* argv[] = {const_cast<char*>(name), nullptr};
  new QApplication(argc, argv);
  QApplication::setStyle("Windows");
  LoadFonts();
}

}  // namespace kvartulin
