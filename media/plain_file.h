#pragma once
// Opening the files the sound is made of, the sounds, the soundfont and the modules, with the
// reason for a refusal in the player's language and the file named. Plain functions, safe on
// any thread.

#include <cstdint>
#include <string>
#include <string_view>

#include "media/sound_open_error.h"

namespace kvartulin {

// The reason for the system's error number `error`, in the player's language.
std::string Reason(int error);

// Why the file at `path` could not be opened: the reason for the system's error number
// `error` in Russian, with the file named.
std::string CannotOpen(std::string_view path, int error);

// Opens the plain file at `path` for reading and gives its size. Throws SoundOpenError of
// `cause` naming it, with the reason, when it cannot be opened or is a directory, a pipe, a socket
// or a device.
int OpenPlainFile(const std::string& path, std::uint64_t& size, SoundOpenError::Cause cause);

// A message about the file at `path` that says which file, as the game opened it.
std::string NamingFile(std::string_view message, std::string_view path);

}  // namespace kvartulin
