// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Scoring of a finished quiz run: the numbers of the evaluation window and
// the German school grade (1 best, 6 worst).

#include "quiz/QuizChain.h"

#include <string_view>

namespace sermora {

// The grade digit for a whole-number percentage: "1" from 90, "2" from 85,
// "3" from 65, "4" from 45, "5" from 25, "6" below.
std::string_view SchoolGrade(int percent);

struct TEvaluation {
    int QuestionCount = 0;
    int Answered = 0;
    int Correct = 0;
    // False when the run has no questions: the window then keeps the
    // percentage and grade it showed before, and nothing is divided.
    bool HasScore = false;
    int Percent = 0;        // Correct * 100 / QuestionCount, truncating
    std::string_view Grade; // SchoolGrade(Percent); empty without a score
};

// The evaluation of a run. Unanswered questions count as not correct. A
// discarded run (or one never started) gives zero counts and no score.
TEvaluation Evaluate(const TQuizRun& run);

} // namespace sermora
