#pragma once
// Shows the pictures' hints below the pointer on the rules of HintLogic, driven by a timer.

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QTimer>

#include "view/hint_logic.h"

class QWidget;

namespace kvartulin {

class Hints : public QObject {
 public:
  explicit Hints(QObject* parent);

  void PointerAt(QWidget* hinted, QPoint globalPos);
  void PointerOff();
  // Watches the whole program's presses, which hide a hint at once.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Update();

  HintLogic logic_;
  QElapsedTimer clock_;
  QTimer timer_;
  QWidget* under_ = nullptr;
  QPoint pointer_;
  bool onScreen_ = false;
};

}  // namespace kvartulin
