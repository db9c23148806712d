#include "app/platform_watch.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdlib>
#include <iostream>
#include <vector>

namespace kvartulin {
namespace {

struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};

QtMessageHandler previous = nullptr;
std::vector<HeldMessage> held;

// One line for the player: which platform, and every reason Qt gave, each in its first line.
[[noreturn]] void GiveUp(const QString& last) {
  QStringList reasons;
  for (const HeldMessage& message : held) reasons << message.text.section('\n', 0, 0).trimmed();
  if (reasons.isEmpty()) reasons << last.section('\n', 0, 0).trimmed();
  const QByteArray asked = qgetenv("QT_QPA_PLATFORM");
  const QString platform = asked.isEmpty() ? "Qt chose" : "\"" + QString::fromLocal8Bit(asked) + "\"";
  std::cerr << "kvartulin: the window platform " << platform.toStdString()
            << " cannot be opened: " << reasons.join("; ").toStdString() << '\n';
  std::_Exit(1);
}

void Watch(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) GiveUp(text);
  held.push_back({type, context.category, text});
}

}  // namespace

void WatchPlatform() { previous = qInstallMessageHandler(Watch); }

void PlatformOpened() {
  // A framebuffer that is not there leaves a platform without a screen, which fails only at the
  // first window.
  if (QGuiApplication::screens().isEmpty()) GiveUp("no screen");
  qInstallMessageHandler(previous);
  for (const HeldMessage& message : held) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    previous(message.type, context, message.text);
  }
  held.clear();
}

}  // namespace kvartulin
