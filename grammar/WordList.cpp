// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/WordList.h"

#include "grammar/Utf8.h"

#include <algorithm>

namespace sermora {

namespace {

// Lines are named in the hint with at most this many characters.
constexpr std::size_t QuotedChars = 40;

} // namespace

TWordList ReadWordList(std::string_view text, TVocabularyKind kind) {
    TWordList list;
    std::string refusals;
    std::size_t lineNumber = 0;
    // The lineNumber test makes the loop run once even on empty text; since an empty line is
    // skipped, the hint then reads „0 Zeilen verwendbar.“
    while (!text.empty() || lineNumber == 0) {
        ++lineNumber;
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = TrimmedBlanks(text.substr(0, end));
        // The capped end plus one also drops the newline: "a\nb" leaves "b", and the next pass
        // empties the text even with no newline left.
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.empty()) {
            continue;
        }
        TVocabularyEntry entry = ReadVocabularyLine(line, kind);
        std::string why;
        // A noun list takes adjectives too: the quiz pairs them with its nouns.
        const bool adjectiveForNouns =
            kind == TVocabularyKind::Noun && entry.Kind == TVocabularyKind::Adjective;
        // A verb list keeps only verbs; a noun list also keeps adjectives.
        if (entry.Kind == kind || adjectiveForNouns) {
            list.Usable.push_back(std::move(entry));
            continue;
        }
        if (entry.Kind == TVocabularyKind::Refused) {
            why = entry.Message;
        } else if (entry.Kind == TVocabularyKind::Noun) {
            why = "Das ist ein Substantiv; diese Liste ist für Verben.";
        } else if (entry.Kind == TVocabularyKind::Adjective) {
            why = "Das ist ein Adjektiv; diese Liste ist für Verben.";
        } else {
            why = "Das ist ein Verb; diese Liste ist für Substantive.";
        }
        // Each refusal opens a new hint line, numbered from 1 with blank lines counted, and quotes
        // at most QuotedChars characters of the trimmed line.
        refusals += "\nZeile " + std::to_string(lineNumber) + " (";
        refusals += std::string(FirstChars(line, QuotedChars));
        refusals += CharCount(line) > QuotedChars ? "…): " : "): ";
        refusals += why;
    }
    const std::size_t usable = list.Usable.size();
    // German needs the singular Zeile for exactly one usable line.
    list.Hint =
        usable == 1 ? "1 Zeile verwendbar." : std::to_string(usable) + " Zeilen verwendbar.";
    list.Hint += refusals;
    return list;
}

} // namespace sermora
