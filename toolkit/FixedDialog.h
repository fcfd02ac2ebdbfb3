// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Base of every window but the main window: a modeless dialog with a fixed
// border, the small default font of the program's forms, an optional
// start in the middle of the desktop, and the number of its help topic.

#include <QDialog>
#include <QFont>

#include <functional>

namespace sermora {

class TFixedDialog : public QDialog {
    Q_OBJECT

public:
    // Where the window appears the first time it is shown.
    enum class TStartPosition {
        // Where the window was moved to before showing (or by its owner).
        Given,
        // In the middle of the desktop.
        DesktopCentre,
        // Level with a window centred on the desktop, just right of it (as
        // far right as the screen allows), so that a twin window in the
        // middle stays visible beside it.
        RightOfDesktopCentre,
    };

    // Makes the window's controls now if it makes them late
    // (BuildControlsLater) and has not made them yet.
    void EnsureControls();

    void setVisible(bool visible) override;

protected:
    // `helpContext` is the window's help topic; the main window's help entry
    // point reads it from the property "helpContext".
    TFixedDialog(QWidget* parent, TStartPosition start, int helpContext);

    // For a window full of controls that many sessions never open: `build`
    // makes them (the form and what belongs to it) when the window is first
    // shown or EnsureControls() is first called, not when the program
    // starts. Every member that touches the controls calls EnsureControls()
    // first.
    void BuildControlsLater(std::function<void()> build);

    // Freezes the client area at its current (designed) size. Called once
    // the form's controls are in place.
    void FixClientArea();

    // Changes the client area of a window whose size is fixed.
    void ResizeClientArea(QSize size);

    void showEvent(QShowEvent* event) override;
    // These windows have no cancel button, so Escape does nothing; it would
    // otherwise hide the window behind the back of its close handler.
    void keyPressEvent(QKeyEvent* event) override;

private:
    TStartPosition Start;
    bool ShownBefore = false;
    std::function<void()> BuildControls;
};

// Window flags of a window whose size is fixed: a title bar with the close
// button only (no minimise or maximise button), for a window of `type`.
Qt::WindowFlags FixedWindowFlags(Qt::WindowType type);

// Makes Tab reach each exclusive group of radio buttons in `window` on its
// checked button, now and whenever the choice changes (Qt gives such a
// group one tab stop, the button that last had the focus, which at the
// start is the first one whether checked or not).
void TabToCheckedRadioButtons(QWidget* window);

// Gives each control of `window` that carries the dynamic property
// "lookSheet" (set in the form) that text as its style sheet when the
// control is first polished, that is when it is first shown or measured,
// rather than when the window is made: a style sheet costs time and memory
// as soon as it is set, and most windows are never opened in a session.
void DeferLookSheets(QWidget* window);

// Font of every control that sets none of its own: "MS Sans Serif" with a
// character height of 11 pixels (the program maps the family to an
// installed sans serif at start-up).
QFont FormFont();

} // namespace sermora
