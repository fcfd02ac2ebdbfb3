// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/Grading.h"

#include <array>

namespace sermora {

namespace {

// One band of the grade table: its grade holds from LowestPercent up to the lowest percent of the
// band above it.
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

// The bands are tried from highest to lowest and the first one reached wins: 87 misses 90 and
// reaches 85, so it gets "2". Any value below 25, including a negative one, gets "6".
std::string_view SchoolGrade(int percent) {
    for (const TGradeBand& band : GradeBands) {
        if (percent >= band.LowestPercent) {
            return band.Grade;
        }
    }
    return "6";
}

// A run with no questions leaves HasScore false, so Percent and Grade keep their default values
// and the evaluation window leaves those labels as they were.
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

// Unanswered, and any value outside the three named ones, get the same text.
std::string_view ReviewVerdictText(TReviewVerdict verdict) {
    switch (verdict) {
    case TReviewVerdict::Right:
        return "richtig";
    case TReviewVerdict::Wrong:
        return "falsch";
    case TReviewVerdict::Unanswered:
        break;
    }
    return "nicht beantwortet";
}

// Walks the run's chain from its first question through Next, one row per question in run order.
std::vector<TReviewRow> ReviewRows(const TQuizRun& run) {
    std::vector<TReviewRow> rows;
    rows.reserve(static_cast<std::size_t>(run.QuestionCount()));
    for (const TQuizQuestion* question = run.FirstQuestion(); question != nullptr;
         question = question->Next) {
        TReviewRow row;
        row.Number = question->Number;
        row.Question = question->QuestionText;
        row.Given = question->GivenAnswer;
        row.Expected = question->CorrectAnswer;
        // An empty given answer counts as unanswered before IsCorrect is looked at.
        row.Verdict = question->GivenAnswer.empty() ? TReviewVerdict::Unanswered
                      : question->IsCorrect         ? TReviewVerdict::Right
                                                    : TReviewVerdict::Wrong;
        rows.push_back(std::move(row));
    }
    return rows;
}

// Takes every question not marked correct, unanswered ones too; each copy carries only the
// question and its expected answer, so the given answer and verdict start from a default
// question's values.
std::vector<TQuizQuestion> QuestionsToRepeat(const TQuizRun& run) {
    std::vector<TQuizQuestion> questions;
    for (const TQuizQuestion* question = run.FirstQuestion(); question != nullptr;
         question = question->Next) {
        if (!question->IsCorrect) {
            TQuizQuestion copy;
            copy.QuestionText = question->QuestionText;
            copy.CorrectAnswer = question->CorrectAnswer;
            questions.push_back(std::move(copy));
        }
    }
    return questions;
}

// An unscored run gives a default record, with no time and no questions.
TStoredRun StoredRunOf(const TQuizRun& run, std::string when) {
    TStoredRun stored;
    const TEvaluation evaluation = Evaluate(run);
    if (!evaluation.HasScore) {
        return stored;
    }
    stored.When = std::move(when);
    stored.Quiz = run.Label.Quiz;
    stored.Task = run.Label.Task;
    stored.Settings = run.Label.Settings;
    stored.Source = run.Label.Source;
    stored.Correct = evaluation.Correct;
    stored.Percent = evaluation.Percent;
    stored.Grade = evaluation.Grade;
    const std::vector<TReviewRow> rows = ReviewRows(run);
    // Advances alongside the rows, which ReviewRows built from this same chain, so each row is
    // paired with the question it came from.
    const TQuizQuestion* question = run.FirstQuestion();
    for (const TReviewRow& row : rows) {
        // The verdict is carried over by its underlying value, so TReviewVerdict and
        // TStoredVerdict must keep matching values.
        stored.Questions.push_back({row.Number, row.Question, row.Given, row.Expected,
                                    static_cast<TStoredVerdict>(row.Verdict), question->Word,
                                    question->Form, question->Group});
        question = question->Next;
    }
    return stored;
}

// The stored word, form and group are not part of a review row and are left out here.
std::vector<TReviewRow> ReviewRowsOf(const TStoredRun& run) {
    std::vector<TReviewRow> rows;
    for (const TStoredQuestion& question : run.Questions) {
        rows.push_back({question.Number, question.Question, question.Given, question.Expected,
                        static_cast<TReviewVerdict>(question.Verdict)});
    }
    return rows;
}

} // namespace sermora
