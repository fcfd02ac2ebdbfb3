// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The verb quiz settings: which tenses, voices and moods (a grid of six
// tenses by four columns) and which conjugation classes to ask about, how
// many questions, and the start of a run.

#include "quiz/VerbQuestions.h"
#include "quiz/WordQuestions.h"
#include "toolkit/FixedDialog.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
namespace Ui {
class TVerbenQuiz;
}

namespace sermora {

struct TProgramWindows;

class TVerbenQuiz : public TFixedDialog {
    Q_OBJECT

public:
    explicit TVerbenQuiz(TProgramWindows& windows, QWidget* parent = nullptr);
    ~TVerbenQuiz() override;

    // The ticked boxes, as the verb question generator takes them.
    TVerbQuizChoices Choices() const;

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

    // The "Alle" button of a tense row or of a column: the boxes of that
    // row or column that can be ticked, by the toggle rule.
    void ToggleTense(std::size_t tense);
    void ToggleColumn(std::size_t cell);

    // "A&lle": the four column toggles, left to right; each column decides
    // for itself.
    void AllTimesClick();

    // "All&e": the five conjugation boxes, and "unregelmäßige Verben" while
    // it is enabled, by the toggle rule.
    void AllKonj();

    // "Alles markiere&n": AllTimesClick, then AllKonj.
    void TotalAllClick();

    // "&Los geht's!": shows the verb quiz control window, which starts the
    // run, and hides this window. With the example words it does nothing,
    // silently, while no tense box or no class box is ticked; with the basic
    // vocabulary or the own list it does nothing but say why in one line
    // when the choices leave no question. A count of 0 does nothing.
    void StartButtonClick();

    // "Lis&te...": shows the verb quiz's own list.
    void EditListClick();

private:
    void ConnectGroupButtons();
    void WordSourceChanged();
    // The words of the basic vocabulary or the own list.
    std::span<const TVocabularyEntry> WordEntries() const;

    TProgramWindows& Windows;
    std::unique_ptr<Ui::TVerbenQuiz> Form;
    // Grid[tense][cell]; the future subjunctive places hold the four
    // disabled boxes.
    std::array<std::array<QCheckBox*, VerbCellCount>, VerbTenseCount> Grid{};
    // In the order of the built-in verbs: a, e, long i, short i, consonant.
    std::array<QCheckBox*, VerbClassCount> ClassBoxes{};
};

} // namespace sermora
