// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The built-in basic vocabulary: verbs, nouns and adjectives of the first school years,
// as lines a textbook prints, each with its German meaning ("laudare, laudo,
// laudavi, laudatum: loben"), and the same lines read by the vocabulary
// reader.

#include "grammar/Vocabulary.h"

#include <span>
#include <string_view>
#include <vector>

namespace sermora {

std::span<const std::string_view> BasicVerbLines();
std::span<const std::string_view> BasicNounLines();
std::span<const std::string_view> BasicAdjectiveLines();

// Whether the basic vocabulary marks the verb with this infinitive and
// perfect (lower case, without length marks: "venire", "veni"; "mori",
// "mortuus sum") as having no personal passive.
bool IsBasicIntransitive(std::string_view infinitive, std::string_view perfect);

// The lines read once, on first use, and kept for the program's lifetime.
const std::vector<TVocabularyEntry>& BasicVerbEntries();
const std::vector<TVocabularyEntry>& BasicNounEntries();
const std::vector<TVocabularyEntry>& BasicAdjectiveEntries();
// The nouns, then the adjectives: the words of the noun quiz.
const std::vector<TVocabularyEntry>& BasicNounAndAdjectiveEntries();

} // namespace sermora
