/*
 * Gives Qt's accessibility layer a text interface for the dialogue memo and for the edit boxes.
 * BoxText answers every read a screen reader makes (text, caret, selection, attribute runs)
 * through four hooks that each box implements over its own widget. It clamps each offset to the
 * text as it is now. DialogueInterface reports a read-only, multi-line box over a QPlainTextEdit.
 * EditBoxInterface also takes edits, writing the whole changed text back into its QLineEdit.
 */
#include "view/text_box_accessibility.h"

#include <QAccessibleEditableTextInterface>
#include <QAccessibleTextInterface>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <algorithm>
#include <utility>

namespace kvartulin {
namespace {

// What both boxes share, over a few reads and one write of their widget. Offsets a reader
// kept from a longer text are held to the text there is now.
class BoxText : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  using QAccessibleWidget::QAccessibleWidget;

  // The text interface is this object itself; every other kind is left to QAccessibleWidget.
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  // Only the Value text is the box's content; name, description and the rest are the widget's as
  // Qt reports them.
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return Plain();
    return QAccessibleWidget::text(t);
  }

  // Both ends are clamped first: on a 3-character text, text(1, 10) gives characters 1 and 2.
  QString text(int start, int end) const override {
    start = Held(start);
    return Plain().mid(start, Held(end) - start);
  }
  int characterCount() const override { return static_cast<int>(Plain().size()); }
  int cursorPosition() const override { return Held(Caret()); }
  // Moving the caret selects an empty range there, which each box's Select turns into a bare caret
  // move.
  void setCursorPosition(int position) override { Select(Held(position), Held(position)); }

  // There is at most one selection, counted only when its ends differ.
  int selectionCount() const override { return Selected().first != Selected().second ? 1 : 0; }
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    // The outputs are zeroed first, so asking for a selection that does not exist yields 0 and 0.
    if (index != 0 || selectionCount() == 0) return;
    *start = Held(Selected().first);
    *end = Held(Selected().second);
  }
  // The index is ignored: with one selection at most, setting any of them sets that one.
  void setSelection(int, int start, int end) override { Select(Held(start), Held(end)); }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  // Keeps the caret where it is and drops whatever was selected around it.
  void removeSelection(int) override { setCursorPosition(cursorPosition()); }
  void scrollToSubstring(int, int) override {}

  // One run over the whole text. Qt's boxes give each character an empty run of its own, and a
  // reader that joins runs by their ends then reads the text one character short: a slot's
  // one digit not at all.
  QString attributes(int offset, int* start, int* end) const override {
    *start = 0;
    *end = offset < 0 || offset > characterCount() ? 0 : characterCount();
    // No formatting is reported. On a 5-character text, offsets 0 to 5 all give the run 0 to 5; an
    // offset of -1 or 6 gives 0 to 0.
    return {};
  }

 protected:
  virtual QString Plain() const = 0;
  virtual int Caret() const = 0;
  // The selection's start and end, equal when nothing is selected.
  virtual std::pair<int, int> Selected() const = 0;
  // Selects from `anchor` to `position`, where the caret is left.
  virtual void Select(int anchor, int position) = 0;

  // Reads the length afresh on every call. On a 4-character text, -3 becomes 0 and 9 becomes 4.
  int Held(int offset) const { return std::clamp(offset, 0, characterCount()); }
};

class DialogueInterface : public BoxText {
 public:
  explicit DialogueInterface(QPlainTextEdit* memo) : BoxText(memo, QAccessible::EditableText) {}

  QAccessible::State state() const override {
    QAccessible::State s = BoxText::state();
    s.readOnly = true;
    s.multiLine = true;
    s.selectableText = true;
    return s;
  }

