// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Program.h"
#include "app/StartupProbe.h"

#include <QApplication>

#include <chrono>

// Installed right after the application object, as in the bare Qt yardstick, so both report their
// first shown window the same way.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    sermora::InstallStartupProbe();
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // The seed is the microseconds since the epoch, cut to the low 32 bits.
    const auto seed = static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(now).count());
    sermora::Program program(seed);
    program.show();
    return QApplication::exec();
}
