// Start-up's share of sound: the device, the waves and the tune with its soundfont. The aim
// is all of them open in under 100 ms.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "media/sdl_sound_channels.h"

namespace {

double ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// The game opens its channels once, in a fresh process, where FluidSynth and the soundfont
// are met for the first time; registered first so that it runs before anything has warmed up.
void BM_FirstOpenInTheProcess(benchmark::State& state) {
  std::optional<kvartulin::SdlSoundChannels> sound;
  for (auto _ : state) {
    sound.emplace();
    state.PauseTiming();
    sound.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstOpenInTheProcess)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_OpenAllChannels(benchmark::State& state) {
  std::optional<kvartulin::SdlSoundChannels> sound;
  double grown = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Hand back what the last round freed, so that its pages do not hide this round's.
    malloc_trim(0);
    const double before = ResidentBytes();
    state.ResumeTiming();
    sound.emplace();
    state.PauseTiming();
    grown = ResidentBytes() - before;
    // Closing belongs to the end of the game, not to its start.
    sound.reset();
    state.ResumeTiming();
  }
  state.counters["resident_MiB"] = grown / (1024.0 * 1024.0);
}
// Closing waits for the audio thread to wake next, far longer than an opening takes: a
// fixed number of rounds keeps the run to seconds.
BENCHMARK(BM_OpenAllChannels)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::filesystem::current_path(KVARTULIN_BUILD_DIR);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
