// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Inside the vocabulary reader: a line's words read as a verb, its parts
// recognised by their endings in any order.

#include "grammar/VocabularyWords.h"

#include <vector>

namespace sermora::reading {

bool IsInfinitive(const TWord& word);
bool IsFirstPerson(const TWord& word);

// "hortatus sum": a participle and sum, the perfect of a deponent.
bool IsPerfectWithSum(const TWord& word);

struct TVerbReading {
    TVocabularyEntry Entry;
    // An infinitive, a first person or a deponent form was found: the
    // line is a verb even when it is refused.
    bool Strong = false;
};

TVerbReading ReadVerb(const std::vector<TWord>& words);

} // namespace sermora::reading
