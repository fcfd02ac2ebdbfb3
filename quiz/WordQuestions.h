// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Questions of both quizzes over vocabulary entries: the built-in basic
// vocabulary or the pupil's own list. The question texts and the tense grid
// are those of the example-word quizzes; the words come from the entries
// that the class or group boxes admit. A run asks no question twice until
// every possible question has been asked.

#include "grammar/Random.h"
#include "grammar/Vocabulary.h"
#include "quiz/AdjectiveQuestions.h"
#include "quiz/NounQuestions.h"
#include "quiz/Practice.h"
#include "quiz/QuizChain.h"
#include "quiz/VerbQuestions.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sermora {

// Where a quiz takes its words from.
enum class TWordSource : std::uint8_t {
    Examples,        // the built-in example words, drawn as always
    BasicVocabulary, // the built-in basic vocabulary
    OwnList,         // the lines of the quiz's list window
};

// Whole numbers 0 to n-1 in random order, each once, then again in a new
// order, never the same number twice in a row: a lazy Fisher-Yates shuffle
// that remembers only the places it has swapped, so that a draw costs the
// same however large n is.
class TDrawWithoutRepetition {
public:
    explicit TDrawWithoutRepetition(std::size_t n) : Size(n) {}
    std::size_t Count() const { return Size; }
    // The next number; n must be at least 1.
    std::size_t Next(TRandom& random);

private:
    std::size_t Size;
    std::size_t Drawn = 0;
    std::size_t Last = SIZE_MAX; // the number drawn before, none yet
    std::unordered_map<std::size_t, std::size_t> Moved;
};

// The declension group box that admits a noun of this class: ao = 1 to 4,
// e = 5, u = 6 and 7, k = 8 to 10, m = 11, i = 12 and 13. NounGroupCount
// for a class outside these.
std::size_t NounGroupOf(TDeclClass declClass);

// The verb questions that the choices allow over `entries` (only Verb
// entries count; `entries` must outlive this). A regular verb is admitted
// by the box of its class, a verb with an irregular-forms table by
// choices.Irregular. A verb without passive is never asked a passive form,
// a verb without perfect stem no perfect-system active form, one without
// supine no perfect-system passive form. With choices.NominalForms every
// nominal form a verb has is asked as well, answered by its first word
// group (laudatus; laudatum esse; laudans; the genitive laudandi).
class TVerbWordQuestions {
public:
    TVerbWordQuestions(std::span<const TVocabularyEntry> entries, const TVerbQuizChoices& choices);

    std::size_t WordCount() const { return Words.size(); }
    // The number of different questions; 0 when nothing can be asked.
    std::size_t QuestionCount() const { return Draws.Count(); }
    // Empty when a question can be asked; otherwise one German line that
    // says why not.
    std::string Shortage() const;

    // The next question, with Prev set; null when nothing can be asked.
    std::unique_ptr<TQuizQuestion> Next(TQuizQuestion* prev, TRandom& random);
    // Question `number` (below QuestionCount()) of the list, with Prev set.
    std::unique_ptr<TQuizQuestion> Question(std::size_t number, TQuizQuestion* prev) const;

    // "Schwächen üben": from now on questions are drawn by their weights
    // in `boxes` (quiz/Practice.h), still none twice.
    void Practise(const TLeitnerBoxes& boxes);

private:
    struct TCell {
        std::uint8_t Tense;
        std::uint8_t Cell;
    };
    std::size_t VerbCount = 0;
    bool AnyCell = false;
    std::vector<const TVocabularyEntry*> Words;
    std::vector<std::uint8_t> Kinds; // per word: index into Cells
    std::vector<std::size_t> Ends;   // per word: questions up to and including it
    std::array<std::vector<TCell>, 8> Cells{};
    bool NominalForms = false;
    TDrawWithoutRepetition Draws{0};
    std::optional<TWeightedDraw> Weighted;
};

// The noun questions that the group boxes allow over `entries` (only Noun
// entries count; `entries` must outlive this): every case of every
// admitted noun; of a noun used only in the plural, the plural cases but
// its nominative, which the question names. With choices.WithAdjective a
// noun question asks the noun together with an adjective of the entries
// drawn at random (AgreementQuestion); with choices.Comparison the
// adjectives' comparative, superlative and adverb are asked as well.
class TNounWordQuestions {
public:
    TNounWordQuestions(std::span<const TVocabularyEntry> entries, const TNounQuizChoices& choices);

    std::size_t WordCount() const { return Words.size(); }
    std::size_t QuestionCount() const { return Draws.Count(); }
    std::string Shortage() const;
    std::unique_ptr<TQuizQuestion> Next(TQuizQuestion* prev, TRandom& random);
    // Question `number`; with `random`, a noun's question is paired with an
    // adjective when the boxes ask for it.
    std::unique_ptr<TQuizQuestion> Question(std::size_t number, TQuizQuestion* prev,
                                            TRandom* random = nullptr) const;
    void Practise(const TLeitnerBoxes& boxes);

private:
    // The noun question with an adjective in agreement, when one fits.
    void PairWithAdjective(TQuizQuestion& question, const TVocabularyEntry& noun,
                           std::size_t caseNumber, TRandom& random) const;

    std::size_t NounCount = 0;
    std::vector<const TVocabularyEntry*> Adjectives;
    bool WithAdjective = false;
    std::vector<TAdjectiveQuestion> ComparisonAsked;
    std::vector<const TVocabularyEntry*> Words;
    std::vector<std::size_t> Ends; // per word: questions up to and including it
    TDrawWithoutRepetition Draws{0};
    std::optional<TWeightedDraw> Weighted;
};

} // namespace sermora
