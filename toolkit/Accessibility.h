// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader announces for the controls of the program.
//
// The windows are laid out by hand, like their paper designs: a caption
// stands beside or above its field, a grid of check boxes has its headings
// above and to the left. NameControls reads that layout once and turns it
// into accessible names, so a screen reader says "Wortstamm:" and the hint
// of the caption instead of "edit".

#include <QObject>

class QWidget;

namespace sermora {

// Names every control of `window` for assistive technology, without
// changing what it shows:
// - a caption label beside a field (or directly above it, when none stands
//   beside it) becomes the field's buddy; the field takes the label's hint
//   as its description when it has none of its own;
// - a check box or radio button without a caption is named after the
//   headings of its row and column;
// - a button whose caption repeats in the window ("Alle") is described by
//   the headings of its row or column;
// - buttons with a picture or a symbol for a caption, and views without a
//   caption, get a name from a small table, their hint or their tab.
// Buttons, check boxes, radio buttons and labels keep their captions as
// their names, which Qt gives them already (without the ampersand).
// Calling it again leaves what is named alone and names what was added.
void NameControls(QWidget* window);

// Names the controls of every window when it is shown, which catches
// windows made later (the help viewer) and controls added to a window
// after it was made. Installs itself on the application; lives as long as
// its parent.
class TControlNamer : public QObject {
public:
    explicit TControlNamer(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace sermora
