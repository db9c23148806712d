#include <QApplication>

#include "app/qt/fonts.h"
#include "app/qt/form1_window.h"

namespace {
class Silent : public kvartulin::SoundChannels {
  void Play(kvartulin::Id) override {}
  void Stop(kvartulin::Id) override {}
};
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setStyle("Windows");
  kvartulin::LoadFonts();
  Silent sound;
  kvartulin::Form1Window window(sound);
  window.show();
  return app.exec();
}
