// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/NomenQuizKontrolle.h"

#include "quiz/Antworteingabe2.h"
#include "toolkit/ProgramWindows.h"

#include <QToolButton>

namespace sermora {

TNounQuizControl::TNounQuizControl(TProgramWindows& windows, QWidget* parent)
    : TQuizControlWindow(windows, parent) {
    setObjectName(QStringLiteral("TNounQuizControl"));
    // The Fertig button takes the name Finish2, the name Finish2Click uses for it.
    FinishButton()->setObjectName(QStringLiteral("Finish2"));
}

// This binds the shared control logic to the question window Frageform2.
TQuestionWindow& TNounQuizControl::QuestionWindow() const {
    return *Windows.Frageform2;
}

} // namespace sermora
