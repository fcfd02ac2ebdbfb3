// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/Antworteingabe2.h"

#include "quiz/NomenQuizKontrolle.h"
#include "toolkit/ProgramWindows.h"

namespace sermora {

TFrageform2::TFrageform2(TProgramWindows& windows, QWidget* parent)
    // Beside the verb quiz's question window, which is centred, so that both
    // runs can be seen at once; the control window goes under it.
    : TQuestionWindow(parent, TAnswerBoxes::Noun, TStartPosition::RightOfDesktopCentre),
      Windows(windows) {
    setObjectName(QStringLiteral("TFrageform2"));
}

TQuizControlWindow& TFrageform2::Control() const {
    return *Windows.NounQuizControl;
}

} // namespace sermora
