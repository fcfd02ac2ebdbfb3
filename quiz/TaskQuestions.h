// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two tasks beside building a form: "Formen bestimmen" (the pupil says
// what a form is) and "Grundform nennen" (the pupil names its word). Their
// forms are drawn as the building task draws them, under the same boxes;
// the right answers are every analysis of the form among the run's words.

#include "grammar/FormAnalysis.h"
#include "grammar/Random.h"
#include "quiz/QuizChain.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>

namespace sermora {

// The question text of a task for `form`: "Bestimme: laudaveris",
// "Grundform von urbium?".
std::string TaskQuestionText(TQuizTask task, std::string_view form);

// Every right answer for `form` among the index's words, joined by
// " oder ": its determinations (those the answer boxes can give: finite
// verb forms, noun forms, a noun with its adjective: "urbibus magnis") or
// its headwords (for the pair its nominative: "urbs magna"), each once;
// empty when there is none, or when they do not fit into a question's 255
// characters.
std::string TaskAnswer(TQuizTask task, std::string_view form, const TFormIndex& words);

// Judges a determination or headword answer against every right one.
// A determination without a voice (a deponent's form) is also right with
// one; a headword follows the spelling rules of the run.
TAnswerVerdict CheckTaskAnswer(const TQuizQuestion& question, std::string_view given, bool lenient);

// Whether a determination question names the gender: a noun with its
// adjective ("Dativ Plural feminin").
bool TaskAsksGender(const TQuizQuestion& question);

// The questions of a task over a run's words: each takes a question of the
// building task and asks its form the task's way, a form not twice in a run
// while others are left. `cells` is the number of the building task's
// questions, which its draw goes through before it repeats one.
class TTaskQuestions {
public:
    TTaskQuestions(std::span<const TVocabularyEntry> words, TQuizTask task, std::size_t cells);

    // A question of the task made from the building task's next question,
    // or null when `build` gives none.
    std::unique_ptr<TQuizQuestion> Next(TQuizQuestion* prev, const TQuestionGenerator& build);

private:
    TFormIndex Index;
    TQuizTask Task;
    std::size_t Cells;
    std::unordered_set<std::string> Asked;
};

} // namespace sermora
