#pragma once
// What the window's benchmarks share: sound that is never heard, and a main that runs them
// offscreen, in the game's style and fonts.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "core/sound_channels.h"
#include "view/fonts.h"

namespace kvartulin {

class Silent : public SoundChannels {
  void Play(Id) override {}
  void Stop(Id) override {}
};

// Runs the benchmarks that `registerAll` registers; offscreen unless QT_QPA_PLATFORM says
// otherwise.
inline int RunWindowBenchmarks(int argc, char** argv, void (*registerAll)()) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setStyle("Windows");
  LoadFonts();
  registerAll();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace kvartulin
