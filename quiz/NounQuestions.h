// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Questions of the noun quiz: one case form of a built-in example noun from
// the declension groups the pupil ticked; the expected answer comes from the
// declension engine.

#include "grammar/Random.h"
#include "quiz/QuizChain.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace sermora {

inline constexpr std::size_t NounGroupCount = 6;
inline constexpr std::size_t NounVariantCount = 3;
inline constexpr std::size_t NounCaseCount = 10;

// The declension groups, in the order of the settings window's boxes.
enum TNounQuizGroup : std::uint8_t {
    groupAO,        // servus, serva, tectum
    groupE,         // res
    groupU,         // fructus, genu
    groupConsonant, // consul, vox, nomen
    groupMixed,     // gens
    groupI          // turris, mare
};

// What the noun quiz may ask, read from the settings window when a run
// starts: one box per declension group.
struct TNounQuizChoices {
    std::array<bool, NounGroupCount> Groups{};
    // Only over vocabulary entries: each noun question pairs the noun with
    // an adjective of the entries; the adjectives' comparison and adverb
    // are asked as well.
    bool WithAdjective = false;
    bool Comparison = false;
};

// True when at least one group is ticked (every group has a noun).
bool CanAsk(const TNounQuizChoices& choices);

// The question text for case number 0 to 9 of a noun ("Dativ Plural von
// turris?"), cut to 255 characters.
std::string NounQuestionText(std::size_t caseNumber, std::string_view nominative);

// The kind of form of case number 0 to 9, as the record counts it: case
// and number ("Dativ, Plural").
std::string NounFormKind(std::size_t caseNumber);

// The name of a declension group in the record ("i-Deklination").
std::string_view NounGroupName(std::size_t group);

// What `choices` ask, in words, for the record: the ticked groups' names.
std::string NounTaskText(const TNounQuizChoices& choices);

// A new question to follow `prev` (null for the first of a run), with
// QuestionText ("Dativ Plural von turris?") and CorrectAnswer filled and
// Prev set; Number and Next are left to the run. Draws variant and group
// (both again until the group is ticked and holds a noun in that variant),
// then the case. When CanAsk(choices) is false it draws nothing and returns
// null.
std::unique_ptr<TQuizQuestion> NewNounQuestion(TQuizQuestion* prev, const TNounQuizChoices& choices,
                                               TRandom& random);

} // namespace sermora
