#include "view/hints.h"

#include <QApplication>
#include <QEvent>
#include <QToolTip>
#include <QWidget>

namespace kvartulin {
namespace {

// Below the pointer: under the arrow's tip, as the desktop places tooltips.
constexpr int kBelowPointer = 20;

Id IdOf(const QWidget* w) { return static_cast<Id>(w->property("kvartulinId").toInt()); }

}  // namespace

Hints::Hints(QObject* parent) : QObject(parent) {
  clock_.start();
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] {
    logic_.Advance(clock_.elapsed());
    Update();
  });
  qApp->installEventFilter(this);
}

void Hints::PointerAt(QWidget* hinted, QPoint globalPos) {
  under_ = hinted;
  pointer_ = globalPos;
  logic_.PointerAt(IdOf(hinted), clock_.elapsed());
  Update();
}

void Hints::PointerOff() {
  under_ = nullptr;
  logic_.PointerAt(std::nullopt, clock_.elapsed());
  Update();
}

bool Hints::eventFilter(QObject*, QEvent* event) {
  const QEvent::Type t = event->type();
  if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick || t == QEvent::KeyPress) {
    logic_.Pressed();
    Update();
  }
  return false;
}

void Hints::Update() {
  const bool wanted = logic_.Shown() && under_ && QApplication::activeWindow();
  if (wanted && !onScreen_)
    QToolTip::showText(pointer_ + QPoint(0, kBelowPointer), under_->accessibleName(), under_);
  else if (!wanted && onScreen_)
    QToolTip::hideText();
  onScreen_ = wanted;
  if (const auto deadline = logic_.NextDeadline())
    timer_.start(static_cast<int>(std::max<std::int64_t>(0, *deadline - clock_.elapsed())));
  else
    timer_.stop();
}

}  // namespace kvartulin
