// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The noun quiz's control window: the control window of the verb quiz,
// bound to the noun run, the noun question generator, the noun quiz
// settings and the noun quiz's question window. Its "Fertig" button is
// named Finish2.

#include "quiz/Quizkontrolle.h"

namespace sermora {

class TNounQuizControl : public TQuizControlWindow {
    Q_OBJECT

public:
    explicit TNounQuizControl(TProgramWindows& windows, QWidget* parent = nullptr);

    // The noun quiz's names for StartQuiz and FinishClick.
    void StartTheQuiz() { StartQuiz(); }
    void Finish2Click() { FinishClick(); }

protected:
    TQuestionWindow& QuestionWindow() const override;
    bool BuildRun(TQuizRun& run) const override;
};

} // namespace sermora
