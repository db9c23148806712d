#pragma once
// A throw-away working directory holding some or all of the generated sounds, for opening the
// real channels against; and a patient wait for the audio thread.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <string>
#include <thread>

#include <unistd.h>

#include "core/sound_channels.h"

namespace kvartulin {

// The channels' files in the order they must open: the six ambiences and the About jingle,
// the lock's entry, alarm and key, and last the tune.
inline constexpr std::array<std::string_view, kChannelCount> kOpenOrder{
    "data/sounds/fon/infor.wav",     "data/sounds/fon/vihod.wav",  "data/sounds/fon/sec.wav",
    "data/sounds/fon/lestnica.wav",  "data/sounds/fon/tualet.wav", "data/sounds/fon/gard.wav",
    "data/sounds/effects/about.WAV", "data/sounds/vhod/enter.wav", "data/sounds/vhod/alarm.wav",
    "data/sounds/effects/key.WAV",   "data/music/OPENING.MID",
};

class SoundFolder {
 public:
  // Copies the first `count` files of the open order from the build folder and makes the
  // new folder the working directory until destroyed.
  explicit SoundFolder(std::size_t count = kOpenOrder.size())
      : previous_(std::filesystem::current_path()),
        root_(std::filesystem::temp_directory_path() / ("kvartulin-sound-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    for (std::size_t i = 0; i < count; ++i) {
      const std::filesystem::path file(kOpenOrder[i]);
      std::filesystem::create_directories(root_ / file.parent_path());
      std::filesystem::copy_file(std::filesystem::path(KVARTULIN_BUILD_DIR) / file, root_ / file);
    }
    std::filesystem::current_path(root_);
  }
  ~SoundFolder() {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(root_);
  }
  SoundFolder(const SoundFolder&) = delete;
  SoundFolder& operator=(const SoundFolder&) = delete;

  // Puts `bytes` where a channel's file is, in place of whatever was there.
  void Replace(std::string_view path, std::string_view bytes) const {
    std::ofstream file(root_ / path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  // Keeps the first `bytes` of a channel's file.
  void Cut(std::string_view path, std::uintmax_t bytes) const { std::filesystem::resize_file(root_ / path, bytes); }
  void Rename(std::string_view from, std::string_view to) const { std::filesystem::rename(root_ / from, root_ / to); }

 private:
  std::filesystem::path previous_, root_;
};

// Waits for something the audio thread brings about; the deadline is only there so that a
// fault fails the test rather than hanging it.
template <typename Condition>
bool WaitFor(Condition condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace kvartulin
