#pragma once
// What the player has done that no control shows. Each flag is one byte, 0 or 1.

#include <cstdint>

namespace kvartulin {

struct ProgressFlags {
  std::uint8_t GuardAway = 0;    // the guard ran upstairs after the lie
  std::uint8_t GuardWarned = 0;  // the guard caught the player upstairs and went back
  std::uint8_t AskedSecretary = 0;
  std::uint8_t TeasedAttendant = 0;
  std::uint8_t AskedSmoker = 0;
  std::uint8_t AskedCleaner = 0;
  std::uint8_t AskedWayOut = 0;
  std::uint8_t PaperAllowed = 0;    // the teacher is on the phone: the paper may be taken
  std::uint8_t TeacherOnPhone = 0;  // the teacher stands turned away, holding the phone
  std::uint8_t GlassesWiped = 0;

  bool operator==(const ProgressFlags&) const = default;
};

}  // namespace kvartulin
