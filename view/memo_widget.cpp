#include "view/memo_widget.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocument>
#include <algorithm>

#include "view/text.h"

namespace kvartulin {
namespace {

// Cuts `text` to `room` code units, but never into half of a character that takes two, as
// an emoji does.
void Truncate(QString& text, int room) {
  text.truncate(std::max(room, 0));
  if (!text.isEmpty() && text.back().isHighSurrogate()) text.chop(1);
}

}  // namespace

MemoWidget::MemoWidget(const ControlSpec& spec, ControlEvents& events, QWidget* parent)
    : QPlainTextEdit(ToQString(spec.text), parent) {
  setReadOnly(spec.style.readOnly);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Classic memos have no scroll bars and a thin inner margin: the About panel's seven lines
  // fit as they are.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  document()->setDocumentMargin(2);
  connect(this, &QPlainTextEdit::textChanged, this,
          [this, &events, id = spec.id] { events.OnTextEdited(id, toPlainText().toStdString()); });
}

int MemoWidget::Room() const {
  return kMaxTextLength - (document()->characterCount() - 1) +
         static_cast<int>(textCursor().selectionEnd() - textCursor().selectionStart());
}

bool MemoWidget::canInsertFromMimeData(const QMimeData* source) const {
  return !isReadOnly() && source != nullptr && source->hasText();
}

// Qt's own insertion reads the first of the data's formats without asking whether there is
// one, and an empty clipboard or selection, the usual state of a fresh session, has none.
// The memo takes plain text only, so the text is all it reads.
void MemoWidget::insertFromMimeData(const QMimeData* source) {
  if (!canInsertFromMimeData(source)) return;
  QString text = source->text();
  const int room = Room();
  if (text.size() > room) Truncate(text, room);
  if (!text.isEmpty()) insertPlainText(text);
}

void MemoWidget::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text();
  // The editor types in more than printable letters: a pair that makes an emoji, marks that
  // steer the writing direction, private-use characters. Only control characters other than
  // a new line and a tab add nothing.
  const bool adds = !typed.isEmpty() && (typed.front().category() != QChar::Other_Control || typed.front() == '\r' ||
                                         typed.front() == '\t');
  if (adds && !isReadOnly() && Room() < typed.size() && !event->matches(QKeySequence::Paste)) {
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

// An input method hands over whole words, past the keys.
void MemoWidget::inputMethodEvent(QInputMethodEvent* event) {
  QString commit = event->commitString();
  const int room = Room();
  if (isReadOnly() || commit.size() <= room) return QPlainTextEdit::inputMethodEvent(event);
  Truncate(commit, room);
  QInputMethodEvent capped(event->preeditString(), event->attributes());
  capped.setCommitString(commit, event->replacementStart(), event->replacementLength());
  QPlainTextEdit::inputMethodEvent(&capped);
  event->accept();
}

}  // namespace kvartulin
