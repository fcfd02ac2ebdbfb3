// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Scoring of a finished quiz run: the numbers of the evaluation window and
// the German school grade (1 best, 6 worst).

#include "grammar/RunRecord.h"
#include "quiz/QuizChain.h"

#include <string>
#include <string_view>
#include <vector>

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

enum class TReviewVerdict : std::uint8_t { Right, Wrong, Unanswered };

// One line of the review of a run: a question, the pupil's (first) answer,
// the expected answer and the verdict.
struct TReviewRow {
    int Number = 0;
    std::string Question;
    std::string Given;
    std::string Expected;
    TReviewVerdict Verdict = TReviewVerdict::Unanswered;
};

// "richtig", "falsch", "nicht beantwortet".
std::string_view ReviewVerdictText(TReviewVerdict verdict);

// One row per question of `run`, in the order of the run; none without a run.
std::vector<TReviewRow> ReviewRows(const TQuizRun& run);

// The questions of `run` answered wrongly or not at all, in their order,
// with their texts and expected answers and nothing else: what a repeat
// run is made of (TQuizRun::StartWith).
std::vector<TQuizQuestion> QuestionsToRepeat(const TQuizRun& run);

// The record of a scored run, made at `when` (local time, ISO 8601): its
// label, score and grade, and every question with the first answer, the
// verdict and what the question counts by. Nothing without a run.
TStoredRun StoredRunOf(const TQuizRun& run, std::string when);

// The review rows of a stored run, as the review list shows them.
std::vector<TReviewRow> ReviewRowsOf(const TStoredRun& run);

} // namespace sermora
