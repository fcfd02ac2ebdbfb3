// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Finding the program's windows and their controls by object name, as the
// window tests do everywhere.

#include "toolkit/FixedDialog.h"

#include <QApplication>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

namespace sermora::testing {

// Every window test keeps the record of its quiz runs in a folder of its
// own, removed when the test ends.
struct TTemporaryDataFolder {
    TTemporaryDataFolder() { qputenv("SERMORA_DATA_DIR", Dir.path().toLocal8Bit()); }
    QTemporaryDir Dir;
};
inline const TTemporaryDataFolder TemporaryDataFolder;

// The top-level window with this object name, or null. A window that makes
// its controls late has them made, so that the tests find them.
inline QWidget* Window(const QString& name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name) {
            if (auto* dialog = qobject_cast<TFixedDialog*>(widget)) {
                dialog->EnsureControls();
            }
            return widget;
        }
    }
    return nullptr;
}

// The control `name` of window `window`, or null.
template <class T> T* Control(const QString& window, const QString& name) {
    QWidget* parent = Window(window);
    return parent ? parent->findChild<T*>(name) : nullptr;
}

} // namespace sermora::testing
