// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The verb quiz settings: which tenses, voices and moods (a grid of six
// tenses by four columns) and which conjugation classes to ask about, how
// many questions, and the start of a run.

#include "quiz/QuizSettingsWindow.h"
#include "quiz/VerbQuestions.h"

#include <array>
#include <memory>

class QCheckBox;
namespace Ui {
class TVerbenQuiz;
}

namespace sermora {

class TVerbenQuiz : public TQuizSettingsWindow {
    Q_OBJECT

public:
    explicit TVerbenQuiz(TProgramWindows& windows, QWidget* parent = nullptr);
    ~TVerbenQuiz() override;

    // The ticked boxes, as the verb question generator takes them.
    TVerbQuizChoices Choices() const;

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

protected:
    std::string QuizName() const override;
    std::string TaskText() const override;
    void WordSourceChanged() override;
    bool AnyQuestionTicked() const override;
    std::string WordShortage() const override;
    bool BuildQuestions(TQuizRun& run, int count, bool lenient) const override;
    std::span<const TVocabularyEntry> BasicEntries() const override;
    TWortliste& ListWindow() const override;
    TQuizControlWindow& Control() const override;

private:
    void ConnectGroupButtons();

    std::unique_ptr<Ui::TVerbenQuiz> Form;
    // Grid[tense][cell]; the future subjunctive places hold the four
    // disabled boxes.
    std::array<std::array<QCheckBox*, VerbCellCount>, VerbTenseCount> Grid{};
    // In the order of the built-in verbs: a, e, long i, short i, consonant.
    std::array<QCheckBox*, VerbClassCount> ClassBoxes{};
};

} // namespace sermora
