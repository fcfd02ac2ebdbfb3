// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The noun quiz's control window: the control window of the verb quiz,
// bound to the noun run and the noun quiz's question window. Its "Fertig" button is
// named Finish2.

#include "quiz/Quizkontrolle.h"

namespace sermora {

class TNounQuizControl : public TQuizControlWindow {
    Q_OBJECT

public:
    explicit TNounQuizControl(TProgramWindows& windows, QWidget* parent = nullptr);

    // The noun quiz's name for FinishClick.
    void Finish2Click() { FinishClick(); }

protected:
    TQuestionWindow& QuestionWindow() const override;
};

} // namespace sermora