  // The caret rectangle at the clamped offset gives the place and height. The character's own
  // advance gives the width, which is 0 past the end. Viewport coordinates are mapped to global
  // ones, as a reader expects.
  QRect characterRect(int offset) const override {
    QTextCursor cursor(Memo()->document());
    cursor.setPosition(Held(offset));
    const QRect caret = Memo()->cursorRect(cursor);
    const QString character = text(offset, offset + 1);
    const int width = character.isEmpty() ? 0 : Memo()->fontMetrics().horizontalAdvance(character);
    return {Memo()->viewport()->mapToGlobal(caret.topLeft()), QSize(width, caret.height())};
  }
  // A point outside the visible viewport gives -1; inside, the position of the nearest cursor in
  // the document.
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint local = Memo()->viewport()->mapFromGlobal(point);
    if (!Memo()->viewport()->rect().contains(local)) return -1;
    return Memo()->cursorForPosition(local).position();
  }

 protected:
  QString Plain() const override { return Memo()->toPlainText(); }
  int Caret() const override { return Memo()->textCursor().position(); }
  std::pair<int, int> Selected() const override {
    const QTextCursor cursor = Memo()->textCursor();
    return {cursor.selectionStart(), cursor.selectionEnd()};
  }
  // The anchor is placed first and the position is then moved with KeepAnchor, so the caret ends
  // at `position`; equal ends leave a bare caret.
  void Select(int anchor, int position) override {
    QTextCursor cursor = Memo()->textCursor();
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    Memo()->setTextCursor(cursor);
  }

 private:
  QPlainTextEdit* Memo() const { return static_cast<QPlainTextEdit*>(widget()); }
};

class EditBoxInterface : public BoxText, public QAccessibleEditableTextInterface {
 public:
  explicit EditBoxInterface(QLineEdit* edit) : BoxText(edit, QAccessible::EditableText) {}

  // Adds the editable interface; text and the rest go on to BoxText.
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return BoxText::interface_cast(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = BoxText::state();
    s.editable = true;
    s.selectableText = true;
    return s;
  }

  // The box does not scroll at the lengths a player types, so a character lies where the text
  // before it ends.
  QRect characterRect(int offset) const override {
    // The character's left edge is the content's left plus the text margin plus 2 plus the width
    // of the text before it. Top and height come from the input-method caret rectangle, so every
    // character shares the caret's line.
    const QString before = text(0, offset);
    const QString character = text(offset, offset + 1);
    const QRect caret = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int left = Edit()->contentsRect().left() + Edit()->textMargins().left() + 2 +
                     Edit()->fontMetrics().horizontalAdvance(before);
    const int width = character.isEmpty() ? 0 : Edit()->fontMetrics().horizontalAdvance(character);
    return {Edit()->mapToGlobal(QPoint(left, caret.top())), QSize(width, caret.height())};
  }
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint local = Edit()->mapFromGlobal(point);
    if (!Edit()->rect().contains(local)) return -1;
    return Edit()->cursorPositionAt(local);
  }

  void deleteText(int start, int end) override { replaceText(start, end, {}); }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  // The end is raised to at least the start, so a reversed range inserts at the start. On "1234",
  // replaceText(3, 1, "x") gives "123x4". The whole text is set at once, so textChanged fires as
  // for a typed change.
  void replaceText(int start, int end, const QString& text) override {
    start = Held(start);
    end = std::max(start, Held(end));
    Edit()->setText(Plain().replace(start, end - start, text));
  }

 protected:
  QString Plain() const override { return Edit()->text(); }
  int Caret() const override { return Edit()->cursorPosition(); }
  std::pair<int, int> Selected() const override {
    // Without a selection QLineEdit's selectionStart is -1, so the caret stands in for both ends.
    if (!Edit()->hasSelectedText()) return {Caret(), Caret()};
    return {Edit()->selectionStart(), Edit()->selectionEnd()};
  }
  void Select(int anchor, int position) override {
    if (anchor == position) return Edit()->setCursorPosition(position);
    // When the position lies before the anchor, the length is negative and selects backward from
    // the anchor.
    Edit()->setSelection(anchor, position - anchor);
  }

 private:
  QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }
};

}  // namespace

// Each call makes a new interface over the given widget.
QAccessibleInterface* DialogueAccessible(QPlainTextEdit* memo) { return new DialogueInterface(memo); }

QAccessibleInterface* EditBoxAccessible(QLineEdit* edit) { return new EditBoxInterface(edit); }

}  // namespace kvartulin
