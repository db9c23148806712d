// Pictures as the player sees them, read back pixel by pixel from rendered widgets: the key
// colour left out exactly and nothing else, JPEGs opaque, every picture at its own size from
// its control's corner and cut by the control, later pictures over earlier ones.

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QTest>
#include <set>

#include "view/fonts.h"
#include "view/form1_window.h"
#include "view/hints.h"
#include "view/picture_widget.h"
#include "view/pictures.h"
#include "media/picture_jpeg.h"
#include "support/picture_shots.h"
#include "support/recording_sound.h"
#include "core/roles.h"

namespace kvartulin {
namespace {

using enum Id;

// Ground colour of the host widget: every pixel left out of a picture, and every pixel beyond the
// control, shows this in a shot.
constexpr QRgb kBehind = qRgb(0, 128, 64);
// Colour of the figure square that Bitmap draws; no case uses it as a key, so it must always be
// drawn.
constexpr QRgb kFigure = qRgb(30, 60, 90);
// Centre of the figure square, which spans 10 to 39 on both axes, so the probe and its right
// neighbour lie inside the figure.
constexpr QPoint kProbe(25, 25);

class QtApp : public ::testing::Test {
 protected:
  // Runs once per suite; argc and argv are static because QApplication keeps referring to them for
  // as long as it lives.
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "picture_drawing_test";
    static char* argv[] = {name, nullptr};
    // Never destroyed: at exit Qt's font cache, first used by a grab, is gone before it.
    static auto* app = new QApplication(argc, argv);
    Q_UNUSED(app);
    // One fixed widget style for every test, so shots do not depend on the desktop's style.
    QApplication::setStyle("Windows");
    LoadFonts();
  }
};

// One picture control of the layout, alone on a plain green ground, showing a fixture.
class OneControl : public QtApp {
 protected:
  struct NoEvents : ControlEvents {
    void OnEvent(Id, Event) override {}
    void OnTextEdited(Id, std::string_view) override {}
  };

  // On the first call control_ is null and the delete does nothing. The control sits at the host's
  // origin, and the host is 10 pixels larger each way so a strip of plain ground shows right of
  // and below the control in every shot.
  void Place(Id id, std::unique_ptr<Picture> picture) {
    delete control_;  // before the picture it shows
    picture_ = std::move(picture);
    const ControlSpec& row = Spec(id);
    control_ = new PictureWidget(row, events_, hints_, &host_);
    control_->setGeometry(0, 0, row.rect.width, row.rect.height);
    control_->SetPicture(picture_.get());
    host_.resize(row.rect.width + 10, row.rect.height + 10);
  }

  // A failed load is reported but does not end the test; the outcome's value is returned whatever
  // it holds.
  static std::unique_ptr<Picture> Load(PictureKind kind, const QByteArray& bytes) {
    Outcome<std::unique_ptr<Picture>> loaded = Picture::Load(kind, bytes);
    EXPECT_TRUE(loaded) << loaded.error;
    return std::move(loaded.value);
  }

