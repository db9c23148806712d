#include "view/hints.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QToolTip>
#include <QWindow>

#include "view/text.h"

namespace kvartulin {
namespace {

// Below the pointer: under the arrow's tip, as the desktop places tooltips.
constexpr int kBelowPointer = 20;

class RealTime : public HintClock {
 public:
  RealTime() {
    clock_.start();
    alarm_.setSingleShot(true);
    QObject::connect(&alarm_, &QTimer::timeout, &alarm_, [this] { ring_(); });
  }
  std::int64_t Now() const override { return clock_.elapsed(); }
  void SetAlarm(std::optional<std::int64_t> at, std::function<void()> ring) override {
    ring_ = std::move(ring);
    if (at) alarm_.start(static_cast<int>(std::max<std::int64_t>(0, *at - Now())));
    else alarm_.stop();
  }

 private:
  QElapsedTimer clock_;
  QTimer alarm_;
  std::function<void()> ring_;
};

}  // namespace

Hints::Hints(QObject* parent, HintClock* clock)
    : QObject(parent),
      realTime_(clock ? nullptr : new RealTime),
      clock_(clock ? *clock : *realTime_),
      tip_(new QLabel(nullptr, Qt::ToolTip | Qt::WindowStaysOnTopHint)) {
  tip_->setObjectName("hint");
  // In the desktop's tooltip colours of the application's palette, not the window's grey.
  tip_->setBackgroundRole(QPalette::ToolTipBase);
  tip_->setForegroundRole(QPalette::ToolTipText);
  tip_->setFont(QToolTip::font());
  tip_->setAutoFillBackground(true);
  tip_->setFrameStyle(QFrame::Box | QFrame::Plain);
  tip_->setMargin(1);
  // The pointer passes through the hint to the picture beneath, so crossing it is no leave.
  // The window system takes this flag only when it is set on a native window that exists;
  // given to the constructor it is lost. A tooltip is kept on top anyway: saying so from the
  // start keeps the flag's change from making Qt build the native window anew, without it.
  tip_->winId();
  tip_->windowHandle()->setFlag(Qt::WindowTransparentForInput);
  // A leave and the next control's enter and move come in one step of the pointer; the step
  // is over when the event loop next turns.
  stepEnd_.setSingleShot(true);
  stepEnd_.setInterval(0);
  connect(&stepEnd_, &QTimer::timeout, this, [this] {
    logic_.PointerAt(std::nullopt, clock_.Now());
    Update();
  });
  qApp->installEventFilter(this);
}

Hints::~Hints() = default;

void Hints::PointerAt(Id control, QPoint globalPos) {
  stepEnd_.stop();
  pointer_ = globalPos;
  logic_.PointerAt(control, clock_.Now());
  Update();
}

void Hints::PointerLeft() { stepEnd_.start(); }

bool Hints::eventFilter(QObject*, QEvent* event) {
  const QEvent::Type t = event->type();
  if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick || t == QEvent::KeyPress) {
    logic_.Pressed();
    Update();
  }
  return false;
}

void Hints::Update() {
  const std::optional<Id> wanted = QApplication::activeWindow() ? logic_.Shown() : std::nullopt;
  if (wanted != onScreen_) {
    if (wanted) {
      tip_->setText(ToQString(Spec(*wanted).text));
      tip_->adjustSize();
      tip_->move(pointer_ + QPoint(0, kBelowPointer));
      tip_->show();
    } else {
      tip_->hide();
    }
    onScreen_ = wanted;
  }
  clock_.SetAlarm(logic_.NextDeadline(), [this] {
    logic_.Advance(clock_.Now());
    Update();
  });
}

}  // namespace kvartulin
