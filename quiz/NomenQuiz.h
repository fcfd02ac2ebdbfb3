// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The noun quiz settings: which declension groups to ask about and how
// many questions, and the start of a run.

#include "quiz/NounQuestions.h"
#include "quiz/QuizSettingsWindow.h"

#include <array>
#include <memory>

class QCheckBox;
namespace Ui {
class TQuizEinstellungen;
}

namespace sermora {

class TQuizEinstellungen : public TQuizSettingsWindow {
    Q_OBJECT

public:
    explicit TQuizEinstellungen(TProgramWindows& windows, QWidget* parent = nullptr);
    ~TQuizEinstellungen() override;

    // The ticked groups, as the noun question generator takes them.
    TNounQuizChoices Choices() const;

    // "Alle markiere&n": ticks all six groups, or clears them when all are
    // ticked.
    void MarkAllClick();
    // "mit Adjektiv (KNG)" and "Steigerung und Adverb" only with words of
    // the basic vocabulary or the own list.
    void EnableAdjectiveBoxes();

protected:
    std::string QuizName() const override;
    std::string TaskText() const override;
    bool AnyQuestionTicked() const override;
    std::string WordShortage() const override;
    bool BuildQuestions(TQuizRun& run, int count, bool lenient) const override;
    std::span<const TVocabularyEntry> BasicEntries() const override;
    TWortliste& ListWindow() const override;
    TQuizControlWindow& Control() const override;

private:
    std::unique_ptr<Ui::TQuizEinstellungen> Form;
    // In the order of the groups: ao, e, u, k, m, i.
    std::array<QCheckBox*, NounGroupCount> GroupBoxes{};
};

} // namespace sermora
