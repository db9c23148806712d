/*
 * Scales generated waves to the loudness the mix plan sets for them and reports the result. Place
 * finds the channel's entry in kPlan and scales the buffer to its LUFS. Measure records integrated
 * loudness, peak and DC offset. Report prints these figures for each file, then the tune's fixed
 * figures, then the sum of peaks for each overlap group. Because the tune is never rendered here,
 * MenuMusic takes kTunePeak.
 */
#include "tools/sounds/mix.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "tools/sounds/loudness.h"

namespace kvartulin::sounds {

namespace {

// snprintf cuts output longer than 159 characters instead of overrunning the buffer.
std::string Line(const char* format, auto... values) {
  char line[160];
  std::snprintf(line, sizeof line, format, values...);
  return line;
}

std::string File(Id channel) { return std::string(Spec(channel).text); }

// Just the file's own name, for the overlaps.
std::string Name(Id channel) {
  const std::string file = File(channel);
  // With no slash, rfind gives npos and npos + 1 wraps to 0, so the whole text is kept; "a/b.wav"
  // gives "b.wav".
  return file.substr(file.rfind('/') + 1);
}

}  // namespace

Figures Measure(const Buffer& buffer) { return {IntegratedLoudness(buffer), Peak(buffer), DcOffset(buffer)}; }

// A linear search, where the first entry for the channel wins.
const Loudness& Planned(Id channel) {
  const auto* planned =
      std::find_if(kPlan.begin(), kPlan.end(), [&](const Loudness& l) { return l.channel == channel; });
  if (planned == kPlan.end())
    throw std::logic_error("the mix plans no loudness for " + std::string(Spec(channel).name));
  return *planned;
}

// Only the planned LUFS is applied; the planned peak is not enforced here.
void Place(Id channel, Buffer& buffer) { ScaleToLoudness(buffer, Planned(channel).lufs); }

double PeakOf(Id channel, const std::map<Id, Figures>& waves) {
  // at() throws std::out_of_range for a wave channel that was not measured.
  return channel == kvartulin::MenuMusic ? kTunePeak : waves.at(channel).peak;
}

double SumOfPeaks(const std::vector<Id>& sounds, const std::map<Id, Figures>& waves) {
  double sum = 0;
  for (Id sound : sounds) sum += PeakOf(sound, waves);
  return sum;
}

void Report(std::ostream& out, const std::map<Id, Figures>& waves) {
  out << "file                               LUFS  peak dBFS      DC\n";
  // std::map visits channels in Id order, not in layout order.
  for (const auto& [channel, figures] : waves)
    out << Line("%-32s %6.1f %10.1f %7.4f\n", File(channel).c_str(), figures.lufs, Decibels(figures.peak), figures.dc);
  // The tune's row comes from constants and has no DC figure.
  out << Line("%-32s %6.1f %10.1f   (as the game plays it)\n", File(kvartulin::MenuMusic).c_str(), kTuneLufs,
              Decibels(kTunePeak));
  out << "overlap                                            sum of peaks\n";
  for (const std::vector<Id>& sounds : Overlaps()) {
    std::string names;
    for (Id sound : sounds) names += (names.empty() ? "" : " + ") + Name(sound);
    // The sums are only printed; nothing here checks them against kMostOverlap.
    out << Line("%-50s %6.3f\n", names.c_str(), SumOfPeaks(sounds, waves));
  }
}

}  // namespace kvartulin::sounds
