#include "view/form1_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/accessible_names.h"
#include "core/announcement.h"
#include "core/covering.h"
#include "core/events.h"
#include "core/roles.h"
#include "view/accessibility.h"
#include "view/colours.h"
#include "view/focus_marks.h"
#include "view/fonts.h"
#include "view/hints.h"
#include "view/text.h"
#include "view/picture_widget.h"
#include "view/widgets.h"
#include "view/window_place.h"

namespace kvartulin {

namespace {

// The control a widget of the window belongs to: a radio button to its group, for one.
std::optional<Id> ControlOf(const QWidget* w) {
  for (; w; w = w->parentWidget())
    if (const std::size_t i = IndexOf(w->objectName().toStdString()); i < kControlCount) return kLayout[i].id;
  return std::nullopt;
}

// The screen a control is part of: its place, the title screen, the About panel, or the
// game's frame for the boxes around the places.
Id SceneOf(Id id) {
  while (Spec(id).container != Id::Form1 && id != Id::Form1) id = Spec(id).container;
  return Spec(id).kind == Kind::Panel ? id : Id::Form1;
}

// Every control the player can see now.
std::bitset<kControlCount> Seen(const TForm1& form) {
  std::bitset<kControlCount> seen;
  for (const ControlSpec& c : kLayout) seen[Index(c.id)] = OnScreen(form, c.id);
  return seen;
}

bool Came(Id id, const std::bitset<kControlCount>& before, const std::bitset<kControlCount>& now) {
  return now[Index(id)] && !before[Index(id)];
}

}  // namespace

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
  new FocusMarks(this);

  BuildMenu();
  BuildControls(client);
  BuildKeys();
  GivePictures(widgets_, this);
  seen_ = Seen(form_);
  Mirror();
  adjustSize();
  setFixedSize(size());
  // Placed by its own size: the window manager's frame is not known before it takes the
  // window, and it is the frame's corner that lands on the place.
  if (const QScreen* shown = screen()) move(WindowPlace(size(), shown->availableGeometry()));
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
      const bool hasSubmenu =
          std::any_of(kLayout.begin(), kLayout.end(), [&](const ControlSpec& k) { return k.container == c.id; });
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
    // A picture that does something on a click is reached by Tab as well; one clicked with
    // the mouse keeps the focus where it was.
    if (IsGraphic(c.kind)) w->setFocusPolicy(Handles(c.id, Event::Click) ? Qt::TabFocus : Qt::NoFocus);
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

  // A screen's pictures come after its edit boxes and buttons, in layout order. The chain is
  // walked once for each picture: the control of each widget is looked up only once.
  std::unordered_map<const QWidget*, std::optional<Id>> controls;
  const auto controlOf = [&controls](const QWidget* w) {
    const auto [known, added] = controls.try_emplace(w);
    if (added) known->second = ControlOf(w);
    return known->second;
  };
  for (const ControlSpec& c : kLayout) {
    QWidget* picture = widgets_[Index(c.id)];
    if (!picture || c.kind != Kind::Picture || picture->focusPolicy() == Qt::NoFocus) continue;
    QWidget* last = nullptr;
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
      const std::optional<Id> id = controlOf(w);
      if (w != picture && id && SceneOf(*id) == SceneOf(c.id) &&
          !(Spec(*id).kind == Kind::Picture && w->focusPolicy() != Qt::NoFocus && Index(*id) > Index(c.id)))
        last = w;
    }
    if (last) setTabOrder(last, picture);
  }
}

void Form1Window::BuildKeys() {
  // F10 takes the menu bar over to the keys, as Alt does and as F10 does in the desktop's own
  // programs: its first menu lit, Left and Right along the bar (to "О программе" too, which has
  // no menu of its own), Down or Return to open, Escape to leave. The focus goes with the lit
  // item, and a screen reader says it.
  auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
  connect(menuKey, &QShortcut::activated, this, [this] {
    // Alt pressed and let go where the focus is, as the bar waits to see it.
    QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : this;
    for (const auto& [type, modifiers] :
         {std::pair{QEvent::ShortcutOverride, Qt::AltModifier}, std::pair{QEvent::KeyPress, Qt::AltModifier},
          std::pair{QEvent::KeyRelease, Qt::NoModifier}}) {
      QKeyEvent alt(type, Qt::Key_Alt, modifiers);
      QCoreApplication::sendEvent(focused, &alt);
    }
  });
  // F3 looks around: the place in front told again as on arrival, or the screen in front.
  auto* lookKey = new QShortcut(QKeySequence(Qt::Key_F3), this);
  connect(lookKey, &QShortcut::activated, this, [this] { announcer_->Say(ToQString(Surroundings(form_))); });
  // F2 reads the inventory aloud, slot by slot.
  auto* inventoryKey = new QShortcut(QKeySequence(Qt::Key_F2), this);
  connect(inventoryKey, &QShortcut::activated, this, [this] {
    if (OnScreen(form_, InventoryBox)) announcer_->Say(ToQString(Inventory(form_)));
  });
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
  if (afterFirstFrame_) afterFirstFrame_();
  // A picture shown but hidden whole under an opaque screen, the title under the lock, is not
  // painted, and so not decoded at its first sight; decoded now, it is there at once when the
  // screen goes.
  for (const ControlSpec& c : kLayout)
    if (QWidget* w = widgets_[Index(c.id)];
        w && c.kind == Kind::Picture && w->isVisible() && w->visibleRegion().isEmpty())
      static_cast<PictureWidget*>(w)->DecodeAhead();
}

