// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up benchmark: the least a Qt Widgets program
// does to show a window, one empty main window with a menu bar.
//
// With SERMORA_STARTUP_PROBE set to the number of an open file descriptor,
// it writes one byte there as soon as its window is exposed and painted,
// then ends at once (as the program does, app/StartupProbe.cpp).

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QWindow>

#include <unistd.h>

namespace {

class TProbe : public QObject {
public:
    explicit TProbe(int fd) : Fd(fd) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && !Reported) {
            auto* window = qobject_cast<QWindow*>(watched);
            if (window != nullptr && window->isExposed()) {
                Reported = true;
                // After the paint that the expose event starts.
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        const char shown = '1';
                        [[maybe_unused]] const ssize_t written = write(Fd, &shown, 1);
                        _exit(0);
                    },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    int Fd;
    bool Reported = false;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    bool probed = false;
    const int fd = qEnvironmentVariableIntValue("SERMORA_STARTUP_PROBE", &probed);
    if (probed) {
        app.installEventFilter(new TProbe(fd));
    }
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&Datei"))->addAction(QStringLiteral("&Beenden"));
    window.resize(358, 280);
    window.show();
    return QApplication::exec();
}
