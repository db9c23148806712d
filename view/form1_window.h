#pragma once

#include <QMainWindow>
#include <array>
#include <bitset>
#include <functional>

#include "core/announcement.h"
#include "core/form1.h"
#include "view/control_events.h"

class QAction;

namespace kvartulin {

class Announcer;
class HintClock;
class Hints;

// The one window of the game, built from the layout. It owns the game's state (TForm1),
// hands every control's events to it by control name and then mirrors the state into the
// widgets.
class Form1Window : public QMainWindow, public ControlEvents {
 public:
  // The hints keep real time unless given a clock of their own.
  explicit Form1Window(SoundChannels& sound, HintClock* hintClock = nullptr);

  TForm1& form() { return form_; }
  // The widget of a control, or nullptr for controls that have none (sound channels).
  QWidget* widget(Id id) const { return widgets_[Index(id)]; }
  QAction* action(Id menuItem) const { return actions_[Index(menuItem)]; }

  void OnEvent(Id control, Event event) override;
  void OnTextEdited(Id control, std::string_view text) override;

  // Brings every widget's visibility and text in line with the game's state, moves the
  // keyboard focus after the player (see FocusTarget), and tells a screen reader what came
  // into sight and what went.
  void Mirror();

  // `work` is done once the window's first frame is on the screen: what the player need not
  // have at once does not hold the window up.
  void OnFirstFrame(std::function<void()> work) { afterFirstFrame_ = std::move(work); }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenu();
  void BuildControls(QWidget* client);
  void BuildKeys();
  // Where the focus goes now that `seen` are the controls on screen: the first control of a
  // screen that has just come (the title's "Играть", the game's first place, the password
  // prompt's box, the About panel's "OK"); else, when the focused control went, the next one
  // of the same scene, the dialogue box, or the next one on screen. Null: it stays.
  QWidget* FocusTarget(const std::bitset<kControlCount>& seen) const;
  // What the first frame does not show, made once it is on the screen.
  void AfterFirstFrame();

  SoundChannels& sound_;
  TForm1 form_;
  Hints* hints_;
  Announcer* announcer_ = nullptr;
  std::array<QWidget*, kControlCount> widgets_{};
  std::array<QAction*, kControlCount> actions_{};
  bool firstFrameSeen_ = false;
  std::function<void()> afterFirstFrame_;
  // The controls on screen when the window last mirrored the game.
  std::bitset<kControlCount> seen_;
  // The actions a screen reader has told of.
  ToldActions told_;
};

}  // namespace kvartulin