void Form1Window::OnEvent(Id control, Event event) {
  // What the player cannot see cannot be pressed, whether by the mouse or by a screen reader.
  if (!OnScreen(form_, control)) return;
  const Sight before = event == Event::Click ? Look(form_) : Sight{};
  Dispatch(form_, control, event);
  Mirror();
  // A wrong code shows where it is: the focus goes to its box with its text selected, so that
  // what the player types next replaces it.
  if (const std::optional<Id> wrong = form_.WrongCodeBox(); control == CheckTheCodes && wrong) {
    auto* box = static_cast<QLineEdit*>(widget(*wrong));
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
  }
  if (event == Event::Click) announcer_->Say(ToQString(Announcement(before, form_, control, told_)));
}

void Form1Window::OnTextEdited(Id control, std::string_view text) { form_.SetText(control, text); }

QWidget* Form1Window::FocusTarget(const std::bitset<kControlCount>& seen) const {
  if (Came(PlayWord, seen_, seen)) return widget(PlayWord);
  if (Came(GoToTheClassroom, seen_, seen)) return widget(GoToTheClassroom);
  if (Came(AboutOk, seen_, seen)) return widget(AboutOk);
  // The prompt opened where the player stands, not found open on coming back.
  if (Came(PasswordBox, seen_, seen) && seen_[Index(TheClassroom)]) return widget(PasswordBox);

  QWidget* focused = focusWidget();
  const std::optional<Id> had = focused ? ControlOf(focused) : std::nullopt;
  if (!had || seen[Index(*had)]) return nullptr;
  const auto takesTab = [&](QWidget* w) {
    const std::optional<Id> id = ControlOf(w);
    return id && seen[Index(*id)] && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(this);
  };
  for (QWidget* w = focused->nextInFocusChain(); w != focused; w = w->nextInFocusChain())
    if (takesTab(w) && SceneOf(*ControlOf(w)) == SceneOf(*had)) return w;
  if (seen[Index(DialogueBox)]) return widget(DialogueBox);
  for (QWidget* w = focused->nextInFocusChain(); w != focused; w = w->nextInFocusChain())
    if (takesTab(w)) return w;
  return nullptr;
}

void Form1Window::Mirror() {
  const std::bitset<kControlCount> seen = Seen(form_);

  // What comes is shown before the focus moves, and what goes is hidden after: the focus
  // never passes through a control on its way out.
  for (const bool showing : {true, false}) {
    if (QWidget* to = showing ? nullptr : FocusTarget(seen); to && to != focusWidget())
      to->setFocus(Qt::OtherFocusReason);
    for (const ControlSpec& c : kLayout) {
      QWidget* w = widgets_[Index(c.id)];
      if (!w || c.id == Id::Form1) continue;
      const bool visible = form_.Visible(c.id);
      if (w->isHidden() == visible && visible == showing) w->setVisible(visible);
      // What lies wholly under an opaque screen, the title screen under the lock or the game
      // under the title screen, is out of reach: no focus, no key press.
      if (const bool reachable = !Covered(form_, c.id);
          w->testAttribute(Qt::WA_ForceDisabled) == reachable && reachable == showing)
        w->setEnabled(reachable);
    }
  }

  // The texts after the focus: a reader that hears of a text changing in a control that has
  // the focus before it is told of the focus takes the control for one already read out.
  for (const ControlSpec& c : kLayout) {
    QWidget* w = widgets_[Index(c.id)];
    if (!w || c.id == Id::Form1) continue;
    const QString text = ToQString(form_.Text(c.id));
    if (auto* edit = qobject_cast<QLineEdit*>(w); edit && edit->text() != text) edit->setText(text);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w); memo && c.style.readOnly && memo->toPlainText() != text)
      memo->setPlainText(text);
  }

  for (const ControlSpec& c : kLayout) {
    QWidget* w = widgets_[Index(c.id)];
    const std::size_t i = Index(c.id);
    if (!w || c.id == Id::Form1 || seen[i] == seen_[i]) continue;
    const std::size_t box = Index(c.container);
    TellSight(w, seen[i], seen[box] && seen_[box]);
  }
  seen_ = seen;
}

}  // namespace kvartulin
