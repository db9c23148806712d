// What the player waits for. Targets on the development machine: the first visit to a
// location shows its background within 20 ms of the button press, and a repaint of the
// whole window takes under 5 ms.

#include <benchmark/benchmark.h>

#include <QFile>
#include <optional>

#include "bench/support/offscreen_window.h"
#include "core/roles.h"
#include "view/form1_window.h"
#include "view/picture_widget.h"
#include "view/pictures.h"
#include "media/picture_bmp.h"
#include "media/picture_jpeg.h"
#include "media/picture_table.h"

namespace kvartulin {
namespace {

QByteArray Rendered(const PictureFile& file) {
  QFile in(QString(KVARTULIN_RENDERED_PICTURES) + '/' + QString::fromStdString(file.name()));
  if (!in.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(in.fileName()));
  return in.readAll();
}

std::span<const std::uint8_t> Bytes(const QByteArray& bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())};
}

void DecodeJpegBench(benchmark::State& state, const PictureFile& file, JpegIdct idct) {
  const QByteArray jpeg = Rendered(file);
  for (auto _ : state) benchmark::DoNotOptimize(DecodeJpeg(Bytes(jpeg), idct));
  state.SetItemsProcessed(state.iterations() * file.width * file.height);
}

void MaskBench(benchmark::State& state, const PictureFile& file) {
  const RgbImage rgb = ReadBmp(Bytes(Rendered(file))).value;
  const QImage image = QImage(rgb.rgb.data(), rgb.width, rgb.height, rgb.width * 3, QImage::Format_RGB888)
                           .convertToFormat(QImage::Format_RGB32);
  const QRgb key = image.pixel(0, image.height() - 1);
  for (auto _ : state) benchmark::DoNotOptimize(KeyedOut(image, key));
}

// The game as after "play": lock open, title screen gone.
void Play(Form1Window& window) {
  window.form().Button33Click();
  window.form().Image31Click();
  window.Mirror();
  QCoreApplication::processEvents();
}

Picture* PictureOf(Form1Window& window, Id id) { return static_cast<PictureWidget*>(window.widget(id))->picture(); }

// From the press of a location button, in a window that has not been there yet, to its
// panel painted with the background decoded.
void FirstVisitBench(benchmark::State& state, Id button, Id panel, Id background) {
  Silent sound;
  for (auto _ : state) {
    state.PauseTiming();
    std::optional<Form1Window> window(std::in_place, sound);
    window->show();
    Play(*window);
    state.ResumeTiming();

    window->OnEvent(button, Event::Click);
    for (int turn = 0; turn < 100 && PictureOf(*window, background)->NeedsDecode(); ++turn)
      QCoreApplication::processEvents();
    QImage screen(window->widget(panel)->size(), QImage::Format_ARGB32_Premultiplied);
    window->widget(panel)->render(&screen);

    state.PauseTiming();
    if (PictureOf(*window, background)->decodes() != 1) state.SkipWithError("the background was not decoded");
    window.reset();
    state.ResumeTiming();
  }
}

// Every widget of the window painted, as for an expose of the whole window. Rendered into
// an image of our own: the offscreen platform may let a repaint() wait for its next frame.
void RepaintBench(benchmark::State& state, bool title) {
  Silent sound;
  Form1Window window(sound);
  window.show();
  if (title) {
    window.form().Button33Click();
    window.Mirror();
  } else {
    Play(window);
    window.OnEvent(GoToTheClassroom, Event::Click);
  }
  QImage screen(window.size(), QImage::Format_ARGB32_Premultiplied);
  window.render(&screen);
  QCoreApplication::processEvents();
  const Id background = title ? TitlePicture : ClassroomBackdrop;
  if (PictureOf(window, background)->NeedsDecode()) state.SkipWithError("the background was not decoded");
  for (auto _ : state) window.render(&screen);
}

void RegisterAll() {
  for (const PictureFile& file : kPictureFiles) {
    const std::string stem(file.stem);
    if (file.kind == PictureKind::Jpeg) {
      benchmark::RegisterBenchmark(("DecodeJpeg/float/" + stem).c_str(), DecodeJpegBench, file, JpegIdct::Float)
          ->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark(("DecodeJpeg/integer/" + stem).c_str(), DecodeJpegBench, file, JpegIdct::Integer)
          ->Unit(benchmark::kMillisecond);
    } else {
      benchmark::RegisterBenchmark(("Mask/" + stem).c_str(), MaskBench, file)->Unit(benchmark::kMicrosecond);
    }
  }
  const struct {
    const char* place;
    Id button, panel, background;
  } visits[] = {
      {"classroom", GoToTheClassroom, TheClassroom, ClassroomBackdrop},
      {"entrance_hall", GoToTheSchoolExit, TheSchoolExit, SchoolExitBackdrop},
      {"secretary", GoToTheSecretary, TheSecretarysRoom, SecretarysRoomBackdrop},
      {"staircase", GoToTheStaircase, TheStaircase, StaircaseBackdrop},
      {"toilet", GoToTheToilet, TheToilet, ToiletBackdrop},
      {"cloakroom", GoToTheCloakroom, TheCloakroom, CloakroomBackdrop},
  };
  for (const auto& v : visits)
    benchmark::RegisterBenchmark((std::string("FirstVisit/") + v.place).c_str(), FirstVisitBench, v.button, v.panel,
                                 v.background)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(30);
  benchmark::RegisterBenchmark("RepaintWindow/title", RepaintBench, true)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("RepaintWindow/classroom", RepaintBench, false)->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace kvartulin

int main(int argc, char** argv) { return kvartulin::RunWindowBenchmarks(argc, argv, kvartulin::RegisterAll); }
