#pragma once
// Every stored picture on one sheet for review, each named with its size and its controls.

#include <QString>

namespace kvartulin {

// Reads the pictures rendered at `scale` (1 or 2) from `dir`, each by its kind's decoder, and
// saves the sheet at `path`. Returns what went wrong, or an empty string.
QString MakeContactSheet(int scale, const QString& dir, const QString& path);

}  // namespace kvartulin
