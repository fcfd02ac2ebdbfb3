// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Questions of the noun quiz about adjectives: a noun and an adjective in
// one case ("Dativ Plural von urbs magna?" -> "urbibus magnis"), and the
// comparison and adverb of an adjective ("Komparativ von acer?" ->
// "acrior").

#include "grammar/Vocabulary.h"

#include <optional>
#include <string>
#include <vector>

namespace sermora {

// One question's texts: what it asks, the answer expected, and another
// answer the lenient check takes (empty: none).
struct TAdjectiveQuestion {
    std::string QuestionText;
    std::string CorrectAnswer;
    std::string AlsoRight;
};

// Case number 0 to 9 (as NounQuestionText counts them) of the noun with the
// adjective in the noun's gender: the noun's form, one blank, the
// adjective's; leniently also the adjective first. Nothing when the noun
// has no gender or the adjective no form in that cell.
std::optional<TAdjectiveQuestion> AgreementQuestion(const TVocabularyEntry& noun,
                                                    std::size_t caseNumber,
                                                    const TVocabularyEntry& adjective);

// The comparative, superlative and adverb of the adjective, those it has:
// answered by the masculine nominative (the neuter plus of multus), or the
// adverb; leniently also the whole line ("acrior, acrius").
std::vector<TAdjectiveQuestion> ComparisonQuestions(const TVocabularyEntry& adjective);

} // namespace sermora
