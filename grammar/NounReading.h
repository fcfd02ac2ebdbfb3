// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Inside the vocabulary reader: a nominative and a genitive read as a noun,
// its class found by the rules of school grammar.

#include "grammar/VocabularyWords.h"

#include <optional>

namespace sermora::reading {

struct TNounReading {
    TVocabularyEntry Entry;
    // The genitive has a declension's ending and fits the nominative: the
    // line is a noun even when it is refused.
    bool Recognized = false;
};

// `gender` is empty when the line gives none. A genitive plural makes the
// noun one used only in the plural (castra, castrorum); `pluralMarked` says
// that the line marks it so ("Pl.") and wants such a genitive.
TNounReading ReadNoun(const TWord& nominative, const TWord& genitive,
                      std::optional<TNounGender> gender, bool pluralMarked = false);

} // namespace sermora::reading
