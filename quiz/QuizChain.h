// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The question record shared by both quizzes and the state of one quiz run.
//
// A run is built completely when it starts: a chain of questions numbered
// 1 to QuestionCount, each linked to its neighbours. The run owns its chain;
// the links inside the records are plain, non-owning pointers between
// records of the same chain, and nothing outside the run keeps one. After
// Discard() (or a new Start()) no record of the old chain exists any more
// and CurrentQuestion() is null.

#include "grammar/AnswerCheck.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sermora {

// Longest text a question, a given answer or an expected answer may hold.
inline constexpr std::size_t MaxQuizTextChars = 255;

// The count field has two digits, so no run is longer than this; it also
// keeps every question number inside the 8-bit Number field.
inline constexpr int MaxQuestionCount = 99;

// What a question asks the pupil to do with a form: build it from its
// description ("Dativ Plural von urbs?"), say what it is ("Bestimme:
// urbibus") or name the word it belongs to ("Grundform von urbibus?").
enum class TQuizTask : std::uint8_t { BuildForm, DetermineForm, NameHeadword };

// One question of a run. A new record is all zero: empty texts, not
// correct, no links, number 0.
struct TQuizQuestion {
    std::string QuestionText;  // as shown to the pupil, at most 255 characters
    std::string GivenAnswer;   // first submitted answer; empty means unanswered
    std::string CorrectAnswer; // expected answer, at most 255 characters
    // Another answer the lenient check takes, or empty: the whole cell of a
    // nominal form ("laudatus, -a, -um" beside "laudatus").
    std::string AlsoRight;
    bool IsCorrect = false; // verdict on GivenAnswer
    // For DetermineForm and NameHeadword, CorrectAnswer holds every right
    // answer, joined by " oder ".
    TQuizTask Task = TQuizTask::BuildForm;
    // What the record counts the question by: the word asked, the kind of
    // form ("Perfekt, Konjunktiv, Passiv"; "Dativ, Plural") and a noun's
    // declension group. Filled by the generators; empty when not known.
    std::string Word;
    std::string Form;
    std::string Group;
    TQuizQuestion* Prev = nullptr;
    TQuizQuestion* Next = nullptr;
    std::uint8_t Number = 0; // position in the run, counted from 1
};

// Builds one question to follow `prev` (null for the first question of a
// run). It fills QuestionText and CorrectAnswer and sets Prev; the run sets
// Number and links Next. It returns null when it cannot build a question.
using TQuestionGenerator = std::function<std::unique_ptr<TQuizQuestion>(TQuizQuestion* prev)>;

// The number in the text of a count field: leading blanks are skipped, then
// digits are read up to the first character that is not a digit ("05" -> 5,
// "5_" -> 5, "__" -> 0, "" -> 0). Very long digit runs saturate instead of
// overflowing.
int QuestionCountFromText(std::string_view text);

// True when the count text asks for a run a quiz can hold (1 to 99
// questions). A start button refuses silently when this is false: there is
// no run of zero questions.
bool StartsRun(std::string_view countText);

// part * 100 / whole, truncating; 0 when whole is not positive.
int PercentOf(int part, int whole);

// What a run asked, in words, for the record of the runs: the quiz
// ("Verben-Quiz"), the task (what was ticked), the other settings and the
// source of the words. Set by the settings window that starts the run.
struct TRunLabel {
    std::string Quiz;
    std::string Task;
    std::string Settings;
    std::string Source;
};

// One quiz run as a value: its questions and answers, the first-answer
// rule, the counts its scoring needs and the repeat of its wrong questions.
// A settings window builds one and hands it to its quiz's control window;
// the evaluation scores it. A copy has records of its own, linked among
// themselves, at the same current question; a moved-from run has no run.
class TQuizRun {
public:
    TQuizRun() = default;
    TQuizRun(const TQuizRun& other);
    TQuizRun& operator=(const TQuizRun& other);
    TQuizRun(TQuizRun&& other) noexcept;
    TQuizRun& operator=(TQuizRun&& other) noexcept;
    ~TQuizRun() = default;

