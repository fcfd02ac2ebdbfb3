// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartupProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#include <unistd.h>

namespace sermora {

namespace {

// Installed on the application object, this filter sees the events of every object, among them the
// Expose event of each QWindow.
class TStartupProbe : public QObject {
public:
    explicit TStartupProbe(int fd) : Fd(fd) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Reported keeps a second exposed window from queueing another write.
        if (event->type() == QEvent::Expose && !Reported) {
            const auto* window = qobject_cast<QWindow*>(watched);
            if (window != nullptr && window->isExposed()) {
                Reported = true;
                // Queued, so that the paint the expose event starts comes first.
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        const char shown = '1';
                        [[maybe_unused]] const ssize_t written = write(Fd, &shown, 1);
                        // _exit ends the process at once, without destructors or further events,
                        // so only the start-up is measured.
                        _exit(0);
                    },
                    Qt::QueuedConnection);
            }
        }
        // Every event goes on unchanged.
        return false;
    }

private:
    int Fd;
    bool Reported = false;
};

} // namespace

void InstallStartupProbe() {
    bool set = false;
    // `set` is true only when the variable holds a number, such as 3 for descriptor 3.
    const int fd = qEnvironmentVariableIntValue("SERMORA_STARTUP_PROBE", &set);
    if (set) {
        QCoreApplication::instance()->installEventFilter(new TStartupProbe(fd));
    }
}

} // namespace sermora
