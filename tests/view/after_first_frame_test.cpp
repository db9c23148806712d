// What the game leaves until its first frame is out is done once it is: the sound channels
// are open, or opening, before the first sound is asked for, and the title the lock covers is
// decoded before the lock goes.

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <QTest>
#include <filesystem>

#include "media/sound_opening.h"
#include "support/application.h"
#include "support/picture_shots.h"
#include "core/roles.h"

namespace kvartulin {
namespace {

const std::string kModules = KVARTULIN_BUILD_DIR;

// The channels' module is in the process: loaded by the opening, whose first step it is.
bool ChannelsOpening() {
  void* module = dlopen((kModules + "/kvartulin_sound.so").c_str(), RTLD_LAZY | RTLD_NOLOAD);
  if (module) dlclose(module);
  return module != nullptr;
}

// The game's sound, as the program opens it, telling how many sounds were asked for before
// the channels began to open.
class WatchedSound : public SoundChannels {
 public:
  WatchedSound() { opening_.Check(); }
  void Play(Id channel) override {
    ++played;
    if (!ChannelsOpening()) ++playedUnopened;
    opening_.Play(channel);
  }
  void Stop(Id channel) override { opening_.Stop(channel); }
  void PrepareAhead() override { opening_.PrepareAhead(); }

  int played = 0;
  int playedUnopened = 0;

 private:
  SoundOpening opening_{kModules};
};

TEST(AfterTheFirstFrame, TheSoundIsOpeningAndTheCoveredTitleDecoded) {
  std::filesystem::current_path(KVARTULIN_BUILD_DIR);  // where the sounds lie
  StartApplication("after_first_frame_test");
  WatchedSound sound;
  ASSERT_FALSE(ChannelsOpening()) << "the channels opened before the window: nothing is left to do after it";
  Form1Window window(sound);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  // Nothing is asked of the game; only the window's own work after its first frame is left.
  EXPECT_EQ(sound.played, 0);
  EXPECT_TRUE(QTest::qWaitFor(ChannelsOpening, 20'000)) << "the channels were not opened ahead";
  Picture* title = PictureOf(window, TitlePicture);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !title->NeedsDecode(window.devicePixelRatioF()); }, 20'000))
      << "the title under the lock was not decoded";

  // The mouse over the lock asks for its sound.
  QTest::mouseMove(window.windowHandle(), window.widget(LockScreen)->mapTo(&window, QPoint(20, 20)));
  EXPECT_EQ(sound.played, 1);
  EXPECT_EQ(sound.playedUnopened, 0);
}

}  // namespace
}  // namespace kvartulin
