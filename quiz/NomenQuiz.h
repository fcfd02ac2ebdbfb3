// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The noun quiz settings: which declension groups to ask about and how
// many questions, and the start of a run.

#include "app/FixedDialog.h"
#include "quiz/NounQuestions.h"

#include <array>
#include <memory>
#include <string>

class QCheckBox;
namespace Ui {
class TQuizEinstellungen;
}

namespace sermora {

struct TProgramWindows;

class TQuizEinstellungen : public TFixedDialog {
    Q_OBJECT

public:
    explicit TQuizEinstellungen(TProgramWindows& windows, QWidget* parent = nullptr);
    ~TQuizEinstellungen() override;

    // The ticked groups, as the noun question generator takes them.
    TNounQuizChoices Choices() const;

    // The text of the count field, as UTF-8.
    std::string QuestionCountText() const;

    // Builds in `run` as many questions as the count field says, from the
    // current choices and with the program's random generator: a quiz run
    // and a worksheet are made the same way. The run checks leniently when
    // "Schreibweise großzügig prüfen" is ticked. False when no run can be
    // built.
    bool BuildRun(TQuizRun& run) const;

    // "&Los geht's!": shows the noun quiz control window, which starts the
    // run, and hides this window. Does nothing, silently, while no group is
    // ticked or the count is 0.
    void StartButtonClick();

    // "Alle markiere&n": ticks all six groups, or clears them when all are
    // ticked.
    void MarkAllClick();

private:
    TProgramWindows& Windows;
    std::unique_ptr<Ui::TQuizEinstellungen> Form;
    // In the order of the groups: ao, e, u, k, m, i.
    std::array<QCheckBox*, NounGroupCount> GroupBoxes{};
};

} // namespace sermora
