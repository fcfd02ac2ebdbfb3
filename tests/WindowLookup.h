// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Finding the program's windows and their controls by object name, as the
// window tests do everywhere.

#include <QApplication>
#include <QString>
#include <QWidget>

namespace sermora::testing {

// The top-level window with this object name, or null.
inline QWidget* Window(const QString& name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name) {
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
