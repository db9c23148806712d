// The window on a screen of twice the density, as under a desktop at 200 %: every picture is
// drawn from its rendering at twice the size, pixel for pixel, with that rendering's own key
// colour left out, and only the renderings such a screen asks for are ever decoded.

#include <gtest/gtest.h>

#include <QTest>

#include "support/application.h"
#include "support/picture_shots.h"
#include "support/recording_sound.h"
#include "core/roles.h"

namespace kvartulin {
namespace {

using enum Id;

class SharpWindow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    qputenv("QT_SCALE_FACTOR", "2");
    StartApplication("sharp_drawing_test");
  }

  SharpWindow() {
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  RecordingSound sound;
  Form1Window window{sound};
};

TEST_F(SharpWindow, PicturesAreDrawnFromTheirRenderingAtTwiceTheSize) {
  ASSERT_EQ(window.devicePixelRatio(), 2);
  struct Scene {
    const char* what;
    Id container;
    std::vector<Id> shown;
  };
  // clang-format off
  const Scene scenes[] = {
      {"the classroom, the teacher and the paper", TheClassroom, {ClassroomBackdrop, TeacherFacingTheRoom, PaperOnTheDesk}},
      {"the staircase and the cleaner", TheStaircase, {StaircaseBackdrop, Cleaner}},
      {"the hall: the guard, and the lighter cut by its control", TheSchoolExit, {SchoolExitBackdrop, GuardAtTheDoor, LighterOnTheFloor}},
      {"slot 4: the key shows through the diskette's ground", InventoryBox, {KeyHeld, DisketteHeld}},
      {"the title, cut at the right and above the panel", TitleScreen, {TitlePicture}},
  };
  // clang-format on
  for (const Scene& scene : scenes) {
    SCOPED_TRACE(scene.what);
    const QImage bare = Bare(window, scene.container);
    for (Id id : scene.shown) {
      window.widget(id)->show();
      ASSERT_TRUE(PictureOf(window, id)->Decode(2).isEmpty());
      EXPECT_EQ(PictureOf(window, id)->image(2).size(), PictureOf(window, id)->size() * 2);
    }
    EXPECT_EQ(Differences(Shot(window.widget(scene.container)), Composed(window, bare, scene.shown, 2)), "");
  }
}

TEST_F(SharpWindow, AFirstVisitDecodesAndMasksOnlyTheSharpRenderings) {
  window.form().Button33Click();
  window.form().Image31Click();
  window.form().Button1Click();
  window.Mirror();
  Shot(window.widget(TheClassroom));
  QCoreApplication::processEvents();
  Shot(window.widget(TheClassroom));

  const Picture& classroom = *PictureOf(window, ClassroomBackdrop);
  EXPECT_EQ(classroom.decodes(), 1);
  EXPECT_TRUE(classroom.image(1).isNull()) << "the plain background was decoded too";
  EXPECT_FALSE(classroom.image(2).isNull());
  const Picture& teacher = *PictureOf(window, TeacherFacingTheRoom);
  EXPECT_EQ(teacher.decodes(), 1) << "the plain one read too";
  EXPECT_TRUE(teacher.image(1).isNull());
  EXPECT_EQ(teacher.masks(), 1);
  EXPECT_EQ(teacher.keyColour(2), qRgb(255, 0, 255));
}

}  // namespace
}  // namespace kvartulin
