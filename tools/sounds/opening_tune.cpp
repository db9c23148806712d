#include "tools/sounds/opening_tune.h"

#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "tools/sounds/midi_file.h"

namespace kvartulin::sounds {

namespace {

constexpr Tick kQuarter = 480;
constexpr Tick kBar = 4 * kQuarter;
constexpr double kTempo = 96;

// General MIDI programs (counted from 0) and percussion keys.
constexpr int kElectricPiano = 4, kVibraphone = 11, kAcousticBass = 32, kSlowStrings = 49, kClarinet = 71;
constexpr int kKick = 36, kSideStick = 37, kSnare = 38, kLowTom = 41, kFloorTom = 43, kMidTom = 45, kHighTom = 48,
              kClosedHat = 42, kPedalHat = 44, kCrash = 49, kRide = 51;
constexpr int kMelody = 0, kBass = 1, kPiano = 2, kStrings = 3, kDrums = 9;

// The melody, a bar between bars: pitch and octave (or r for a rest), then w, h, q, e for
// whole to eighth, with a dot for half as long again.
constexpr const char* kTune =
    "rw | rw | "
    "A4q D5q F5e E5e D5q | F5q. E5e D5q Bb4q | G4e Bb4e D5e G5e F5q E5q | C#5h A4q rq | "
    "A4q D5q F5e G5e A5q | C6q. A5e F5q C5q | Bb5q G5q E5q C#5q | D5h. rq | "
    "re D5e G5e Bb5e A5q G5q | F5q A5q D6h | Bb5e G5e Eb5q G5q Bb5q | A5q. G5e E5q C#5q | "
    "D5q F5q A5h | G5q F5q E5q C#5q | D5w";

// One chord a bar, or two sharing it.
constexpr const char* kChords =
    "Dm | A7 | Dm | Bb | Gm | A7 | Dm | F | Gm A7 | Dm | Gm | Dm | Eb | A7 | Dm | Bb A7 | Dm";

constexpr int kBars = 17;
constexpr int kSecondTheme = 10, kOutro = 14, kLastBar = 16;  // bars counted from 0

struct Chord {
  int bassRoot;             // in the second octave
  std::vector<int> voices;  // around middle C
  bool minor;
};

const std::map<std::string, Chord>& ChordBook() {
  static const std::map<std::string, Chord> book{
      {"Dm", {38, {62, 65, 69}, true}}, {"A7", {45, {57, 61, 64, 67}, false}}, {"Bb", {34, {58, 62, 65}, false}},
      {"Gm", {43, {55, 58, 62}, true}}, {"F", {41, {57, 60, 65}, false}},      {"Eb", {39, {55, 58, 63}, false}},
  };
  return book;
}

struct Span {
  Tick at, length;
  const Chord* chord;
};

int Key(const std::string& pitch) {
  static const std::map<char, int> kSemitones{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
  int semitone = kSemitones.at(pitch[0]);
  std::size_t i = 1;
  if (pitch[i] == '#') ++semitone, ++i;
  else if (pitch[i] == 'b') --semitone, ++i;
  return 12 * (pitch[i] - '0' + 1) + semitone;
}

Tick Length(char letter, bool dotted) {
  static const std::map<char, Tick> kLengths{{'w', kBar}, {'h', kBar / 2}, {'q', kQuarter}, {'e', kQuarter / 2}};
  const Tick length = kLengths.at(letter);
  return dotted ? length * 3 / 2 : length;
}

// Writes the melody; a bar that does not add up to four beats is a slip of the pen.
void WriteMelody(MidiTrack& track) {
  std::istringstream words(kTune);
  std::string word;
  Tick at = 0, barStart = 0;
  auto closeBar = [&] {
    if (at - barStart != kBar) throw std::logic_error("a bar of the tune is not four beats long");
    barStart = at;
  };
  while (words >> word) {
    if (word == "|") {
      closeBar();
      continue;
    }
    const bool dotted = word.back() == '.';
    const std::string body = dotted ? word.substr(0, word.size() - 1) : word;
    const Tick length = Length(body.back(), dotted);
    if (body[0] != 'r') {
      const int velocity = (at - barStart) % (2 * kQuarter) == 0 ? 92 : 76;  // beats one and three lean
      track.Note(at, length * 92 / 100, kMelody, Key(body.substr(0, body.size() - 1)), velocity);
    }
    at += length;
  }
  closeBar();
}

std::vector<Span> Harmony() {
  std::vector<Span> spans;
  std::istringstream words(kChords);
  std::string word;
  std::vector<std::string> bar;
  Tick barStart = 0;
  auto closeBar = [&] {
    const Tick share = kBar / static_cast<Tick>(bar.size());
    for (Tick i = 0; i < bar.size(); ++i) spans.push_back({barStart + i * share, share, &ChordBook().at(bar[i])});
    bar.clear();
    barStart += kBar;
  };
  while (words >> word) {
    if (word == "|") closeBar();
    else bar.push_back(word);
  }
  closeBar();
  return spans;
}

// A walking bass: root, third, fifth, then a half step above the next chord's root to lean into it.
void WriteBass(MidiTrack& track, const std::vector<Span>& spans) {
  for (std::size_t i = 0; i < spans.size(); ++i) {
    const Span& span = spans[i];
    const int root = span.chord->bassRoot;
    if (i + 1 == spans.size()) {
      track.Note(span.at, span.length, kBass, root, 90);
      break;
    }
    const int next = spans[i + 1].chord->bassRoot;
    const std::vector<int> walk = span.length == kBar
                                      ? std::vector<int>{root, root + (span.chord->minor ? 3 : 4), root + 7, next + 1}
                                      : std::vector<int>{root, next + 1};
    for (std::size_t beat = 0; beat < walk.size(); ++beat)
      track.Note(span.at + beat * kQuarter, kQuarter * 9 / 10, kBass, walk[beat], beat == 0 ? 96 : 82);
  }
}

// Electric piano stabs on the beat and just before the third, from the tune's entry on;
// strings hold every chord underneath throughout.
void WriteChords(MidiTrack& piano, MidiTrack& strings, const std::vector<Span>& spans) {
  for (const Span& span : spans) {
    for (int key : span.chord->voices) strings.Note(span.at, span.length, kStrings, key - 12, 56);
    if (span.at < 2 * kBar) continue;
    const bool last = span.at / kBar == kLastBar;
    for (int key : span.chord->voices) {
      piano.Note(span.at, last ? span.length : kQuarter * 5 / 6, kPiano, key, 62);
      if (span.length == kBar && !last) piano.Note(span.at + 3 * kQuarter / 2, kQuarter, kPiano, key, 50);
    }
  }
}

void WriteDrums(MidiTrack& track) {
  for (int bar = 0; bar < kBars; ++bar) {
    const Tick start = static_cast<Tick>(bar) * kBar;
    auto hit = [&](Tick offset, int key, int velocity) {
      track.Note(start + offset, kQuarter / 4, kDrums, key, velocity);
    };
    if (bar == kLastBar) {
      hit(0, kCrash, 96);
      hit(0, kKick, 100);
      break;
    }
    if (bar == 2 || bar == kOutro) hit(0, kCrash, 84);
    hit(0, kKick, 88);
    if (bar >= kSecondTheme && bar < kOutro) {
      // The second theme moves to the ride cymbal, lighter and airier.
      for (Tick beat = 0; beat < 4; ++beat) hit(beat * kQuarter, kRide, beat % 2 == 0 ? 70 : 58);
      hit(kQuarter, kPedalHat, 50);
      hit(3 * kQuarter, kPedalHat, 50);
    } else {
      for (Tick eighth = 0; eighth < 8; ++eighth)
        if (bar > 0 || eighth % 2 == 0) hit(eighth * kQuarter / 2, kClosedHat, eighth % 2 == 0 ? 64 : 40);
      if (bar >= 2) {
        hit(kQuarter, kSideStick, 72);
        hit(3 * kQuarter, kSideStick, 72);
        hit(5 * kQuarter / 2, kKick, 70);
      }
    }
    if (bar == kSecondTheme - 1) {  // a fill down the toms into the second theme
      const int toms[] = {kHighTom, kMidTom, kFloorTom, kLowTom};
      for (Tick i = 0; i < 4; ++i) hit(2 * kQuarter + i * kQuarter / 2, toms[i], 80 + 4 * static_cast<int>(i));
    }
    if (bar == kOutro - 1) {  // a snare roll swelling into the return
      for (Tick i = 0; i < 8; ++i) hit(3 * kQuarter + i * kQuarter / 8, kSnare, 50 + 6 * static_cast<int>(i));
    }
  }
}

void SetUp(MidiTrack& track, int channel, int program, int volume, int pan, int reverb) {
  track.Program(0, channel, program);
  track.Controller(0, channel, 7, volume);
  track.Controller(0, channel, 10, pan);
  track.Controller(0, channel, 91, reverb);
}

}  // namespace

std::string OpeningTune() {
  MidiTrack conductor, melody, bass, piano, strings, drums;
  conductor.Name("Kvartulin: opening");
  conductor.Tempo(0, kTempo);
  conductor.TimeSignature(0, 4, 2);

  melody.Name("Melody");
  SetUp(melody, kMelody, kVibraphone, 87, 64, 60);
  // The clarinet takes the second theme; the vibraphone comes back for the close.
  melody.Program(kSecondTheme * kBar, kMelody, kClarinet);
  melody.Program(kOutro * kBar, kMelody, kVibraphone);
  WriteMelody(melody);

  const std::vector<Span> harmony = Harmony();
  bass.Name("Bass");
  SetUp(bass, kBass, kAcousticBass, 70, 60, 30);
  WriteBass(bass, harmony);
  piano.Name("Piano");
  SetUp(piano, kPiano, kElectricPiano, 68, 40, 50);
  strings.Name("Strings");
  SetUp(strings, kStrings, kSlowStrings, 87, 88, 70);
  WriteChords(piano, strings, harmony);

  drums.Name("Drums");
  drums.Controller(0, kDrums, 7, 58);
  drums.Controller(0, kDrums, 91, 40);
  WriteDrums(drums);

  // A beat of silence after the last chord lets its sound die away before the end.
  const Tick end = kBars * kBar + kQuarter;
  return StandardMidiFile(kQuarter, {conductor, melody, bass, piano, strings, drums}, end);
}

}  // namespace kvartulin::sounds
