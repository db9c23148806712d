#pragma once
// The game's texts are UTF-8 views; Qt wants QString.

#include <QString>
#include <string_view>

namespace kvartulin {

inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace kvartulin
