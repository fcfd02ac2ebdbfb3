// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/Utf8.h"

namespace sermora {

namespace {

// A continuation byte has the bit pattern 10xxxxxx: 0xBF & 0xC0 gives 0x80, while 0xC3 & 0xC0
// gives 0xC0.
bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0u) == 0x80u;
}

} // namespace

// Returns the byte length of the well-formed sequence starting at pos, or 1 for a malformed or
// truncated one, so a caller always moves forward by at least one byte and counts each stray byte
// as one character. pos must be below text.size().
std::size_t CharLengthAt(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80u) {
        return 1;
    }
    std::size_t length = 0;
    // The range of the second byte excludes overlong forms, surrogates and
    // code points above U+10FFFF (RFC 3629, table of well-formed sequences).
    unsigned char secondMin = 0x80u;
    unsigned char secondMax = 0xBFu;
    // 0xC0 and 0xC1 are left out because every two-byte sequence they start is overlong; they fall
    // to the final else.
    if (lead >= 0xC2u && lead <= 0xDFu) {
        length = 2;
    } else if (lead >= 0xE0u && lead <= 0xEFu) {
        length = 3;
        // Example: E0 80 80 would be an overlong encoding of U+0000 and is rejected because 0x80
        // is below 0xA0; ED A0 80 would be the surrogate U+D800 and fails the 0x9F limit.
        if (lead == 0xE0u) {
            secondMin = 0xA0u;
        } else if (lead == 0xEDu) {
            secondMax = 0x9Fu;
        }
    } else if (lead >= 0xF0u && lead <= 0xF4u) {
        length = 4;
        // F0 needs a second byte of at least 0x90 to reach U+10000; F4 90 80 80 would be U+110000,
        // so F4 allows at most 0x8F.
        if (lead == 0xF0u) {
            secondMin = 0x90u;
        } else if (lead == 0xF4u) {
            secondMax = 0x8Fu;
        }
    } else {
        // A lead from 0x80 to 0xC1 or from 0xF5 to 0xFF starts no sequence.
        return 1;
    }
    // A sequence cut off by the end of the text counts as one byte; this check also keeps the
    // reads below inside the text.
    if (pos + length > text.size()) {
        return 1;
    }
    const auto second = static_cast<unsigned char>(text[pos + 1]);
    if (second < secondMin || second > secondMax) {
        return 1;
    }
    // Only the second byte's range depends on the lead; the third and fourth just have to be
    // continuation bytes.
    for (std::size_t i = 2; i < length; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[pos + i]))) {
            return 1;
        }
    }
    return length;
}

std::size_t CharCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += CharLengthAt(text, pos)) {
        ++count;
    }
    return count;
}

// Never splits a well-formed sequence. Example: "ämter" is 6 bytes; with maxChars 2 the loop takes
// 2 bytes for ä and 1 for m, returning "äm".
std::string_view FirstChars(std::string_view text, std::size_t maxChars) {
    // A text of no more bytes than allowed characters cannot be too long.
    if (text.size() <= maxChars) {
        return text;
    }
    std::size_t pos = 0;
    for (std::size_t n = 0; n < maxChars && pos < text.size(); ++n) {
        pos += CharLengthAt(text, pos);
    }
    return text.substr(0, pos);
}

namespace {

// Byte offsets where each of the last `count` characters starts, found by
// walking forward (a backward walk could not tell a stray continuation byte
// from part of a sequence without looking ahead anyway).
std::size_t StartOfLastChars(std::string_view text, std::size_t count) {
    if (count == 0) {
        return text.size();
    }
    // Fast path: pure ASCII tail.
    bool asciiTail = text.size() >= count;
    // Checks the last count bytes; if all are below 0x80 they are exactly the last count
    // characters.
    for (std::size_t i = 0; asciiTail && i < count && i < text.size(); ++i) {
        asciiTail = static_cast<unsigned char>(text[text.size() - 1 - i]) < 0x80u;
    }
    if (asciiTail) {
        // The byte before the ASCII tail could still start a sequence that
        // would swallow the tail's first byte only if that byte were a
        // continuation byte, which ASCII never is.
        return text.size() - count;
    }
    // Slow path: counts every character, then walks forward to the first of the last count, so the
    // text is read twice.
    const std::size_t total = CharCount(text);
    // When count covers the whole text, the start is 0: WithoutLastChars gives an empty view and
    // LastChar the whole text.
    if (total <= count) {
        return 0;
    }
    std::size_t pos = 0;
    for (std::size_t n = 0; n < total - count; ++n) {
        pos += CharLengthAt(text, pos);
    }
    return pos;
}

} // namespace

std::string_view WithoutLastChars(std::string_view text, std::size_t count) {
    return text.substr(0, StartOfLastChars(text, count));
}

std::string_view LastChar(std::string_view text) {
    const std::size_t start = StartOfLastChars(text, 1);
    return text.substr(start);
}

// Empty when the text holds at most one character.
std::string_view CharBeforeLast(std::string_view text) {
    const std::size_t lastStart = StartOfLastChars(text, 1);
    if (lastStart == 0) {
        return {};
    }
    return LastChar(text.substr(0, lastStart));
}