  // As the picture tool stores a bitmap: ground all round, a square figure in the middle
  // and, at its centre, one pixel of `probe` colour; then the `more` pixels.
  static std::unique_ptr<Picture> Bitmap(QRgb ground, QRgb probe,
                                         const std::vector<std::pair<QPoint, QRgb>>& more = {}) {
    // 57x57 with ground at both ends of each axis, so the corners, the bottom-left (0,56) and
    // (5,30) are ground unless `more` overwrites them.
    QImage image(57, 57, QImage::Format_RGB32);
    image.fill(ground);
    for (int y = 10; y < 40; ++y)
      for (int x = 10; x < 40; ++x) image.setPixel(x, y, kFigure);
    // Overwrites one figure pixel, so (26,25) beside it stays kFigure.
    image.setPixel(kProbe, probe);
    // Written last, so these pixels may replace ground corners or figure pixels.
    for (auto [at, colour] : more) image.setPixel(at, colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // BMP keeps every colour exactly, which the key tests need one unit at a time.
    EXPECT_TRUE(image.save(&buffer, "BMP"));
    return Load(PictureKind::Bitmap, bytes);
  }

  // Interleaved RGB, row by row: 110x150 gives 16500 pixels and 49500 bytes. JPEG is lossy, so
  // tests compare shots with the decoded image, not with `colour`.
  static std::unique_ptr<Picture> FlatJpeg(QSize size, QRgb colour) {
    RgbImage image{size.width(), size.height(), {}};
    for (int i = 0; i < size.width() * size.height(); ++i)
      image.rgb.insert(image.rgb.end(),
                       {std::uint8_t(qRed(colour)), std::uint8_t(qGreen(colour)), std::uint8_t(qBlue(colour))});
    const Outcome<std::vector<std::uint8_t>> jpeg = EncodeJpeg(image, 90);
    EXPECT_TRUE(jpeg) << jpeg.error;
    return Load(PictureKind::Jpeg,
                QByteArray(reinterpret_cast<const char*>(jpeg.value.data()), qsizetype(jpeg.value.size())));
  }

  OneControl() {
    // Without auto-fill the host would not paint kBehind under the control.
    host_.setAutoFillBackground(true);
    QPalette palette = host_.palette();
    palette.setColor(QPalette::Window, QColor(kBehind));
    host_.setPalette(palette);
  }

  QWidget host_;
  NoEvents events_;
  // Hints takes the host as its parent widget.
  Hints hints_{&host_};
  std::unique_ptr<Picture> picture_;
  PictureWidget* control_ = nullptr;
};

// Each case replaces the previous control and picture through Place.
TEST_F(OneControl, OnlyPixelsOfExactlyTheKeyAreLeftOut) {
  struct Case {
    const char* what;
    Id control;
    QRgb ground;
    QRgb probe;
    bool drawn;
  };
  const Case cases[] = {
      {"the people's key in an item", PaperOnTheDesk, kItemKey, kPeopleKey, true},
      {"the items' key in a person", TeacherFacingTheRoom, kPeopleKey, kItemKey, true},
      {"one unit off an item's key, in blue", PaperOnTheDesk, kItemKey, qRgb(255, 0, 251), true},
      {"one unit off an item's key, in red", PaperOnTheDesk, kItemKey, qRgb(254, 0, 252), true},
      {"one unit off a person's key, in green", TeacherFacingTheRoom, kPeopleKey, qRgb(255, 1, 255), true},
      {"an item's key inside its figure", PaperOnTheDesk, kItemKey, kItemKey, false},
      {"a person's key inside the figure", TeacherFacingTheRoom, kPeopleKey, kPeopleKey, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Place(c.control, Bitmap(c.ground, c.probe));
    const QImage shot = Shot(&host_);
    // A probe that equals the key shows the ground; one unit off in any channel is drawn as its
    // own colour.
    EXPECT_EQ(Name(shot.pixel(kProbe)), Name(c.drawn ? c.probe : kBehind));
    // Only the keyed pixel is left out; its neighbour in the figure is drawn.
    EXPECT_EQ(Name(shot.pixel(kProbe + QPoint(1, 0))), Name(kFigure));
    // The ground equals the key in every case, so all these points show kBehind.
    for (QPoint ground : {QPoint(0, 0), QPoint(56, 0), QPoint(0, 56), QPoint(56, 56), QPoint(5, 30)})
      EXPECT_EQ(Name(shot.pixel(ground)), Name(kBehind)) << ground.x() << "," << ground.y();
  }
}

TEST_F(OneControl, TheBottomLeftPixelAloneNamesTheKey) {
  // Each corner of its own colour, none of them a key of the game's: only the bottom-left
  // one's colour is left out, wherever it is.
  const QRgb ground = qRgb(10, 20, 30);
  const std::vector<std::pair<QPoint, QRgb>> corners{
      {QPoint(0, 0), qRgb(200, 0, 0)}, {QPoint(56, 0), qRgb(0, 200, 0)}, {QPoint(56, 56), qRgb(0, 0, 200)}};
  // Ground and probe are the same colour, so the probe, (5,30) and the untouched bottom-left
  // corner all carry the one colour that is left out.
  Place(PaperOnTheDesk, Bitmap(ground, ground, corners));
  const QImage shot = Shot(&host_);
  // The other three corners are drawn although each differs from the ground.
  for (auto [at, colour] : corners) EXPECT_EQ(Name(shot.pixel(at)), Name(colour)) << at.x() << "," << at.y();
  for (QPoint left : {QPoint(0, 56), QPoint(5, 30), kProbe})
    EXPECT_EQ(Name(shot.pixel(left)), Name(kBehind)) << left.x() << "," << left.y();
}

TEST_F(OneControl, AJpegIsOpaqueEvenWhereItsControlIsTransparent) {
  ASSERT_TRUE(Spec(PortraitOfTheAuthor).style.transparent);
  // Every pixel has the bottom-left pixel's colour: a key would leave out all of them.
  Place(PortraitOfTheAuthor, FlatJpeg({110, 150}, kPeopleKey));
  // Decodes up front, since a control's first paint draws nothing until the decode has run; an
  // empty string means success.
  ASSERT_TRUE(picture_->Decode().isEmpty());
  const QImage shot = Shot(&host_);
  // Reads three pixels past the 110x150 picture each way, where the host's ground must show.
  for (int y = 0; y < 153; ++y)
    for (int x = 0; x < 113; ++x) {
      // Expected colours come from the decoded image, because encoding changed them.
      const QRgb expected = x < 110 && y < 150 ? picture_->image().pixel(x, y) : kBehind;
      ASSERT_EQ(Name(shot.pixel(x, y)), Name(expected)) << x << "," << y;
    }
}

TEST_F(OneControl, AJpegFirstPaintsNothingThenDecodesOnceAndDrawsFromThenOn) {
  Place(PortraitOfTheAuthor, FlatJpeg({110, 150}, kFigure));
  // The first paint shows only the ground and leaves the decode pending.
  EXPECT_EQ(Name(Shot(&host_).pixel(50, 50)), Name(kBehind));
  EXPECT_TRUE(picture_->NeedsDecode());
  // The pending decode runs from the event loop.
  QCoreApplication::processEvents();
  EXPECT_EQ(picture_->decodes(), 1);
  // Three repaints draw from the one decoded image without decoding again.
  for (int paint = 0; paint < 3; ++paint)
    EXPECT_EQ(Name(Shot(&host_).pixel(50, 50)), Name(picture_->image().pixel(50, 50)));
  QCoreApplication::processEvents();
  EXPECT_EQ(picture_->decodes(), 1);
}

TEST_F(OneControl, ABrokenJpegFailsAtItsFirstDrawAndStaysEmpty) {
  // Noise, so that most of the file is pixels and half of it still holds the whole header.
  RgbImage image{110, 150, {}};
  // Multiplying by 7919 and reducing mod 251 gives noise, which compresses badly, so the halved
  // file loses pixels but keeps its header.
  for (int i = 0; i < 110 * 150 * 3; ++i) image.rgb.push_back(std::uint8_t(i * 7919 % 251));
  const std::vector<std::uint8_t> jpeg = EncodeJpeg(image, 90).value;
  Place(PortraitOfTheAuthor,
        Load(PictureKind::Jpeg, QByteArray(reinterpret_cast<const char*>(jpeg.data()), qsizetype(jpeg.size() / 2))));
  // The decode reports an error, and NeedsDecode turns false, so it is not tried again and the
  // control shows ground.
  EXPECT_FALSE(picture_->Decode().isEmpty());
  EXPECT_FALSE(picture_->NeedsDecode());
  EXPECT_EQ(Name(Shot(&host_).pixel(10, 10)), Name(kBehind));
}

// The real window with the real pictures.
class WindowPictures : public QtApp {
 protected:
  // Waits until the window is exposed so grabs show what it draws.
  WindowPictures() {
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  Picture* PictureOf(Id id) const { return kvartulin::PictureOf(window, id); }
  QImage Bare(Id container) { return kvartulin::Bare(window, container); }
  QImage Composed(QImage bare, const std::vector<Id>& shown) const {
    return kvartulin::Composed(window, std::move(bare), shown);
  }

  // Declared before window, which takes it by reference, so it is built first and destroyed last.
  RecordingSound sound;
  Form1Window window{sound};
};

TEST_F(WindowPictures, PicturesSitAtTheirControlsCornerCutByTheControlAndShowWhatLiesBeneath) {
  struct Scene {
    const char* what;
    Id container;
    std::vector<Id> shown;
  };
  // clang-format off
  const Scene scenes[] = {
      {"the classroom's backdrop, 541x414 in 545x409: bottom rows cut, a strip at the right left bare", TheClassroom, {ClassroomBackdrop}},
      {"the teacher on the phone, 110x228 in 105x241, over the classroom: right columns cut, rows below bare", TheClassroom, {ClassroomBackdrop, TeacherOnThePhone}},
      {"the toner on the desk, 57x57 in 57x49: bottom rows cut", TheClassroom, {ClassroomBackdrop, TonerOnTheDesk}},
      {"the lighter on the floor, 57x57 in 49x65: right columns cut, rows below bare", TheSchoolExit, {SchoolExitBackdrop, LighterOnTheFloor}},
      {"the title picture, 651x676 at 8,-24 in 641x681: right columns cut, top above the panel", TitleScreen, {TitlePicture}},
      {"the author's portrait: a JPEG with Transparent on", AboutPanel, {PortraitOfTheAuthor}},
      {"slot 4: the key shows through the diskette's ground", InventoryBox, {KeyHeld, DisketteHeld}},
      {"slot 8: the cigarette shows through the note's ground", InventoryBox, {LitCigaretteHeld, PasswordNoteHeld}},
  };
  // clang-format on
  for (const Scene& scene : scenes) {
    SCOPED_TRACE(scene.what);
    // Taken before this scene's pictures are shown and decoded; Composed then lays each listed
    // picture over it in list order, later ones over earlier.
    const QImage bare = Bare(scene.container);
    for (Id id : scene.shown) {
      window.widget(id)->show();
      ASSERT_TRUE(PictureOf(id));
      // Decoding here keeps the deferred first paint, which draws nothing, out of the shot.
      ASSERT_TRUE(PictureOf(id)->Decode().isEmpty());
    }
    // Differences returns an empty string when the two images match.
    EXPECT_EQ(Differences(Shot(window.widget(scene.container)), Composed(bare, scene.shown)), "");
  }
}

TEST_F(WindowPictures, FirstVisitShowsThePanelsCaptionAloneUntilTheBackgroundIsDecoded) {
  // Above its action box the classroom shows its caption and nothing else: not the teacher
  // standing over the caption, not the paper.
  const QRect scene(0, 0, Spec(TheClassroom).rect.width, Spec(GroupBox5).rect.top);
  const QImage bare = Bare(TheClassroom);
  window.form().Button33Click();
  window.form().Image31Click();
  window.form().Button1Click();
  // The teacher's visibility is checked next, after the three clicks and Mirror.
  window.Mirror();
  ASSERT_TRUE(window.widget(TeacherFacingTheRoom)->isVisible());
  // Before any event is processed the region equals the bare panel: no picture of it is drawn yet.
  EXPECT_EQ(Differences(Shot(window.widget(TheClassroom)).copy(scene), bare.copy(scene)), "");
  EXPECT_TRUE(PictureOf(ClassroomBackdrop)->NeedsDecode());

  // Runs the backdrop's pending decode; afterwards the region shows backdrop, teacher and paper in
  // that order.
  QCoreApplication::processEvents();
  EXPECT_EQ(PictureOf(ClassroomBackdrop)->decodes(), 1);
  EXPECT_EQ(Differences(Shot(window.widget(TheClassroom)).copy(scene),
                        Composed(bare, {ClassroomBackdrop, TeacherFacingTheRoom, PaperOnTheDesk}).copy(scene)),
            "");
}

TEST_F(WindowPictures, EachPictureIsLoadedDecodedAndMaskedOncePerRun) {
  // A set, so a picture shared by several controls counts once.
  std::set<Picture*> pictures;
  for (const ControlSpec& c : kLayout)
    if (c.kind == Kind::Picture && c.style.picture != Pic::None) {
      ASSERT_TRUE(PictureOf(c.id)) << c.name;
      pictures.insert(PictureOf(c.id));
      window.widget(c.id)->show();
    }
  EXPECT_EQ(pictures.size(), kPictureCount) << "a picture shown by two controls is loaded once";

  // Two visits to every place: a shot, the event loop for deferred decodes, another shot. The
  // second visit must not decode or mask again.
  for (int visit = 0; visit < 2; ++visit)
    for (Id place : {TheClassroom, TheSchoolExit, TheSecretarysRoom, TheStaircase, TheToilet, TheCloakroom, TitleScreen,
                     AboutPanel, InventoryBox}) {
      QWidget* widget = window.widget(place);
      widget->show();
      Shot(widget);
      QCoreApplication::processEvents();
      Shot(widget);
      widget->hide();
    }
  for (const Picture* picture : pictures) {
    EXPECT_EQ(picture->decodes(), 1);
    // Only bitmaps are masked; JPEGs are drawn opaque and never masked.
    EXPECT_EQ(picture->masks(), picture->kind() == PictureKind::Bitmap ? 1 : 0);
  }
}

}  // namespace
}  // namespace kvartulin
