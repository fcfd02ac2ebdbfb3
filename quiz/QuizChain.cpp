// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/QuizChain.h"

#include "quiz/TaskQuestions.h"

#include "grammar/Utf8.h"
#include "quiz/VerbQuestions.h"

#include <utility>

namespace sermora {

int QuestionCountFromText(std::string_view text) {
    std::size_t pos = 0;
    // Only spaces are skipped; a leading tab or sign ends the number at 0.
    while (pos < text.size() && text[pos] == ' ') {
        ++pos;
    }
    // Far above any count a quiz accepts, and far below INT_MAX / 10, so the
    // next digit can never overflow.
    constexpr int saturated = 1'000'000;
    int value = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        // Once the value reaches the cap, further digits are read but ignored: "12345678" stops at
        // 1234567.
        if (value < saturated) {
            value = value * 10 + (text[pos] - '0');
        }
    }
    return value;
}

bool StartsRun(std::string_view countText) {
    const int count = QuestionCountFromText(countText);
    return count >= 1 && count <= MaxQuestionCount;
}

int PercentOf(int part, int whole) {
    if (whole <= 0) {
        return 0;
    }
    // Truncates: 2 of 3 gives 66.
    return part * 100 / whole;
}

// The copied records first carry the other chain's Prev and Next pointers; Link() replaces them
// with links inside this chain, renumbers, sets Count and points at question 1.
TQuizRun::TQuizRun(const TQuizRun& other)
    : Label(other.Label), LenientCheck(other.LenientCheck), Verdict(other.Verdict) {
    Chain.reserve(other.Chain.size());
    for (const auto& question : other.Chain) {
        Chain.push_back(std::make_unique<TQuizQuestion>(*question));
    }
    Link();
    if (other.CurrentQuestionPtr != nullptr) {
        // Restores the same current question by its 1-based Number, which Link() has just made
        // equal to its index plus one.
        CurrentQuestionPtr = Chain[other.CurrentQuestionPtr->Number - 1U].get();
    }
}

TQuizRun& TQuizRun::operator=(const TQuizRun& other) {
    // Builds a full copy first and then move-assigns it, so this run gets records of its own.
    if (this != &other) {
        *this = TQuizRun(other);
    }
    return *this;
}

// Starts from the default members and lets move assignment do the work.
TQuizRun::TQuizRun(TQuizRun&& other) noexcept {
    *this = std::move(other);
}

TQuizRun& TQuizRun::operator=(TQuizRun&& other) noexcept {
    if (this != &other) {
        // The records stay where they are: the links and the current
        // question move along with the chain.
        Chain = std::move(other.Chain);
        // Moving the vector keeps the heap records in place, so the current pointer and every Prev
        // and Next stay valid for this run; the source is left with no current question.
        CurrentQuestionPtr = std::exchange(other.CurrentQuestionPtr, nullptr);
        Count = std::exchange(other.Count, 0);
        Label = std::move(other.Label);
        LenientCheck = other.LenientCheck;
        Verdict = std::exchange(other.Verdict, {});
        // A moved-from vector is only valid, not surely empty; clearing it makes the source hold
        // no records.
        other.Chain.clear();
    }
    return *this;
}

TQuizRun TQuizRun::WrongOnes() const {
    std::vector<TQuizQuestion> questions;
    for (const auto& question : Chain) {
        // IsCorrect is false for unanswered questions too, so they are repeated along with the
        // wrong ones.
        if (!question->IsCorrect) {
            // Only the content fields are copied: the answer, verdict, links and number stay
            // fresh, and StartWith numbers and links them anew.
            TQuizQuestion again;
            again.QuestionText = question->QuestionText;
            again.CorrectAnswer = question->CorrectAnswer;
            again.AlsoRight = question->AlsoRight;
            again.Task = question->Task;
            again.Word = question->Word;
            again.Form = question->Form;
            again.Group = question->Group;
            questions.push_back(std::move(again));
        }
    }
    TQuizRun repeat;
    // With no questions StartWith gives false and `repeat` has no run, but the label is still set
    // below.
    repeat.StartWith(std::move(questions), LenientCheck);
    repeat.Label = Label;
    // The suffix is added once, so a repeat of a repeat keeps a single " (Wiederholung)".
    if (!repeat.Label.Task.ends_with(" (Wiederholung)")) {
        repeat.Label.Task += " (Wiederholung)";
    }
    return repeat;
}

