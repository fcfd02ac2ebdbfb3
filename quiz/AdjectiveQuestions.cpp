// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/AdjectiveQuestions.h"

#include "grammar/Utf8.h"
#include "quiz/NounQuestions.h"
#include "quiz/QuizChain.h"

namespace sermora {

std::optional<TAdjectiveQuestion> AgreementQuestion(const TVocabularyEntry& noun,
                                                    std::size_t caseNumber,
                                                    const TVocabularyEntry& adjective) {
    // Gender codes above genderNeuter mean no gender, so the question cannot be asked. caseNumber
    // counts from 0 and must stay below FormCount.
    if (noun.Kind != TVocabularyKind::Noun || adjective.Kind != TVocabularyKind::Adjective ||
        noun.Gender > genderNeuter || caseNumber >= FormCount) {
        return std::nullopt;
    }
    // Cells use the positive degree and 1-based form numbers, so caseNumber 7 reads form 8 of the
    // noun's gender.
    const TGenderCells cells = AdjectiveCells(adjective.Adjective, TDegree::Positive);
    const std::string& adjectiveForm =
        cells[CellIndex(noun.Gender, static_cast<std::uint8_t>(caseNumber + 1))];
    // A noun used only in the plural is named in the plural (castra magna).
    const std::uint8_t named = noun.PluralOnly ? 6 : 1;
    // The adjective's nominative in the noun's gender names the pair in the question, as in "urbs
    // magna".
    const std::string& adjectiveName = cells[CellIndex(noun.Gender, named)];
    TNoun declined = NounOf(noun);
    const std::string nounForm = GetNounForm(declined, static_cast<std::uint8_t>(caseNumber + 1));
    // If any of the three forms is missing, the whole question is dropped.
    if (adjectiveForm == NoForm || adjectiveName == NoForm || nounForm == NoForm) {
        return std::nullopt;
    }
    // The answer puts the noun first and the lenient answer puts the adjective first. Both are cut
    // to MaxQuizTextChars characters.
    return TAdjectiveQuestion{NounQuestionText(caseNumber, noun.Headword + " " + adjectiveName),
                              CutToChars(nounForm + " " + adjectiveForm, MaxQuizTextChars),
                              CutToChars(adjectiveForm + " " + nounForm, MaxQuizTextChars)};
}

std::vector<TAdjectiveQuestion> ComparisonQuestions(const TVocabularyEntry& adjective) {
    if (adjective.Kind != TVocabularyKind::Adjective) {
        return {};
    }
    const TAdjective& a = adjective.Adjective;
    const TComparison comparison = ComparisonOf(a);
    // m1 and n1 are the nominative singular cells of the masculine and the neuter.
    const auto m1 = CellIndex(genderMasculine, 1);
    const auto n1 = CellIndex(genderNeuter, 1);
    const TGenderCells comparative = AdjectiveCells(a, TDegree::Comparative);
    // If there is no masculine comparative, the neuter one is asked instead. The superlative below
    // has no such fallback.
    const std::string& comparativeForm =
        comparative[m1] == NoForm ? comparative[n1] : comparative[m1];
    const struct {
        const char* Title;
        std::string Answer;
        std::string Line;
    } asked[] = {
        {"Komparativ", comparativeForm, comparison.Comparative},
        {"Superlativ", AdjectiveCells(a, TDegree::Superlative)[m1], comparison.Superlative},
        {"Adverb", comparison.Adverb, comparison.Adverb},
    };
    std::vector<TAdjectiveQuestion> questions;
    // A degree with no form is skipped, so the list holds 0 to 3 questions.
    for (const auto& [title, answer, line] : asked) {
        if (answer == NoForm) {
            continue;
        }
        questions.push_back(
            {CutToChars(std::string(title) + " von " + adjective.Headword + "?", MaxQuizTextChars),
             answer, line == answer ? std::string() : line});
    }
    return questions;
}

} // namespace sermora
