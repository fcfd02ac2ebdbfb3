// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/VocabularyWords.h"

#include "grammar/Utf8.h"

namespace sermora::reading {

namespace {

// A hyphen, an en dash or an em dash; a part made only of these counts as missing, and one of them
// before a letter marks an abbreviated ending.
constexpr std::string_view Dashes[] = {"-", "\u2013", "\u2014"};

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The text cut to 30 characters, with every byte that is no valid UTF-8 and
// every control character shown as '?'.
std::string Shown(std::string_view text) {
    std::string shown;
    std::size_t chars = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += CharLengthAt(text, pos)) {
        // The cut is checked before the next character is taken, so 31 characters give 30 plus
        // „…“, while exactly 30 give no ellipsis.
        if (chars == MaxWordChars) {
            shown.append("…");
            break;
        }
        const std::size_t length = CharLengthAt(text, pos);
        const auto byte = static_cast<unsigned char>(text[pos]);
        // Control bytes, DEL, and a byte of 0x80 or above that CharLengthAt counts as a character
        // on its own all become '?'.
        if (byte < 0x20 || byte == 0x7F || (length == 1 && byte >= 0x80)) {
            shown.push_back('?');
        } else {
            shown.append(text.substr(pos, length));
        }
        ++chars;
    }
    return shown;
}

bool IsDashesOnly(std::string_view text) {
    // Strips one known dash at a time, so mixed runs such as „-–“ also count as dashes only.
    while (!text.empty()) {
        const auto dash = std::find_if(std::begin(Dashes), std::end(Dashes),
                                       [&](std::string_view d) { return text.starts_with(d); });
        if (dash == std::end(Dashes)) {
            return false;
        }
        text.remove_prefix(dash->size());
    }
    return true;
}

bool StartsWithDashedEnding(std::string_view text) {
    return std::any_of(std::begin(Dashes), std::end(Dashes), [&](std::string_view dash) {
        // Needs an ASCII letter right after the dash, so a lone „-“ or a dash before a space is
        // not taken as an ending.
        return text.starts_with(dash) && text.size() > dash.size() &&
               IsAsciiLetter(text[dash.size()]);
    });
}

// Takes the letters, length marks and blanks of `text` into `word`; at the
// first other character the word is no Latin word.
void ReadLetters(std::string_view text, TWord& word) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::string_view rest = text.substr(pos);
        // Computed before each character, so leading blanks and runs of blanks add at most one
        // space, and a combining mark attaches only to a letter.
        const bool afterLetter = !word.Plain.empty() && word.Plain.back() != ' ';
        if (IsAsciiLetter(text[pos])) {
            word.Plain.push_back(text[pos]);
            word.Marks.push_back(' ');
            ++pos;
        } else if (text[pos] == ' ') {
            if (afterLetter) {
                word.Plain.push_back(' ');
                word.Marks.push_back(' ');
            }
            ++pos;
        } else if (const char mark = CombiningMarkAt(rest); afterLetter && mark != 0) {
            word.Marks.back() = mark;
            pos += CombiningMarkBytes;
        } else if (const TMarkedVowel vowel = MarkedVowelAt(rest); vowel.Bytes != 0) {
            word.Plain.push_back(vowel.Letter);
            word.Marks.push_back(vowel.Mark);
            pos += vowel.Bytes;
        } else {
            // Plain keeps what was read up to here; the caller then names the word by Shown.
            word.Latin = false;
            return;
        }
    }
}

} // namespace

TWord ReadWord(std::string_view part) {
    TWord word;
    std::string_view text = TrimmedBlanks(part);
    word.Shown = Shown(text);
    if (text.empty() || IsDashesOnly(text)) {
        word.Missing = true;
        return word;
    }
    // A full stop after a word ("urbis.") belongs to the line, not the word.
    while (text.size() > 1 && text.back() == '.') {
        text.remove_suffix(1);
    }
    word.Abbreviated = StartsWithDashedEnding(text);
    ReadLetters(text, word);
    // Blanks are only ever added after a letter, so at most one trails.
    if (!word.Plain.empty() && word.Plain.back() == ' ') {
        word.Plain.pop_back();
        word.Marks.pop_back();
    }
    // A part where nothing was read into Plain is not Latin either.
    word.Latin = word.Latin && !word.Plain.empty();
    word.Lower = word.Plain;
    std::transform(word.Lower.begin(), word.Lower.end(), word.Lower.begin(), LowerAscii);
    return word;
}

std::string WithPlainBlanks(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        // Steps past two bytes, the UTF-8 length of a no-break space.
        if (text.substr(pos).starts_with(NoBreakSpace)) {
            plain.push_back(' ');
            ++pos;
        } else {
            plain.push_back(IsAsciiBlank(text[pos]) ? ' ' : text[pos]);
        }
    }
    return plain;
}

std::string Joined(const std::vector<TWord>& words) {
    std::string joined;
    for (const TWord& word : words) {
        if (!joined.empty()) {
            joined.append(", ");
        }
        joined.append(NameOf(word));
    }
    // The list is cut to three word lengths, so a message quoting it stays bounded.
    return CutToChars(joined, 3 * MaxWordChars);
}

bool IsVowel(char c) {
    // y counts as a vowel, and case is ignored.
    return std::string_view("aeiouy").find(LowerAscii(c)) != std::string_view::npos;
}

TVocabularyEntry Refused(std::string message) {
    TVocabularyEntry entry;
    entry.Kind = TVocabularyKind::Refused;
    entry.Message = std::move(message);
    return entry;
}

} // namespace sermora::reading
