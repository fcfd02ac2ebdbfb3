// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Inside the vocabulary reader (grammar/Vocabulary.h is its public face):
// a part of a line as the reader sees it, and the small helpers that the
// verb, noun and line reading share.

#include "grammar/Vocabulary.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sermora::reading {

// The kind of line the caller looks for, if any: messages then give
// examples of that kind only.
using TWanted = std::optional<TVocabularyKind>;

// A part of the line as the reader sees it.
struct TWord {
    std::string Plain;        // letters without length marks, case kept; words joined by one blank
    std::string Lower;        // Plain in lower case
    std::string Marks;        // one per byte of Plain: '-' long vowel, 'u' short vowel, ' ' none
    std::string Shown;        // the part as typed, safe to quote in a message
    bool Missing = false;     // empty or a dash
    bool Latin = true;        // nothing but letters, length marks and blanks
    bool Abbreviated = false; // written as an ending only: -is
};

// One part of a line, between commas, turned into a word.
TWord ReadWord(std::string_view part);

// The text with every blank (tab, line break, no-break space) made a space.
std::string WithPlainBlanks(std::string_view text);

inline bool IsSingleWord(const TWord& word) {
    return word.Lower.find(' ') == std::string::npos;
}

// The word as a message names it: without length marks when it is Latin.
inline const std::string& NameOf(const TWord& word) {
    return word.Latin ? word.Plain : word.Shown;
}

// The words as a message lists them: "rosa, rosae".
std::string Joined(const std::vector<TWord>& words);

// Small helpers on lower-case words.

// `word` ends in `ending` and keeps at least `minStem` letters before it.
inline bool EndsWith(std::string_view word, std::string_view ending, std::size_t minStem = 1) {
    return word.size() >= ending.size() + minStem && word.ends_with(ending);
}

// `word` without its last `count` letters.
inline std::string_view Chopped(std::string_view word, std::size_t count) {
    return word.substr(0, word.size() - std::min(count, word.size()));
}

bool IsVowel(char c);

template <typename TList> bool Contains(const TList& list, std::string_view word) {
    return std::find(std::begin(list), std::end(list), word) != std::end(list);
}

// A refused entry with its message.
TVocabularyEntry Refused(std::string message);

} // namespace sermora::reading
