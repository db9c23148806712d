// Writes every sound the game opens, under the folder given, at the paths the layout names,
// and prints the mix's figures for them.
// Usage: kvartulin_sounds OUTPUT_FOLDER

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>

#include "core/layout.h"
#include "tools/sounds/ambiences.h"
#include "tools/sounds/effects.h"
#include "tools/sounds/mix.h"
#include "tools/sounds/opening_tune.h"
#include "tools/sounds/wave_file.h"

namespace {

using namespace kvartulin;
using namespace kvartulin::sounds;

// Only the channels listed here get a wave. MediaPlayer4 never arrives here because Write handles
// it first, and any other channel throws std::logic_error naming it.
Buffer WaveOf(Id channel) {
  switch (channel) {
    case Id::MediaPlayer1: return sounds::EnterSound();
    case Id::MediaPlayer2: return sounds::AlarmSound();
    case Id::MediaPlayer3: return KeyClick();
    case Id::MediaPlayer5: return Ambience(ClassroomLayers());
    case Id::MediaPlayer6: return Ambience(EntranceHallLayers());
    case Id::MediaPlayer7: return Ambience(SecretaryLayers());
    case Id::MediaPlayer8: return Ambience(StaircaseLayers());
    case Id::MediaPlayer9: return Ambience(ToiletLayers());
    case Id::MediaPlayer10: return Ambience(CloakroomLayers());
    case Id::MediaPlayer11: return AboutJingle();
    default: throw std::logic_error("no sound is made for " + std::string(Spec(channel).name));
  }
}

// The spec's text is a path relative to the output root, and its folders are created first.
// MediaPlayer4 is stored as the tune's raw MIDI bytes and records no figures. Every other channel
// is generated, scaled, written and measured.
void Write(const std::filesystem::path& root, const ControlSpec& spec, std::map<Id, Figures>& figures) {
  const std::filesystem::path path = root / spec.text;
  std::filesystem::create_directories(path.parent_path());
  if (spec.id == Id::MediaPlayer4) {
    const std::string tune = OpeningTune();
    std::ofstream file(path, std::ios::binary);
    file.write(tune.data(), static_cast<std::streamsize>(tune.size()));
    // One check after the write catches a failure both on opening and on writing.
    if (!file) throw std::runtime_error("cannot write " + path.string());
  } else {
    Buffer wave = WaveOf(spec.id);
    // Scaling has to come before writing and measuring; otherwise the file and its figures would
    // hold the unscaled level. Place throws if kPlan has no entry for the channel.
    Place(spec.id, wave);
    WriteWave(path, wave);
    figures[spec.id] = Measure(wave);
  }
}

}  // namespace

// Exit codes are 2 for bad usage, 1 for any exception and 0 for success.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: kvartulin_sounds OUTPUT_FOLDER\n";
    return 2;
  }
  try {
    std::map<Id, Figures> figures;
    // Sound channels are written in layout order. The first failure stops the run: files already
    // written stay on disk and no report is printed.
    for (const ControlSpec& spec : kLayout)
      if (spec.kind == Kind::SoundChannel) Write(argv[1], spec, figures);
    // The report runs last because the overlap sums look up the peaks of every wave.
    Report(std::cout, figures);
  } catch (const std::exception& error) {
    std::cerr << "kvartulin_sounds: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
