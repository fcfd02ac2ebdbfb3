// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The noun quiz settings: which declension groups to ask about and how
// many questions, and the start of a run.

#include "quiz/NounQuestions.h"
#include "quiz/WordQuestions.h"
#include "toolkit/FixedDialog.h"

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

    // The "Übungswörter" choice.
    TWordSource WordSource() const;

    // The text of the count field, as UTF-8.
    std::string QuestionCountText() const;

    // Builds in `run` as many questions as the count field says, from the
    // current choices and words and with the program's random generator: a
    // quiz run and a worksheet are made the same way. The run checks
    // leniently when "Schreibweise großzügig prüfen" is ticked. False when
    // no run can be built.
    bool BuildRun(TQuizRun& run) const;

    // "&Los geht's!": shows the noun quiz control window, which starts the
    // run, and hides this window. With the example words it does nothing,
    // silently, while no group is ticked; with the basic vocabulary or the
    // own list it does nothing but say why in one line when no word of the
    // ticked groups is there. A count of 0 does nothing.
    void StartButtonClick();

    // "Alle markiere&n": ticks all six groups, or clears them when all are
    // ticked.
    void MarkAllClick();

    // "Lis&te...": shows the noun quiz's own list.
    void EditListClick();

private:
    std::span<const TVocabularyEntry> WordEntries() const;

    TProgramWindows& Windows;
    std::unique_ptr<Ui::TQuizEinstellungen> Form;
    // In the order of the groups: ao, e, u, k, m, i.
    std::array<QCheckBox*, NounGroupCount> GroupBoxes{};
};

} // namespace sermora
