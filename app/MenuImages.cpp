// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MenuImages.h"

#include <array>

namespace sermora {

namespace {

// Resource path of each place of the menu image list; empty places have
// no picture.
constexpr std::array<const char*, MenuImageCount> MenuImageFiles = {
    ":/images/verbmodul.svg",         // 0
    ":/images/verbquiz.svg",          // 1
    ":/images/nounmodul.svg",         // 2
    ":/images/nounquiz.svg",          // 3
    nullptr,                          // 4
    nullptr,                          // 5
    ":/images/info.svg",              // 6
    ":/images/quit.svg",              // 7
    ":/images/help.svg",              // 8
    ":/images/helpindex.svg",         // 9
    ":/images/helpindex-toolbar.svg", // 10
    ":/images/print.svg",             // 11
};

} // namespace

QIcon MenuImage(int index) {
    if (index < 0 || index >= MenuImageCount) {
        return {};
    }
    const char* file = MenuImageFiles[static_cast<std::size_t>(index)];
    return file == nullptr ? QIcon() : QIcon(QString::fromLatin1(file));
}

QIcon ProgramIcon() {
    return QIcon(QStringLiteral(":/images/sermora.svg"));
}

QIcon AboutPicture() {
    return QIcon(QStringLiteral(":/images/about.svg"));
}

} // namespace sermora
