#pragma once
// Sound channels that only write down what they were told, in order.

#include <string>
#include <vector>

#include "core/layout.h"
#include "core/sound_channels.h"

namespace kvartulin {

class RecordingSound : public SoundChannels {
 public:
  void Play(Id channel) override { log.push_back("Play " + std::string(Spec(channel).name)); }
  void Stop(Id channel) override { log.push_back("Stop " + std::string(Spec(channel).name)); }

  std::vector<std::string> Take() { return std::exchange(log, {}); }

  std::vector<std::string> log;
};

}  // namespace kvartulin
