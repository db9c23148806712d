/*
 * Builds Standard MIDI File bytes by hand. A MidiTrack gathers events, each holding its tick, an
 * ordering class and its raw message bytes, in whatever order they are added. Chunk sorts a copy
 * of them, turns absolute ticks into variable-length delta times and closes the track with an
 * end-of-track meta event. StandardMidiFile writes the format 1 header, then every track's chunk,
 * all ending at the same tick.
 */
#include "tools/sounds/midi_file.h"

#include <algorithm>
#include <cmath>

namespace kvartulin::sounds {

namespace {

// Keeps only the low eight bits, so 0x1FF becomes 0xFF.
char Byte(int value) { return static_cast<char>(value & 0xFF); }

// Emits the lowest `bytes` bytes of `value`, most significant first; 500000 (0x07A120) in three
// bytes gives 07 A1 20.
std::string BigEndian(std::uint32_t value, int bytes) {
  std::string out;
  for (int i = bytes - 1; i >= 0; --i) out.push_back(Byte(static_cast<int>(value >> (8 * i))));
  return out;
}

// A meta event is FF, the type, the data length as a variable-length quantity, then the data; an
// empty end-of-track is FF 2F 00.
std::string Meta(int type, std::string_view data) {
  return std::string{Byte(0xFF), Byte(type)} + VariableLength(static_cast<std::uint32_t>(data.size())) +
         std::string(data);
}

}  // namespace

// The low seven bits go in first without the top bit; each further group is put in front with the
// top bit set. For 200 (0xC8), 0x48 comes first, then 0x81 is put before it, giving 81 48; zero
// gives a single 00.
std::string VariableLength(std::uint32_t value) {
  std::string out{Byte(static_cast<int>(value & 0x7F))};
  while ((value >>= 7) != 0) out.insert(out.begin(), Byte(static_cast<int>((value & 0x7F) | 0x80)));
  return out;
}

// Events are only stored here; sorting waits for Chunk.
void MidiTrack::Add(Tick at, Order order, std::string bytes) { events_.push_back({at, order, std::move(bytes)}); }

void MidiTrack::Name(std::string_view name) { Add(0, Order::SetUp, Meta(0x03, name)); }

void MidiTrack::Tempo(Tick at, double beatsPerMinute) {
  // The tempo meta holds microseconds per quarter note: 60e6 / 96 = 625000, written as 09 89 68.
  const auto microseconds = static_cast<std::uint32_t>(std::lround(60e6 / beatsPerMinute));
  Add(at, Order::SetUp, Meta(0x51, BigEndian(microseconds, 3)));
}

void MidiTrack::TimeSignature(Tick at, int numerator, int denominatorPower) {
  // 24 clocks per metronome click, 8 thirty-seconds per quarter: the usual values.
  Add(at, Order::SetUp, Meta(0x58, std::string{Byte(numerator), Byte(denominatorPower), Byte(24), Byte(8)}));
}

void MidiTrack::Program(Tick at, int channel, int program) {
  // The channel is ORed into the status byte, so it has to lie in 0 to 15.
  Add(at, Order::SetUp, {Byte(0xC0 | channel), Byte(program)});
}

void MidiTrack::Controller(Tick at, int channel, int controller, int value) {
  Add(at, Order::SetUp, {Byte(0xB0 | channel), Byte(controller), Byte(value)});
}

void MidiTrack::Note(Tick at, Tick length, int channel, int key, int velocity) {
  Add(at, Order::NoteOn, {Byte(0x90 | channel), Byte(key), Byte(velocity)});
  Add(at + length, Order::NoteOff, {Byte(0x80 | channel), Byte(key), Byte(0)});
}

std::string MidiTrack::Chunk(Tick end) const {
  // Sorting a copy keeps Chunk const. The stable sort keeps call order among events that share
  // both tick and order.
  std::vector<Event> sorted = events_;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Event& a, const Event& b) { return a.at != b.at ? a.at < b.at : a.order < b.order; });
  std::string data;
  Tick now = 0;
  for (const Event& event : sorted) {
    // Events are sorted by ascending tick, so the delta never goes negative.
    data += VariableLength(event.at - now) + event.bytes;
    now = event.at;
  }
  // std::max puts the end-of-track at the last event when `end` comes earlier, so the delta cannot
  // wrap.
  data += VariableLength(std::max(end, now) - now) + Meta(0x2F, {});
  // The length counts only the event data, not the tag or the length field.
  return "MTrk" + BigEndian(static_cast<std::uint32_t>(data.size()), 4) + data;
}

std::string StandardMidiFile(int ticksPerQuarter, const std::vector<MidiTrack>& tracks, Tick end) {
  // Header length 6, format 1, the track count, and ticks per quarter note as the division.
  std::string file = "MThd" + BigEndian(6, 4) + BigEndian(1, 2) +
                     BigEndian(static_cast<std::uint32_t>(tracks.size()), 2) +
                     BigEndian(static_cast<std::uint32_t>(ticksPerQuarter), 2);
  for (const MidiTrack& track : tracks) file += track.Chunk(end);
  return file;
}

}  // namespace kvartulin::sounds