    // Discards any previous chain, then builds `count` questions with
    // `newQuestion`, numbers them 1..count, links them and makes question 1
    // current. A count outside 1..MaxQuestionCount, or a generator that
    // returns null, leaves no run at all and gives false. `lenient` chooses
    // the answer check of the whole run (see grammar/AnswerCheck.h).
    bool Start(int count, const TQuestionGenerator& newQuestion, bool lenient = false);

    // Discards any previous chain and makes a run of `questions`, in their
    // order: their texts and expected answers are kept, their answers and
    // verdicts cleared, and they are numbered from 1 and linked anew. No
    // questions, or more than MaxQuestionCount, leave no run and give false.
    bool StartWith(std::vector<TQuizQuestion> questions, bool lenient = false);

    // What the run asked, for the record; a repeat keeps it.
    TRunLabel Label;

    // Whether this run checks answers leniently.
    bool Lenient() const { return LenientCheck; }

    // "Falsche wiederholen": a new run of this run's questions that were
    // answered wrongly or not at all, in their order, unanswered and
    // checked the same way. No run (HasRun() false) when every question
    // was right.
    TQuizRun WrongOnes() const;

    // Ends the run: every record is released, CurrentQuestion() is null and
    // QuestionCount() is 0.
    void Discard();

    bool HasRun() const { return CurrentQuestionPtr != nullptr; }

    // The question shown in the question window; null when there is no run.
    const TQuizQuestion* CurrentQuestion() const { return CurrentQuestionPtr; }
    // Question 1, for walking the chain with Next; null when there is no run.
    const TQuizQuestion* FirstQuestion() const;
    // The number of questions of the run; 0 when there is no run.
    int QuestionCount() const { return Count; }
    // True when the current question is the last of the run.
    bool IsLastQuestion() const;

    // Navigation without wrap-around; each does nothing at its end of the
    // chain or when there is no run.
    void ToBegin();
    void BackOne();
    void ForwardOne();
    void ToEnd();

    // Judges the first 255 characters of `answer` against the current
    // question's CorrectAnswer: byte for byte but for the blanks at the ends
    // (case, length marks and every other byte count), or leniently in a
    // lenient run. The first submission on a question is stored as its GivenAnswer
    // and its verdict as IsCorrect; a later one is judged for the pupil to
    // see (LastVerdict) but changes neither. Returns the verdict; false,
    // storing nothing, when there is no run.
    bool CheckAnswer(std::string_view answer);

    // The verdict of the last CheckAnswer.
    const TAnswerVerdict& LastVerdict() const { return Verdict; }

    // Questions with a non-empty GivenAnswer, and those judged correct.
    int AnsweredCount() const;
    int CorrectCount() const;
    // The two progress percentages (count * 100 / QuestionCount, truncating);
    // 0 when there is no run.
    int AnsweredPercent() const { return PercentOf(AnsweredCount(), Count); }
    int CorrectPercent() const { return PercentOf(CorrectCount(), Count); }

private:
    std::vector<std::unique_ptr<TQuizQuestion>> Chain;
    void Link();

    TQuizQuestion* CurrentQuestionPtr = nullptr;
    int Count = 0;
    bool LenientCheck = false;
    TAnswerVerdict Verdict;
};

// The caption of the question number label: "Frage 7:".
std::string QuestionCaption(const TQuizQuestion& question);

// The verdict text under the answer: "Richtig!", or "Falsch, die richtige
// Antwort lautet: " followed by the expected answer, cut to 255 characters.
std::string VerdictText(const TQuizQuestion& question);

// The same for one submission's verdict: a right variant reads
// "Richtig! (Schulform: laudaverunt)"; a wrong answer that differs only in
// length marks or case says so and names the lenient option.
std::string VerdictText(const TQuizQuestion& question, const TAnswerVerdict& verdict);

} // namespace sermora
