// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/NomenQuizKontrolle.h"

#include "quiz/Antworteingabe2.h"
#include "quiz/NomenQuiz.h"
#include "quiz/NounQuestions.h"
#include "toolkit/ProgramWindows.h"

#include <QToolButton>

namespace sermora {

TNounQuizControl::TNounQuizControl(TProgramWindows& windows, QWidget* parent)
    : TQuizControlWindow(windows, parent) {
    setObjectName(QStringLiteral("TNounQuizControl"));
    FinishButton()->setObjectName(QStringLiteral("Finish2"));
}

TQuestionWindow& TNounQuizControl::QuestionWindow() const {
    return *Windows.Frageform2;
}

bool TNounQuizControl::BuildRun(TQuizRun& run) const {
    return Windows.QuizEinstellungen->BuildRun(run);
}

} // namespace sermora
