#pragma once
// A memo: a plain-text editor that takes from the clipboard only what it can survive and hold.

#include <QPlainTextEdit>

#include "core/layout.h"
#include "view/control_events.h"

namespace kvartulin {

// What a classic edit control holds, and what the edit boxes take: more text in one line only
// freezes the window while it is laid out.
inline constexpr int kMaxTextLength = 32767;

class MemoWidget : public QPlainTextEdit {
 public:
  MemoWidget(const ControlSpec& spec, ControlEvents& events, QWidget* parent);

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  // Characters that may still come in, counting those a new text would replace.
  int Room() const;
};

}  // namespace kvartulin
