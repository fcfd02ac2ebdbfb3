// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The quiz on paper: the evaluation of a run with every question, and a
// worksheet with its answer key.

#include "quiz/QuizChain.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

class QPushButton;

namespace sermora {

// One question of a run as the sheets list it.
struct TSheetQuestion {
    int Number = 0;
    std::string Question;
    std::string Given;
    std::string Correct;
    bool IsCorrect = false;
};

// Every question of `run`, in its order; empty without a run.
std::vector<TSheetQuestion> SheetQuestions(const TQuizRun& run);

// The numbers the evaluation window shows, as it shows them.
struct TEvaluationTexts {
    QString Questions;
    QString Answered;
    QString Correct;
    QString Percent;
    QString Grade;
};

// Name and date lines, the totals, the percentage, the grade, then every
// question with the given and the right answer and the verdict.
QString EvaluationSheetHtml(const TEvaluationTexts& numbers,
                            const std::vector<TSheetQuestion>& questions);

// Page 1 onwards: `title`, name and date lines and the numbered questions,
// each with a writing line; the answer key, with the same numbers, starts
// on a new page.
QString WorksheetHtml(const QString& title, const std::vector<TSheetQuestion>& questions);

// Makes `button` open a small menu with "&Drucken..." and "Als &PDF
// speichern..." (actions WorksheetPrintAction, WorksheetPdfAction). Each
// builds a fresh worksheet with `build`, which fills a run of its own and
// gives false when the settings allow no question; then a message says so
// and nothing is printed.
void AddWorksheetMenu(QPushButton& button, const QString& title, const QString& fileName,
                      std::function<bool(TQuizRun&)> build);

} // namespace sermora
