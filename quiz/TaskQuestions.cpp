// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/TaskQuestions.h"

#include "grammar/AnswerCheck.h"
#include "grammar/Utf8.h"
#include "quiz/AdjectiveQuestions.h"

#include <algorithm>
#include <vector>

namespace sermora {

namespace {

constexpr std::string_view Or = " oder ";

std::vector<std::string_view> Alternatives(std::string_view joined) {
    std::vector<std::string_view> parts;
    for (std::size_t pos = 0; pos <= joined.size();) {
        const std::size_t next = std::min(joined.find(Or, pos), joined.size());
        parts.push_back(joined.substr(pos, next - pos));
        pos = next + Or.size();
    }
    return parts;
}

// What the answer boxes can say: the person, number, mood, tense and voice
// of a finite verb form; the case and number (and gender) of a noun's.
bool BoxesCanSay(const TFormFeatures& features) {
    return features.Kind == TFormKind::Finite || features.Kind == TFormKind::Noun;
}

std::string_view WithoutVoice(std::string_view determination) {
    for (const std::string_view voice : {" Aktiv", " Passiv"}) {
        if (determination.ends_with(voice)) {
            return determination.substr(0, determination.size() - voice.size());
        }
    }
    return determination;
}

bool HasVoice(std::string_view determination) {
    return WithoutVoice(determination).size() != determination.size();
}

// Adds a right answer unless it is empty or there already.
void AddOnce(std::vector<std::string>& answers, std::string answer) {
    if (!answer.empty() && std::find(answers.begin(), answers.end(), answer) == answers.end()) {
        answers.push_back(std::move(answer));
    }
}

// A noun and its adjective in one case ("urbibus magnis"): the cells in
// which both stand, the adjective in the noun's gender. The determination
// names the gender; the headword is the pair's nominative ("urbs magna").
void AddPairAnswers(std::vector<std::string>& answers, TQuizTask task, std::string_view pair,
                    const TFormIndex& words) {
    const std::size_t blank = pair.find(' ');
    if (blank == std::string_view::npos || pair.find(' ', blank + 1) != std::string_view::npos) {
        return;
    }
    const std::vector<TAnalysis> adjectives = words.Analyse(pair.substr(blank + 1));
    for (const TAnalysis& noun : words.Analyse(pair.substr(0, blank))) {
        if (noun.Features.Kind != TFormKind::Noun || noun.Word >= words.Words().size()) {
            continue;
        }
        const TVocabularyEntry& nounEntry = words.Words()[noun.Word];
        for (const TAnalysis& adjective : adjectives) {
            const TFormFeatures& f = adjective.Features;
            if (f.Kind != TFormKind::Adjective || f.Degree != 1 || f.Case != noun.Features.Case ||
                f.Number != noun.Features.Number || f.Gender != nounEntry.Gender + 1 ||
                adjective.Word >= words.Words().size()) {
                continue;
            }
            if (task == TQuizTask::DetermineForm) {
                AddOnce(answers, DeterminationText(f));
            } else if (const auto named = AgreementQuestion(nounEntry, nounEntry.PluralOnly ? 5 : 0,
                                                            words.Words()[adjective.Word])) {
                AddOnce(answers, named->CorrectAnswer);
            }
        }
    }
}

} // namespace

std::string TaskQuestionText(TQuizTask task, std::string_view form) {
    const std::string text = task == TQuizTask::NameHeadword
                                 ? "Grundform von " + std::string(form) + "?"
                                 : "Bestimme: " + std::string(form);
    return CutToChars(text, MaxQuizTextChars);
}

std::string TaskAnswer(TQuizTask task, std::string_view form, const TFormIndex& words) {
    std::vector<std::string> answers;
    AddPairAnswers(answers, task, SpellingKey(form), words);
    for (const TAnalysis& analysis : words.Analyse(form)) {
        if (!analysis.SchoolForm.empty()) {
            continue; // the form is asked as it is; its variants stand for others
        }
        if (task == TQuizTask::NameHeadword) {
            AddOnce(answers, words.HeadwordOf(analysis.Word));
        } else if (BoxesCanSay(analysis.Features)) {
            AddOnce(answers, DeterminationText(analysis.Features));
        }
    }
    std::string joined;
    for (const std::string& answer : answers) {
        joined += (joined.empty() ? "" : std::string(Or)) + answer;
    }
    return CharCount(joined) <= MaxQuizTextChars ? joined : std::string();
}

TAnswerVerdict CheckTaskAnswer(const TQuizQuestion& question, std::string_view given,
                               bool lenient) {
    const std::string_view typed = TrimmedBlanks(given);
    for (const std::string_view right : Alternatives(question.CorrectAnswer)) {
        if (right.empty()) {
            continue;
        }
        if (question.Task == TQuizTask::NameHeadword) {
            TAnswerVerdict verdict = CheckAnswerText(typed, right, lenient);
            if (verdict.Right) {
                return verdict;
            }
            continue;
        }
        if (typed == right || (!HasVoice(right) && WithoutVoice(typed) == right)) {
            return {true, {}, false};
        }
    }
    return {};
}

bool TaskAsksGender(const TQuizQuestion& question) {
    if (question.Task != TQuizTask::DetermineForm) {
        return false;
    }
    const std::span<const std::string_view> genders = GenderNames();
    return std::ranges::any_of(Alternatives(question.CorrectAnswer), [&](std::string_view right) {
        return std::ranges::any_of(genders.subspan(1), [&](std::string_view gender) {
            const std::size_t before = right.size() - gender.size();
            return right.ends_with(gender) && before > 0 && right[before - 1] == ' ';
        });
    });
}

TTaskQuestions::TTaskQuestions(std::span<const TVocabularyEntry> words, TQuizTask task,
                               std::size_t cells)
    : Index(std::vector<TVocabularyEntry>(words.begin(), words.end())), Task(task), Cells(cells) {}

std::unique_ptr<TQuizQuestion> TTaskQuestions::Next(TQuizQuestion* prev,
                                                    const TQuestionGenerator& build) {
    // A form that stands in several cells (laudaveris, mari) comes from more
    // than one draw. Any 2 * Cells draws in a row hold a whole round of the
    // building task's draw, and so every form: when none of them is new,
    // every form has been asked, and a new round begins.
    std::unique_ptr<TQuizQuestion> last;
    std::string lastKey;
    for (std::size_t attempt = 0; attempt <= 2 * Cells; ++attempt) {
        std::unique_ptr<TQuizQuestion> question = build(prev);
        if (!question) {
            return nullptr;
        }
        const std::string form = question->CorrectAnswer;
        std::string answer = TaskAnswer(Task, form, Index);
        if (answer.empty()) {
            continue;
        }
        question->QuestionText = TaskQuestionText(Task, form);
        question->CorrectAnswer = std::move(answer);
        question->AlsoRight.clear();
        question->Task = Task;
        std::string key = SpellingKey(form);
        if (Asked.insert(key).second) {
            return question;
        }
        last = std::move(question);
        lastKey = std::move(key);
    }
    Asked.clear();
    if (last) {
        Asked.insert(lastKey);
    }
    return last;
}

} // namespace sermora