bool TQuizRun::Start(int count, const TQuestionGenerator& newQuestion, bool lenient) {
    // Discarding first means any failure below leaves no run; LenientCheck is set even then.
    Discard();
    LenientCheck = lenient;
    // Checking the range before `reserve` keeps the size cast non-negative and every Number within
    // uint8_t.
    if (count < 1 || count > MaxQuestionCount) {
        return false;
    }
    Chain.reserve(static_cast<std::size_t>(count));
    TQuizQuestion* last = nullptr;
    for (int number = 1; number <= count; ++number) {
        // The generator sees the previous record, null for question 1; its Prev, Next and Number
        // are overwritten below whatever it set.
        std::unique_ptr<TQuizQuestion> question = newQuestion(last);
        if (!question) {
            // Releases the questions already built, so a run is either complete or absent.
            Discard();
            return false;
        }
        question->Prev = last;
        question->Next = nullptr;
        question->Number = static_cast<std::uint8_t>(number);
        if (last != nullptr) {
            last->Next = question.get();
        }
        last = question.get();
        Chain.push_back(std::move(question));
    }
    // Count and the current question are set only after every question was built, so HasRun()
    // stays false until then.
    Count = count;
    CurrentQuestionPtr = Chain.front().get();
    return true;
}

bool TQuizRun::StartWith(std::vector<TQuizQuestion> questions, bool lenient) {
    Discard();
    LenientCheck = lenient;
    if (questions.empty() || questions.size() > static_cast<std::size_t>(MaxQuestionCount)) {
        return false;
    }
    Chain.reserve(questions.size());
    for (TQuizQuestion& question : questions) {
        // A fresh record leaves GivenAnswer empty and IsCorrect false, so each question starts
        // unanswered.
        auto record = std::make_unique<TQuizQuestion>();
        record->QuestionText = std::move(question.QuestionText);
        record->CorrectAnswer = std::move(question.CorrectAnswer);
        record->AlsoRight = std::move(question.AlsoRight);
        record->Task = question.Task;
        record->Word = std::move(question.Word);
        record->Form = std::move(question.Form);
        record->Group = std::move(question.Group);
        Chain.push_back(std::move(record));
    }
    Link();
    return true;
}

void TQuizRun::Link() {
    TQuizQuestion* last = nullptr;
    int number = 0;
    for (const auto& question : Chain) {
        question->Prev = last;
        question->Next = nullptr;
        // Numbers run from 1; Count ends as the chain's length.
        question->Number = static_cast<std::uint8_t>(++number);
        if (last != nullptr) {
            last->Next = question.get();
        }
        last = question.get();
    }
    Count = number;
    // An empty chain leaves no current question, so HasRun() is false.
    CurrentQuestionPtr = Chain.empty() ? nullptr : Chain.front().get();
}

void TQuizRun::Discard() {
    // Forget the pointers before the records they point at go.
    CurrentQuestionPtr = nullptr;
    Count = 0;
    // The records are released only after the current pointer is cleared; the last verdict is
    // reset as well.
    Chain.clear();
    Verdict = {};
}

const TQuizQuestion* TQuizRun::FirstQuestion() const {
    return Chain.empty() ? nullptr : Chain.front().get();
}

bool TQuizRun::IsLastQuestion() const {
    // Last means the current Number equals Count; with no run this is false.
    return CurrentQuestionPtr != nullptr && CurrentQuestionPtr->Number == Count;
}

// Walks back one link at a time until question 1 or a record without Prev.
void TQuizRun::ToBegin() {
    while (CurrentQuestionPtr != nullptr && CurrentQuestionPtr->Number > 1 &&
           CurrentQuestionPtr->Prev != nullptr) {
        CurrentQuestionPtr = CurrentQuestionPtr->Prev;
    }
}

