// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The quiz on paper: the evaluation of a run with every question, and a
// worksheet with its answer key.

#include "quiz/Grading.h"
#include "quiz/QuizChain.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

class QPushButton;

namespace sermora {

// The numbers the evaluation window shows, as it shows them.
struct TEvaluationTexts {
    QString Questions;
    QString Answered;
    QString Correct;
    QString Percent;
    QString Grade;
};

// Name and date lines, the totals, the percentage, the grade, then every
// question with the given and the right answer and the verdict, as the
// review list shows them.
QString EvaluationSheetHtml(const TEvaluationTexts& numbers,
                            const std::vector<TReviewRow>& questions);

// Page 1 onwards: `title`, name and date lines and the numbered questions,
// each with a writing line; the answer key, with the same numbers, starts
// on a new page.
QString WorksheetHtml(const QString& title, const std::vector<TReviewRow>& questions);

// Makes `button` open a small menu with "&Drucken..." and "Als &PDF
// speichern..." (actions WorksheetPrintAction, WorksheetPdfAction). Each
// builds a fresh worksheet with `build`, which fills a run of its own and
// gives false when the settings allow no question; then a message says so
// and nothing is printed.
void AddWorksheetMenu(QPushButton& button, const QString& title, const QString& fileName,
                      std::function<bool(TQuizRun&)> build);

} // namespace sermora
