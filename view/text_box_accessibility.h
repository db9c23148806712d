#pragma once
// The dialogue box and the edit boxes as a screen reader reads them: each box's text as one
// run, so that a reader is given the whole line it asks for, and never a character short.

class QAccessibleInterface;
class QLineEdit;
class QPlainTextEdit;

namespace kvartulin {

// The dialogue box, read by paragraph: every answer is one paragraph, so a reader asking for
// the line at the caret is given the whole answer rather than its first wrapped line.
QAccessibleInterface* DialogueAccessible(QPlainTextEdit* memo);

// An edit box, read and written by a reader as Qt's own is, but whose text a reader hears
// whole when the focus comes to it, a slot's one digit included.
QAccessibleInterface* EditBoxAccessible(QLineEdit* edit);

}  // namespace kvartulin