void TQuizRun::BackOne() {
    if (CurrentQuestionPtr != nullptr && CurrentQuestionPtr->Number > 1 &&
        CurrentQuestionPtr->Prev != nullptr) {
        CurrentQuestionPtr = CurrentQuestionPtr->Prev;
    }
}

void TQuizRun::ForwardOne() {
    if (CurrentQuestionPtr != nullptr && CurrentQuestionPtr->Number < Count &&
        CurrentQuestionPtr->Next != nullptr) {
        CurrentQuestionPtr = CurrentQuestionPtr->Next;
    }
}

void TQuizRun::ToEnd() {
    while (CurrentQuestionPtr != nullptr && CurrentQuestionPtr->Number < Count &&
           CurrentQuestionPtr->Next != nullptr) {
        CurrentQuestionPtr = CurrentQuestionPtr->Next;
    }
}

// Each call replaces Verdict, even when the answer is not stored.
bool TQuizRun::CheckAnswer(std::string_view answer) {
    if (CurrentQuestionPtr == nullptr) {
        return false;
    }
    TQuizQuestion& question = *CurrentQuestionPtr;
    const std::string given = CutToChars(answer, MaxQuizTextChars);
    // Without leniency this is equality of the bytes between the blanks at
    // the ends: no case folding, no normalisation.
    if (question.Task == TQuizTask::BuildForm) {
        Verdict = CheckAnswerText(given, question.CorrectAnswer, LenientCheck,
                                  AskedVerbForm(question.QuestionText));
    } else {
        Verdict = CheckTaskAnswer(question, given, LenientCheck);
    }
    // In a lenient run, a wrong answer whose spelling key matches AlsoRight counts as right, with
    // no school form and no spelling-only note.
    if (!Verdict.Right && LenientCheck && !question.AlsoRight.empty() &&
        SpellingKey(given) == SpellingKey(question.AlsoRight)) {
        Verdict = TAnswerVerdict{true, {}, false};
    }
    // The first non-empty submission is final; an answer that is empty after cutting leaves the
    // question unanswered, so a later answer is still stored.
    if (question.GivenAnswer.empty()) {
        question.GivenAnswer = given;
        question.IsCorrect = Verdict.Right;
    }
    return Verdict.Right;
}

int TQuizRun::AnsweredCount() const {
    int answered = 0;
    for (const auto& question : Chain) {
        if (!question->GivenAnswer.empty()) {
            ++answered;
        }
    }
    return answered;
}

int TQuizRun::CorrectCount() const {
    int correct = 0;
    for (const auto& question : Chain) {
        if (question->IsCorrect) {
            ++correct;
        }
    }
    return correct;
}

std::string QuestionCaption(const TQuizQuestion& question) {
    return "Frage " + std::to_string(question.Number) + ":";
}

// Reads the stored IsCorrect, not the last verdict.
std::string VerdictText(const TQuizQuestion& question) {
    if (question.IsCorrect) {
        return "Richtig!";
    }
    return CutToChars("Falsch, die richtige Antwort lautet: " + question.CorrectAnswer,
                      MaxQuizTextChars);
}

std::string VerdictText(const TQuizQuestion& question, const TAnswerVerdict& verdict) {
    // A right answer with a school form names it; SpellingOnly adds its hint only to a wrong
    // answer.
    if (verdict.Right && !verdict.SchoolForm.empty()) {
        return CutToChars("Richtig! (Schulform: " + verdict.SchoolForm + ")", MaxQuizTextChars);
    }
    if (verdict.Right) {
        return "Richtig!";
    }
    std::string text = "Falsch, die richtige Antwort lautet: " + question.CorrectAnswer;
    if (verdict.SpellingOnly) {
        text += ". Nur Längenzeichen oder Groß-/Kleinschreibung weichen ab – mit „Schreibweise "
                "großzügig prüfen“ zählt das als richtig.";
    }
    return CutToChars(text, MaxQuizTextChars);
}

} // namespace sermora
