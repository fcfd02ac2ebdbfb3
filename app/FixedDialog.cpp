// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FixedDialog.h"

#include <QKeyEvent>
#include <QScreen>

namespace sermora {

QFont FormFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    return font;
}

// Sets the small form font, asks for a fixed-size frame without a context-help button, and stores
// the window's help topic number in the "helpContext" property.
TFixedDialog::TFixedDialog(QWidget* parent, TStartPosition start, int helpContext)
    : QDialog(parent), Start(start) {
    setFont(FormFont());
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setProperty("helpContext", helpContext);
}

void TFixedDialog::FixClientArea() {
    // Call this after setupUi, so the size the form was designed with becomes the fixed size.
    setFixedSize(size());
}

void TFixedDialog::showEvent(QShowEvent* event) {
    // Positioning happens only on the first show the program asks for; later shows leave the
    // window where the user put it.
    if (!event->spontaneous() && !ShownBefore) {
        ShownBefore = true;
        if (Start == TStartPosition::DesktopCentre) {
            // Moving here, before the window is mapped, also keeps QDialog
            // from centring it over the main window instead.
            const QRect desktop = screen()->geometry();
            // The frame size is used so that the title bar and borders count in the centring.
            const QSize frame = frameGeometry().size();
            move(desktop.x() + (desktop.width() - frame.width()) / 2,
                 desktop.y() + (desktop.height() - frame.height()) / 2);
        }
    }
    QDialog::showEvent(event);
}

void TFixedDialog::keyPressEvent(QKeyEvent* event) {
    // Escape (the Cancel sequence) is swallowed, so QDialog does not reject and close the window.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace sermora
