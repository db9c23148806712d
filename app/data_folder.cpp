#include "app/data_folder.h"

#include <QCoreApplication>
#include <QDir>

namespace kvartulin {

void EnterDataFolder() {
  if (QDir::current().exists("data")) return;
  const QDir installed(QCoreApplication::applicationDirPath() + "/" KVARTULIN_DATA_FROM_PROGRAM);
  // Not installed (a program in a build folder): stay, so the missing sounds are reported
  // against the folder the player chose.
  if (installed.exists("data")) QDir::setCurrent(installed.path());
}

}  // namespace kvartulin