// The byte test spares the walk for texts that cannot exceed maxChars characters; the cut always
// falls on a character boundary.
void CutInPlace(std::string& text, std::size_t maxChars) {
    if (text.size() > maxChars) {
        text.resize(FirstChars(text, maxChars).size());
    }
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = CharLengthAt(text, pos);
        // A length of 1 on a byte of 0x80 or above means CharLengthAt rejected it; an empty text
        // counts as valid.
        if (length == 1 && static_cast<unsigned char>(text[pos]) >= 0x80u) {
            return false;
        }
        pos += length;
    }
    return true;
}

bool IsAsciiBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Strips no-break spaces and ASCII blanks from both ends in any mix; the two-byte no-break space
// is tested before the single-byte check. Blanks inside the text stay.
std::string_view TrimmedBlanks(std::string_view text) {
    while (!text.empty()) {
        if (text.starts_with(NoBreakSpace)) {
            text.remove_prefix(NoBreakSpace.size());
        } else if (IsAsciiBlank(text.front())) {
            text.remove_prefix(1);
        } else {
            break;
        }
    }
    while (!text.empty()) {
        if (text.ends_with(NoBreakSpace)) {
            text.remove_suffix(NoBreakSpace.size());
        } else if (IsAsciiBlank(text.back())) {
            text.remove_suffix(1);
        } else {
            break;
        }
    }
    return text;
}

// Only A to Z change; bytes of multi-byte characters lie outside that range and pass unchanged.
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Maps a precomposed vowel with macron or breve to its plain letter and the mark '-' or 'u', with
// its byte length; Bytes is 0 when the text starts with none of them.
TMarkedVowel MarkedVowelAt(std::string_view text) {
    struct TEntry {
        std::string_view Utf8;
        char Letter;
        char Mark;
    };
    static constexpr TEntry Marked[] = {
        {"\u0100", 'A', '-'}, {"\u0101", 'a', '-'}, {"\u0102", 'A', 'u'}, {"\u0103", 'a', 'u'},
        {"\u0112", 'E', '-'}, {"\u0113", 'e', '-'}, {"\u0114", 'E', 'u'}, {"\u0115", 'e', 'u'},
        {"\u012A", 'I', '-'}, {"\u012B", 'i', '-'}, {"\u012C", 'I', 'u'}, {"\u012D", 'i', 'u'},
        {"\u014C", 'O', '-'}, {"\u014D", 'o', '-'}, {"\u014E", 'O', 'u'}, {"\u014F", 'o', 'u'},
        {"\u016A", 'U', '-'}, {"\u016B", 'u', '-'}, {"\u016C", 'U', 'u'}, {"\u016D", 'u', 'u'},
        {"\u0232", 'Y', '-'}, {"\u0233", 'y', '-'},
    };
    // Every one of them takes two bytes, the first 0xC4, 0xC5 or 0xC8.
    if (text.size() < 2 || (text[0] != '\xC4' && text[0] != '\xC5' && text[0] != '\xC8')) {
        return {};
    }
    for (const TEntry& entry : Marked) {
        if (text.starts_with(entry.Utf8)) {
            return {entry.Letter, entry.Mark, entry.Utf8.size()};
        }
    }
    return {};
}

// A combining macron U+0304 gives '-', a combining breve U+0306 gives 'u', anything else 0.
char CombiningMarkAt(std::string_view text) {
    if (text.starts_with("\u0304")) {
        return '-';
    }
    if (text.starts_with("\u0306")) {
        return 'u';
    }
    return 0;
}

std::string WithoutMarksLowerCase(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::string_view rest = text.substr(pos);
        if (const TMarkedVowel vowel = MarkedVowelAt(rest); vowel.Bytes != 0) {
            plain.push_back(LowerAscii(vowel.Letter));
            pos += vowel.Bytes;
        } else if (CombiningMarkAt(rest) != 0) {
            pos += CombiningMarkBytes;
        } else {
            const std::size_t length = CharLengthAt(text, pos);
            if (length == 1) {
                plain.push_back(LowerAscii(text[pos]));
            } else {
                plain.append(rest.substr(0, length));
            }
            pos += length;
        }
    }
    return plain;
}

namespace {

// The code points of the bytes 0x80 to 0x9F in Windows-1252; 0 where the
// encoding defines none.
constexpr char32_t Windows1252Signs[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,      // 88-8F
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178, // 98-9F
};

// Stands in for the five bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D, which the table leaves at 0.
constexpr char32_t ReplacementCharacter = 0xFFFD;

// Appends one code point below U+10000 as UTF-8.
void AppendUtf8(std::string& text, char32_t code) {
    // Worked example: U+20AC takes the three-byte branch and becomes E2 82 AC; U+00E4 takes the
    // two-byte branch and becomes C3 A4.
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

} // namespace

// Each byte becomes one code point: 0x00 to 0x7F and 0xA0 to 0xFF keep their value (0xE4 gives C3
// A4), while 0x80 to 0x9F go through the table, so byte 0x80 gives U+20AC. The result is never
// shorter than the input.
std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string text;
    // Only a capacity hint: every byte of 0x80 or above grows to two or three bytes, and the
    // string enlarges itself past this if needed.
    text.reserve(bytes.size() + bytes.size() / 2);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        char32_t code = byte;
        if (byte >= 0x80 && byte < 0xA0) {
            code = Windows1252Signs[byte - 0x80];
            if (code == 0) {
                code = ReplacementCharacter;
            }
        }
        AppendUtf8(text, code);
    }
    return text;
}

} // namespace sermora
