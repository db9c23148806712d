#pragma once
// Shows the pictures' hints below the pointer on the rules of HintLogic, on a clock that the
// window runs in real time and a test turns by hand.

#include <QObject>
#include <QPoint>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "view/hint_logic.h"

class QLabel;

namespace kvartulin {

// Milliseconds on one monotonic clock, and one alarm for when a hint is due to show or hide.
class HintClock {
 public:
  virtual ~HintClock() = default;
  virtual std::int64_t Now() const = 0;
  // Calls `ring` once Now() reaches `at`. A new alarm replaces the one before; none sets none.
  virtual void SetAlarm(std::optional<std::int64_t> at, std::function<void()> ring) = 0;
};

class Hints : public QObject {
 public:
  // Without a clock of its own, it keeps real time.
  explicit Hints(QObject* parent, HintClock* clock = nullptr);
  ~Hints() override;

  // The pointer came onto, or moved over, the hinted picture `control`.
  void PointerAt(Id control, QPoint globalPos);
  // The pointer left a hinted picture. Whether it went straight onto another is known only
  // once that one's PointerAt has come in the same step of the pointer, so this waits for
  // the step to end.
  void PointerLeft();
  // Watches the whole program's presses, which hide a hint at once.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Update();

  std::unique_ptr<HintClock> realTime_;
  HintClock& clock_;
  HintLogic logic_;
  QTimer stepEnd_;
  QPoint pointer_;
  std::optional<Id> onScreen_;
  std::unique_ptr<QLabel> tip_;
};

}  // namespace kvartulin
