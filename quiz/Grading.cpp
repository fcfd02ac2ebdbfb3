// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/Grading.h"

#include <array>

namespace sermora {

namespace {

struct TGradeBand {
    int LowestPercent;
    std::string_view Grade;
};

// Tested from the top. The band of grade 2 is five points wide, that of
// grade 3 twenty.
constexpr std::array<TGradeBand, 5> GradeBands = {{
    {90, "1"},
    {85, "2"},
    {65, "3"},
    {45, "4"},
    {25, "5"},
}};

} // namespace

std::string_view SchoolGrade(int percent) {
    for (const TGradeBand& band : GradeBands) {
        if (percent >= band.LowestPercent) {
            return band.Grade;
        }
    }
    return "6";
}

TEvaluation Evaluate(const TQuizRun& run) {
    TEvaluation evaluation;
    evaluation.QuestionCount = run.QuestionCount();
    evaluation.Answered = run.AnsweredCount();
    evaluation.Correct = run.CorrectCount();
    if (evaluation.QuestionCount > 0) {
        evaluation.HasScore = true;
        evaluation.Percent = PercentOf(evaluation.Correct, evaluation.QuestionCount);
        evaluation.Grade = SchoolGrade(evaluation.Percent);
    }
    return evaluation;
}

} // namespace sermora
