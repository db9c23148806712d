#pragma once
// A Standard MIDI File (format 1) written byte by byte: tracks collect timed events in any
// order and come out sorted, with delta times, running status left out for clarity.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kvartulin::sounds {

using Tick = std::uint32_t;

class MidiTrack {
 public:
  void Name(std::string_view name);
  void Tempo(Tick at, double beatsPerMinute);
  // `denominatorPower` is the power of two under the line: 2 for quarter notes.
  void TimeSignature(Tick at, int numerator, int denominatorPower);
  void Program(Tick at, int channel, int program);
  void Controller(Tick at, int channel, int controller, int value);
  void Note(Tick at, Tick length, int channel, int key, int velocity);

  // The track chunk, its end-of-track event at `end` or after the last event.
  std::string Chunk(Tick end) const;

 private:
  // At one tick, set-up events go before note-offs, and note-offs before note-ons, so a
  // repeated key is released before it is struck again.
  enum class Order : std::uint8_t { SetUp, NoteOff, NoteOn };
  struct Event {
    Tick at;
    Order order;
    std::string bytes;
  };
  void Add(Tick at, Order order, std::string bytes);
  std::vector<Event> events_;
};

// MIDI's variable-length quantity: seven bits a byte, most significant first, the top bit set
// on every byte but the last.
std::string VariableLength(std::uint32_t value);

std::string StandardMidiFile(int ticksPerQuarter, const std::vector<MidiTrack>& tracks, Tick end);

}  // namespace kvartulin::sounds
