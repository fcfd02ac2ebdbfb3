// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/BasicVocabulary.h"

namespace sermora {

namespace {

// The result has one entry per line, in the lines' order, with nothing filtered out. A line the
// reader cannot take still yields whatever entry ReadVocabularyLine returns, which keeps entry
// numbers equal to line numbers.
std::vector<TVocabularyEntry> ReadLines(std::span<const std::string_view> lines) {
    std::vector<TVocabularyEntry> entries;
    entries.reserve(lines.size());
    for (std::string_view line : lines) {
        entries.push_back(ReadVocabularyLine(line));
    }
    return entries;
}

} // namespace

const std::vector<TVocabularyEntry>& BasicVerbEntries() {
    // A function-local static is read on the first call only, and C++ makes that first
    // initialisation thread-safe. Later calls return the same vector.
    static const std::vector<TVocabularyEntry> entries = ReadLines(BasicVerbLines());
    return entries;
}

const std::vector<TVocabularyEntry>& BasicNounEntries() {
    static const std::vector<TVocabularyEntry> entries = ReadLines(BasicNounLines());
    return entries;
}

const std::vector<TVocabularyEntry>& BasicAdjectiveEntries() {
    static const std::vector<TVocabularyEntry> entries = ReadLines(BasicAdjectiveLines());
    return entries;
}

const std::vector<TVocabularyEntry>& BasicNounAndAdjectiveEntries() {
    // The nouns come first and the adjectives after, so a noun's position here equals its position
    // in BasicNounEntries. Both lists are copied into one vector, built once.
    static const std::vector<TVocabularyEntry> entries = [] {
        std::vector<TVocabularyEntry> both = BasicNounEntries();
        const std::vector<TVocabularyEntry>& adjectives = BasicAdjectiveEntries();
        both.insert(both.end(), adjectives.begin(), adjectives.end());
        return both;
    }();
    return entries;
}

} // namespace sermora
