#include "view/form1_window.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "core/accessible_names.h"
#include "core/announcement.h"
#include "core/covering.h"
#include "core/events.h"
#include "view/accessibility.h"
#include "view/colours.h"
#include "view/fonts.h"
#include "view/hints.h"
#include "view/text.h"
#include "view/picture_widget.h"
#include "view/widgets.h"

namespace kvartulin {

Form1Window::Form1Window(SoundChannels& sound, HintClock* hintClock)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      sound_(sound),
      form_(sound, [this] { close(); }),
      hints_(new Hints(this, hintClock)) {
  const ControlSpec& window = Spec(Id::Form1);
  setObjectName(ToQString(window.name));
  setWindowTitle(ToQString(window.text));
  setAccessibleName(ToQString(AccessibleName(Id::Form1)));
  InstallAccessibility();
  setFont(FontOf(window.style.font));
  setPalette(ClassicPalette(palette()));

  auto* client = new QWidget(this);
  client->setObjectName("client");
  client->setFixedSize(window.rect.width, window.rect.height);
  client->setAutoFillBackground(true);
  QPalette palette = client->palette();
  palette.setColor(QPalette::Window, ColourOf(Id::Form1));
  client->setPalette(palette);
  setCentralWidget(client);
  announcer_ = new Announcer(client);

  BuildMenu();
  BuildControls(client);
  GivePictures(widgets_, this);
  Mirror();
  move(338, 52);
  adjustSize();
  setFixedSize(size());
}

void Form1Window::BuildMenu() {
  for (const ControlSpec& c : kLayout) {
    if (c.kind == Kind::MenuBar) {
      menuBar()->setObjectName(ToQString(c.name));
      continue;
    }
    if (c.kind != Kind::MenuItem) continue;
    QAction* action = nullptr;
    if (c.container == Id::MainMenu1) {
      // An item on the bar with items under it opens a submenu; one without acts at once.
      const bool hasSubmenu = std::any_of(kLayout.begin(), kLayout.end(), [&](const ControlSpec& k) { return k.container == c.id; });
      if (hasSubmenu) {
        QMenu* menu = menuBar()->addMenu(ToQString(c.text));
        menu->setObjectName(ToQString(c.name));
        // A window of its own, which takes neither palette nor font from the bar.
        menu->setPalette(palette());
        menu->setFont(font());
        action = menu->menuAction();
      } else {
        action = menuBar()->addAction(ToQString(c.text));
      }
    } else {
      QMenu* menu = actions_[Index(c.container)]->menu();
      action = menu->addAction(ToQString(c.text));
    }
    action->setObjectName(ToQString(c.name));
    actions_[Index(c.id)] = action;
    if (Handles(c.id, Event::Click))
      connect(action, &QAction::triggered, this, [this, id = c.id] { OnEvent(id, Event::Click); });
  }
}

void Form1Window::BuildControls(QWidget* client) {
  widgets_[Index(Id::Form1)] = client;
  for (const ControlSpec& c : kLayout) {
    if (c.id == Id::Form1) continue;
    QWidget* parent = widgets_[Index(c.container)];
    if (!parent) continue;
    QWidget* w = MakeWidget(c, *this, *hints_, parent);
    if (!w) continue;
    w->setObjectName(ToQString(c.name));
    w->setGeometry(c.rect.left, c.rect.top, c.rect.width, c.rect.height);
    if (c.kind == Kind::Picture) w->setAccessibleName(ToQString(c.text));
    if (c.kind == Kind::Edit || c.kind == Kind::Memo) w->setAccessibleName(ToQString(AccessibleName(c.id)));
    if (c.style.cursor == Cursor::Hand) w->setCursor(Qt::PointingHandCursor);
    if (c.style.cursor == Cursor::Cross) w->setCursor(Qt::CrossCursor);
    if (IsGraphic(c.kind)) w->setFocusPolicy(Qt::NoFocus);
    widgets_[Index(c.id)] = w;
  }

  // Stacking: in each container the graphic controls lie beneath the windowed ones, and
  // within each group a later control lies over an earlier one.
  for (bool graphic : {true, false})
    for (const ControlSpec& c : kLayout)
      if (QWidget* w = widgets_[Index(c.id)]; w && c.id != Id::Form1 && IsGraphic(c.kind) == graphic) w->raise();

  // Keyboard focus order within each container, by the layout's tab column.
  for (const ControlSpec& box : kLayout) {
    std::vector<const ControlSpec*> order;
    for (const ControlSpec& c : kLayout)
      if (c.container == box.id && c.style.tab >= 0) order.push_back(&c);
    std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->style.tab < b->style.tab; });
    for (std::size_t i = 1; i < order.size(); ++i)
      setTabOrder(widgets_[Index(order[i - 1]->id)], widgets_[Index(order[i]->id)]);
  }
}

void Form1Window::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!firstFrameSeen_ && windowHandle()) windowHandle()->installEventFilter(this);
}

bool Form1Window::eventFilter(QObject* watched, QEvent* event) {
  // The window paints and sends its first frame while it handles its first exposure; what
  // is queued now runs after that.
  if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed() && !firstFrameSeen_) {
    firstFrameSeen_ = true;
    windowHandle()->removeEventFilter(this);
    QTimer::singleShot(0, this, &Form1Window::AfterFirstFrame);
  }
  return QMainWindow::eventFilter(watched, event);
}

void Form1Window::AfterFirstFrame() {
  // Until the display has drawn the frame, the work below would only hold it up.
  QGuiApplication::sync();
  sound_.PrepareAhead();
  // A picture shown but hidden whole under an opaque screen, the title under the lock, is not
  // painted, and so not decoded at its first sight; decoded now, it is there at once when the
  // screen goes.
  for (const ControlSpec& c : kLayout)
    if (QWidget* w = widgets_[Index(c.id)]; w && c.kind == Kind::Picture && w->isVisible() && w->visibleRegion().isEmpty())
      static_cast<PictureWidget*>(w)->DecodeAhead();
}

void Form1Window::OnEvent(Id control, Event event) {
  // What the player cannot see cannot be pressed, whether by the mouse or by a screen reader.
  if (!OnScreen(form_, control)) return;
  const Sight before = event == Event::Click ? Look(form_) : Sight{};
  Dispatch(form_, control, event);
  Mirror();
  if (event == Event::Click) announcer_->Say(ToQString(Announcement(before, form_, control)));
}

void Form1Window::OnTextEdited(Id control, std::string_view text) { form_.SetText(control, text); }

void Form1Window::Mirror() {
  for (const ControlSpec& c : kLayout) {
    QWidget* w = widgets_[Index(c.id)];
    if (!w || c.id == Id::Form1) continue;
    const bool visible = form_.Visible(c.id);
    if (w->isHidden() == visible) w->setVisible(visible);
    // What lies wholly under an opaque screen, the title screen under the lock or the game
    // under the title screen, is out of reach: no focus, no key press.
    if (const bool reachable = !Covered(form_, c.id); w->testAttribute(Qt::WA_ForceDisabled) == reachable)
      w->setEnabled(reachable);
    const QString text = ToQString(form_.Text(c.id));
    if (auto* edit = qobject_cast<QLineEdit*>(w); edit && edit->text() != text) edit->setText(text);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w); memo && c.style.readOnly && memo->toPlainText() != text)
      memo->setPlainText(text);
  }
}

}  // namespace kvartulin
