/*
 * Sets the process's working folder from the program's own path, so that later relative opens of
 * data files resolve there.
 */
#include "app/data_folder.h"

#include <QCoreApplication>
#include <QDir>

namespace kvartulin {

void EnterDataFolder() {
  const QDir program(QCoreApplication::applicationDirPath());
  const QDir installed(program.filePath(KVARTULIN_DATA_FROM_PROGRAM));
  QDir::setCurrent(program.exists("data") || !installed.exists("data") ? program.path() : installed.path());
}

}  // namespace kvartulin
