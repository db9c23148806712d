// The yardstick for the game's start-up: a bare Qt window of the game's size and style,
// with a menu bar and a few buttons, that opens nothing and loads nothing.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setStyle("Windows");
  QMainWindow window;
  window.setWindowTitle("Квартулин");
  QMenu* file = window.menuBar()->addMenu("Файл");
  file->addAction("Меню");
  file->addAction("Выход", &window, &QWidget::close);
  window.menuBar()->addAction("О программе");
  auto* client = new QWidget(&window);
  client->setFixedSize(642, 646);
  new QLabel("Выберите локацию", client);
  for (int i = 0; i < 6; ++i)
    (new QPushButton(QString("Кнопка %1").arg(i + 1), client))->setGeometry(8, 496 + 24 * i, 129, 17);
  window.setCentralWidget(client);
  window.move(338, 52);
  window.show();
  return app.exec();
}
