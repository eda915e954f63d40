// The floor of start-up: the plainest Qt program that shows a window, one window holding one
// label at the app's window size. It writes "painted" on standard output and quits once the
// window has painted its first frame, as the app does under --quit-after-first-frame.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>

#include <iostream>

namespace {

class QuitAfterFirstFrame : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            QTimer::singleShot(0, [] {
                std::cout << "painted" << std::endl;
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool painted_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label("Pocketsheet");
    label.resize(405, 720);
    QuitAfterFirstFrame quit;
    label.installEventFilter(&quit);
    label.show();
    return app.exec();
}
