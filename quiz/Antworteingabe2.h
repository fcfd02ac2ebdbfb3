// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The noun quiz's question window: the question window of the verb quiz,
// bound to the noun quiz's control window.

#include "quiz/Antworteingabe.h"

namespace sermora {

class TFrageform2 : public TQuestionWindow {
    Q_OBJECT

public:
    explicit TFrageform2(TProgramWindows& windows, QWidget* parent = nullptr);

protected:
    TQuizControlWindow& Control() const override;

private:
    TProgramWindows& Windows;
};

} // namespace sermora
