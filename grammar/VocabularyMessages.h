// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Inside the vocabulary reader: every text the pupil reads about a line.
// Each message says what was understood and what is missing.

#include "grammar/VocabularyWords.h"

#include <string>
#include <string_view>

namespace sermora::reading::Say {

// The line as a whole. Examples in these messages are of the kind the
// caller wants (the noun window gives noun lines only), or of both kinds.
std::string EmptyLine(TWanted wanted);
std::string NoCommas(const TWord& word, TWanted wanted);
std::string SingleWord(const TWord& word, TWanted wanted);
std::string NotLatin(const TWord& word, TWanted wanted);
std::string TooLong(const TWord& word);
std::string Abbreviated(const TWord& word);
std::string NotUnderstood(const std::string& parts, TWanted wanted);
std::string Mixed(const std::string& parts);

// Verbs. `understood` lists what was read: "Infinitiv regere".
std::string MissingFirstPerson(const std::string& understood, const std::string& choices);
std::string MissingInfinitive(const std::string& understood);
std::string FirstPersonDoesNotFit(const std::string& understood, const TWord& first,
                                  const std::string& expected);
std::string UnknownVerbPart(const std::string& understood, const TWord& part);
std::string DeponentWithoutInfinitive(const TWord& first);
// Notes on an accepted verb, for the pupil.
std::string DeponentNote(const std::string& infinitive, const std::string& first);
std::string SemiDeponentNote(const std::string& infinitive, const std::string& perfect);
std::string FieriNote();
std::string FacereNote(const std::string& infinitive);
std::string IntransitiveNote(const std::string& infinitive, const std::string& impersonal);

// Nouns.
std::string GenderOnly();
std::string MissingGenitive(const TWord& nominative);
std::string UnknownGenitive(const TWord& nominative, const TWord& genitive);
std::string NominativeDoesNotFit(const TWord& nominative, const TWord& genitive,
                                 std::string_view declension);
std::string GenderDoesNotFit(const TWord& nominative, const TWord& genitive,
                             std::string_view declension);
std::string MissingGender(const TWord& nominative, const TWord& genitive);
// Nouns used only in the plural (castra, castrorum n. Pl.).
std::string PluralNeedsGenitivePlural(const TWord& nominative, const TWord& genitive);
std::string PluralNominativeDoesNotFit(const TWord& nominative, const TWord& genitive,
                                       std::string_view declension);
std::string IrregularNoun(const TWord& nominative);
std::string MasculineOfADeclension(const std::string& nominative);
std::string FeminineOfODeclension(const std::string& nominative);

// The names of the declensions as messages give them.
inline constexpr std::string_view ADeclension = "a-Deklination";
inline constexpr std::string_view ODeclension = "o-Deklination";
inline constexpr std::string_view EDeclension = "e-Deklination";
inline constexpr std::string_view UDeclension = "u-Deklination";
inline constexpr std::string_view ThirdDeclension = "3. Deklination";

} // namespace sermora::reading::Say
