// Every screen as the player sees it: rendered through the game's own window, off screen and
// with the game's own fonts, and compared pixel for pixel with its approved picture in
// tests/view/screens/. A screen unlike its picture leaves its new rendering and a picture of
// the differences in screens/ beside the test's output, for a person to judge.
//
// A screen that is another one changed (`title_lit_play`, the title with "play" lit) is kept
// as that change alone: the pixels where it differs, the rest transparent. The title's grain
// and the places' pictures would otherwise be stored again for each of their states.
//
// With KVARTULIN_APPROVE naming a folder, the test writes its renderings there instead of
// comparing: tools/approve_screens.sh makes the approved pictures and the package's
// screenshots that way, as a change to review like any other.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "support/application.h"
#include "support/picture_shots.h"
#include "support/recording_sound.h"
#include "support/screens.h"

namespace kvartulin {
namespace {

const QDir kApproved(KVARTULIN_APPROVED_SCREENS);

// The screen as it stands once everything on it is drawn: a place's background is decoded
// only after the paint that first shows the place, and what waited for it is drawn then.
QImage Render(const Screen& screen) {
  RecordingSound silent;
  Form1Window window(silent);
  screen.reach(window.form());
  window.Mirror();
  window.show();
  window.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  QImage shot = Shot(&window);
  for (int round = 0; round < 10; ++round) {
    QApplication::processEvents();
    QImage again = Shot(&window);
    if (again == shot) break;
    shot = again;
  }
  return shot;
}

// The approved picture faded, with every pixel that differs in red.
QImage Difference(const QImage& actual, const QImage& approved) {
  const QSize size = actual.size().expandedTo(approved.size());
  QImage difference(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) {
      const QPoint p(x, y);
      const bool inBoth = actual.rect().contains(p) && approved.rect().contains(p);
      if (inBoth && actual.pixel(p) == approved.pixel(p)) {
        const int grey = 192 + qGray(approved.pixel(p)) / 4;
        difference.setPixel(p, qRgb(grey, grey, grey));
      } else {
        difference.setPixel(p, qRgb(255, 0, 0));
      }
    }
  return difference;
}

// The screen this one is a change of, named by the first word of its name.
std::optional<QString> ChangeOf(const QString& name) {
  if (!name.contains('_')) return std::nullopt;
  return name.section('_', 0, 0);
}

// The approved picture of a screen, laid over that of the screen it changes where it is one.
QImage Approved(const QString& name) {
  QImage approved = QImage(kApproved.filePath(name + ".png"));
  const std::optional<QString> base = ChangeOf(name);
  if (!base || approved.isNull()) return approved.convertToFormat(QImage::Format_RGB32);
  QImage whole = Approved(*base);
  if (whole.size() != approved.size()) return approved.convertToFormat(QImage::Format_RGB32);
  approved = approved.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < whole.height(); ++y)
    for (int x = 0; x < whole.width(); ++x)
      if (qAlpha(approved.pixel(x, y)) == 255) whole.setPixel(x, y, approved.pixel(x, y));
  return whole;
}

// What is kept of a rendering: only where it differs from the one of the screen it changes.
QImage Kept(const QImage& rendering, const QImage* base) {
  if (!base || base->size() != rendering.size()) return rendering;
  QImage kept(rendering.size(), QImage::Format_ARGB32);
  for (int y = 0; y < rendering.height(); ++y)
    for (int x = 0; x < rendering.width(); ++x)
      kept.setPixel(x, y, rendering.pixel(x, y) == base->pixel(x, y) ? qRgba(0, 0, 0, 0) : rendering.pixel(x, y));
  return kept;
}

class Screens : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    StartApplication("screens_test");
    // A caret that blinks would be caught at either phase; a steady one is always drawn.
    QApplication::setCursorFlashTime(0);
  }
};

TEST_F(Screens, EachLooksAsApproved) {
  const char* setting = std::getenv("KVARTULIN_APPROVE");
  const char* approve = setting && *setting ? setting : nullptr;
  const QDir failed(QDir::current().filePath("screens"));
  std::map<QString, QImage> rendered;
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    const QString file = QString(screen.name) + ".png";
    const QImage actual = rendered[screen.name] = Render(screen);
    if (approve) {
      const std::optional<QString> base = ChangeOf(screen.name);
      const QImage kept = Kept(actual, base ? &rendered.at(*base) : nullptr);
      EXPECT_TRUE(kept.save(QDir(approve).filePath(file), nullptr, 0));
      continue;
    }
    const QImage approved = Approved(screen.name);
    const std::string differences = approved.isNull() ? "no approved picture" : Differences(actual, approved);
    if (differences.empty()) continue;
    failed.mkpath(".");
    const QString now = failed.filePath(file);
    const QString difference = failed.filePath(QString(screen.name) + ".difference.png");
    actual.save(now);
    Difference(actual, approved).save(difference);
    ADD_FAILURE() << differences << "; rendered now: " << now.toStdString()
                  << ", differences in red: " << difference.toStdString();
  }
}

// The package shows the screens as they are approved, not pictures of their own.
TEST_F(Screens, ThePackagesScreenshotsAreApprovedRenderings) {
  for (const char* name : {"title", "classroom"}) {
    SCOPED_TRACE(name);
    const QString file = QString(name) + ".png";
    const QImage shipped =
        QImage(QDir(KVARTULIN_PACKAGE_SCREENSHOTS).filePath(file)).convertToFormat(QImage::Format_RGB32);
    const QImage approved = Approved(name);
    ASSERT_FALSE(approved.isNull());
    EXPECT_EQ(Differences(shipped, approved), "");
  }
}

}  // namespace
}  // namespace kvartulin
