// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A pupil's own word list, one vocabulary line per line of text.

#include "grammar/Vocabulary.h"

#include <string>
#include <string_view>
#include <vector>

namespace sermora {

// An own list as the list window reads it: the lines usable in a quiz of
// `kind` (Verb or Noun; a noun list takes adjective lines too), and a German text that says how
// many lines are usable and names each line that is not, with the reader's message.
struct TWordList {
    std::vector<TVocabularyEntry> Usable;
    std::string Hint;
};
TWordList ReadWordList(std::string_view text, TVocabularyKind kind);

} // namespace sermora
