#include "view/accessibility.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <optional>
#include <vector>

#include "core/accessible_names.h"
#include "core/covering.h"
#include "core/events.h"
#include "view/form1_window.h"
#include "view/text.h"

namespace kvartulin {
namespace {

Form1Window* WindowOf(const QWidget* w) { return dynamic_cast<Form1Window*>(w->window()); }

// The control a widget stands for: the window's client area is the window itself.
std::optional<Id> IdOf(const QWidget* w) {
  if (const Form1Window* window = WindowOf(w); window && window->centralWidget() == w) return Id::Form1;
  const std::size_t i = IndexOf(w->objectName().toStdString());
  if (i == kControlCount) return std::nullopt;
  return kLayout[i].id;
}

QAccessible::Role RoleOf(Id id) {
  switch (Spec(id).kind) {
    case Kind::Window: return QAccessible::Client;
    case Kind::Panel: return QAccessible::Pane;
    case Kind::GroupBox:
    case Kind::RadioGroup: return QAccessible::Grouping;
    case Kind::Label: return QAccessible::StaticText;
    case Kind::Picture:
      return Handles(id, Event::Click) ? QAccessible::Button : QAccessible::Graphic;
    default: return QAccessible::Client;
  }
}

// A picture, a label, a panel, a group box or the client area. Its children are those of
// its widgets that no opaque screen hides whole, in stacking order, the topmost last.
class ControlInterface : public QAccessibleWidget {
 public:
  ControlInterface(QWidget* w, Id id) : QAccessibleWidget(w, RoleOf(id)), id_(id) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return ToQString(AccessibleName(id_));
    // A picture's hint is its tooltip.
    if (t == QAccessible::Description && Spec(id_).kind == Kind::Picture) return ToQString(Spec(id_).text);
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (Form1Window* window = WindowOf(widget()); window && Covered(window->form(), id_)) s.invisible = true;
    return s;
  }

  int childCount() const override { return static_cast<int>(Children().size()); }

  QAccessibleInterface* child(int index) const override {
    const std::vector<QObject*> children = Children();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return QAccessible::queryAccessibleInterface(children[index]);
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    const std::vector<QObject*> children = Children();
    for (std::size_t i = 0; i < children.size(); ++i)
      if (children[i] == child->object()) return static_cast<int>(i);
    return -1;
  }

  QAccessibleInterface* childAt(int x, int y) const override {
    const std::vector<QObject*> children = Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(*it);
      if (iface && !iface->state().invisible && iface->rect().contains(x, y)) return iface;
    }
    return nullptr;
  }

  QStringList actionNames() const override {
    if (role() == QAccessible::Button) return {pressAction()};
    return QAccessibleWidget::actionNames();
  }

  // Pressing a picture is clicking it: the same handler, the same sounds, the same mirroring.
  void doAction(const QString& action) override {
    if (role() != QAccessible::Button || action != pressAction()) return QAccessibleWidget::doAction(action);
    if (Form1Window* window = WindowOf(widget())) window->OnEvent(id_, Event::Click);
  }

  QStringList keyBindingsForAction(const QString& action) const override {
    if (role() == QAccessible::Button) return {};
    return QAccessibleWidget::keyBindingsForAction(action);
  }

 private:
  std::vector<QObject*> Children() const {
    std::vector<QObject*> children;
    Form1Window* window = WindowOf(widget());
    for (QObject* o : widget()->children()) {
      if (dynamic_cast<Announcer*>(o)) {
        children.push_back(o);
        continue;
      }
      auto* w = qobject_cast<QWidget*>(o);
      if (!w || w->isWindow()) continue;
      if (const std::optional<Id> id = IdOf(w); id && window && Covered(window->form(), *id)) continue;
      children.push_back(w);
    }
    return children;
  }

  Id id_;
};

// The announcer reads as a notification: shown anew, it is spoken at once.
class AnnouncerInterface : public QAccessibleObject {
 public:
  explicit AnnouncerInterface(Announcer* announcer) : QAccessibleObject(announcer) {}

  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(object()->parent()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? static_cast<const Announcer*>(object())->text() : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QAccessible::Role role() const override { return QAccessible::Notification; }
  // Until it first speaks it has nothing to show.
  QAccessible::State state() const override {
    QAccessible::State s;
    s.invisible = static_cast<const Announcer*>(object())->text().isEmpty();
    return s;
  }
};

// A hint on screen: read as a tooltip, by its text.
class ToolTipInterface : public QAccessibleWidget {
 public:
  explicit ToolTipInterface(QLabel* tip) : QAccessibleWidget(tip, QAccessible::ToolTip) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<QLabel*>(widget())->text();
    return QAccessibleWidget::text(t);
  }
};

// Qt announces no tooltip when it shows one; this does, for readers that speak tooltips.
class ToolTipWatcher : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->windowType() == Qt::ToolTip && QAccessible::isActive()) {
      QAccessibleEvent shown(watched, QAccessible::ObjectShow);
      QAccessible::updateAccessibility(&shown);
    }
    return false;
  }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (auto* announcer = dynamic_cast<Announcer*>(object)) return new AnnouncerInterface(announcer);
  if (auto* tip = qobject_cast<QLabel*>(object); tip && tip->windowType() == Qt::ToolTip)
    return new ToolTipInterface(tip);
  auto* w = qobject_cast<QWidget*>(object);
  if (!w || w->isWindow() || !WindowOf(w)) return nullptr;
  const std::optional<Id> id = IdOf(w);
  if (!id) return nullptr;
  switch (Spec(*id).kind) {
    case Kind::Window:
    case Kind::Panel:
    case Kind::GroupBox:
    case Kind::RadioGroup:
    case Kind::Label:
    case Kind::Picture: return new ControlInterface(w, *id);
    default: return nullptr;
  }
}

}  // namespace

void InstallAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(&Factory);
    qApp->installEventFilter(new ToolTipWatcher(qApp));
    return true;
  }();
  (void)installed;
}

Announcer::Announcer(QObject* parent) : QObject(parent) {}

void Announcer::Say(const QString& text) {
  if (text.isEmpty()) return;
  text_ = text;
  // The name first, so that a reader asking for it on the showing finds the new text.
  QAccessibleEvent named(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

}  // namespace kvartulin
