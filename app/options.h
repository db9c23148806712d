#pragma once
// The command line: the options a player may ask for before the game starts.

#include <optional>

namespace kvartulin {

// Answers --help, -h and --version on the standard output, and any other argument with one
// line on the standard error, in the player's language; all before a display or a sound is
// looked for. Returns the exit code when the program is to end there, none when the game is
// to start.
std::optional<int> AnswerOptions(int argc, char** argv);

}  // namespace kvartulin
