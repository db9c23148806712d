#include "view/widgets.h"
#include "view/text.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QValidator>

#include "view/colours.h"
#include "view/focus_marks.h"
#include "view/fonts.h"
#include "view/group_box_widget.h"
#include "view/memo_widget.h"
#include "view/panel_widget.h"
#include "view/picture_widget.h"

namespace kvartulin {
namespace {

// A button of Qt's whose focus mark shows only while the window shows marks (the style draws
// the mark wherever it sees the focus); `kElement` is how the style draws it.
template <class Button, QStyle::ControlElement kElement>
class KeysMarked : public Button {
 public:
  using Button::Button;

 protected:
  void paintEvent(QPaintEvent*) override {
    QStyleOptionButton option;
    this->initStyleOption(&option);
    if (!FocusMarkShown(this)) option.state &= ~QStyle::State_HasFocus;
    QStylePainter(this).drawControl(kElement, option);
  }
};

// A push button whose double click is one click, not two, and which Enter presses as Space
// does: a player on the keyboard needs no default button to press it.
class ButtonWidget : public KeysMarked<QPushButton, QStyle::CE_PushButton> {
 public:
  ButtonWidget(const ControlSpec& spec, ControlEvents& events, QWidget* parent)
      : KeysMarked(ToQString(spec.text), parent) {
    setFont(FontOf(spec.style.font));
    connect(this, &QPushButton::clicked, this, [&events, id = spec.id] { events.OnEvent(id, Event::Click); });
  }

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
  void keyPressEvent(QKeyEvent* event) override {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
      return QPushButton::keyPressEvent(event);
    if (!event->isAutoRepeat()) click();
  }
};

using RadioWidget = KeysMarked<QRadioButton, QStyle::CE_RadioButton>;

// A label: drawn by its container's rules, with its own patch of colour unless see-through.
class LabelWidget : public QWidget {
 public:
  LabelWidget(const ControlSpec& spec, QWidget* parent) : QWidget(parent), spec_(spec) {
    setFont(FontOf(spec.style.font));
  }

  QSize sizeHint() const override {
    return {fontMetrics().horizontalAdvance(ToQString(spec_.text)), spec_.rect.height};
  }

 protected:
  void showEvent(QShowEvent*) override {
    // Our fonts are a hair wider than the layout's were: a label that sizes itself to its text
    // keeps the whole text. Measured when it first shows, not when built: a font is made
    // ready only once something shows in it, and one is for the congratulations alone.
    if (spec_.style.autoSize && !sized_) resize(sizeHint());
    sized_ = true;
  }

  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    if (!spec_.style.seeThrough) p.fillRect(rect(), ColourOf(spec_.id));
    p.setPen(TextColourOf(spec_.style.font));
    const Qt::Alignment align = spec_.style.centred ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop;
    p.drawText(rect(), align | Qt::TextSingleLine, ToQString(spec_.text));
  }

 private:
  const ControlSpec& spec_;
  bool sized_ = false;
};

void Paint(QWidget* w, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = w->palette();
  palette.setColor(role, colour);
  w->setPalette(palette);
}

// An edit box that selects its text when Tab brings the focus only once the focus is told:
// a screen reader that hears of the caret first takes the box for one it has already read
// out, and says nothing of it.
class EditWidget : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void focusInEvent(QFocusEvent* event) override {
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::ShortcutFocusReason)
      return QLineEdit::focusInEvent(event);
    QFocusEvent unselected(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&unselected);
    QTimer::singleShot(0, this, [this] {
      if (hasFocus() && !hasSelectedText()) selectAll();
    });
  }
};

// A full edit box cuts what comes in at its cap, even through an emoji: the first half of one
// that would lie across the cap is left out with the second.
class WholeCharacters : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& text, int& cursor) const override {
    for (qsizetype i = text.size() - 1; i >= 0; --i)
      if (text[i].isHighSurrogate() && (i + 1 == text.size() || !text[i + 1].isLowSurrogate())) {
        text.remove(i, 1);
        if (cursor > i) --cursor;
      }
    return Acceptable;
  }
};

QWidget* MakeEdit(const ControlSpec& spec, ControlEvents& events, QWidget* parent) {
  auto* edit = new EditWidget(parent);
  // Named before it holds a text: a screen reader that is already listening asks for the box's
  // description at its first change, and the box is known by its name.
  edit->setObjectName(ToQString(spec.name));
  edit->setText(ToQString(spec.text));
  edit->setMaxLength(kMaxTextLength);
  edit->setValidator(new WholeCharacters(edit));
  edit->setFont(FontOf(spec.style.font));
  if (spec.style.colour != Colour::Inherit) Paint(edit, QPalette::Base, ColourOf(spec.id));
  if (spec.style.flat) edit->setStyleSheet("QLineEdit { border: 1px solid black; background: white; }");
  // Every change reaches the game, however it was made: typed, pasted or put in by a screen
  // reader.
  QObject::connect(edit, &QLineEdit::textChanged, edit,
                   [&events, id = spec.id](const QString& text) { events.OnTextEdited(id, text.toStdString()); });
  return edit;
}

QWidget* MakeMemo(const ControlSpec& spec, ControlEvents& events, QWidget* parent) {
  auto* memo = new MemoWidget(spec, events, parent);
  memo->setFont(FontOf(spec.style.font));
  Paint(memo, QPalette::Base, ColourOf(spec.id));
  return memo;
}

// A radio group: a group box with its items one under another, none chosen at start.
QWidget* MakeRadioGroup(const ControlSpec& spec, QWidget* parent) {
  auto* box = new GroupBoxWidget(spec, parent);
  auto* group = new QButtonGroup(box);
  const QStringList items = ToQString(spec.style.items).split('\n');
  const int top = 16;
  const int step = (spec.rect.height - top - 4) / static_cast<int>(items.size());
  for (int i = 0; i < items.size(); ++i) {
    auto* radio = new RadioWidget(items[i], box);
    radio->setFont(FontOf(spec.style.font));
    radio->setGeometry(8, top + i * step, spec.rect.width - 16, step);
    group->addButton(radio);
  }
  return box;
}

}  // namespace

QWidget* MakeWidget(const ControlSpec& spec, ControlEvents& events, Hints& hints, QWidget* parent) {
  switch (spec.kind) {
    case Kind::Panel: return new PanelWidget(spec, events, parent);
    case Kind::GroupBox: return new GroupBoxWidget(spec, parent);
    case Kind::Button: return new ButtonWidget(spec, events, parent);
    case Kind::Label: return new LabelWidget(spec, parent);
    case Kind::Edit: return MakeEdit(spec, events, parent);
    case Kind::Memo: return MakeMemo(spec, events, parent);
    case Kind::RadioGroup: return MakeRadioGroup(spec, parent);
    case Kind::Picture: return new PictureWidget(spec, events, hints, parent);
    case Kind::Window:
    case Kind::SoundChannel:
    case Kind::MenuBar:
    case Kind::MenuItem: break;
  }
  return nullptr;
}

}  // namespace kvartulin
