// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Character-wise text operations on UTF-8 strings.
//
// A "character" is one well-formed UTF-8 sequence (one code point), or a
// single byte that is not part of a well-formed sequence. Counting this way
// means that a pupil's "laudāre" is seven characters, that no cut ever
// splits a multi-byte character, and that plain ASCII behaves byte for byte.

#include <cstddef>
#include <string>
#include <string_view>

namespace sermora {

// Number of bytes of the character that starts at byte offset `pos`
// (1 for an ASCII byte or for a byte that is not part of a valid sequence).
// `pos` must be less than `text.size()`.
std::size_t CharLengthAt(std::string_view text, std::size_t pos);

// Number of characters in `text`.
std::size_t CharCount(std::string_view text);

// The first `maxChars` characters of `text` (all of it when it is shorter).
std::string_view FirstChars(std::string_view text, std::size_t maxChars);

// `text` without its last `count` characters (empty when it has no more).
std::string_view WithoutLastChars(std::string_view text, std::size_t count);

// The last character of `text`, and the one before it; empty when missing.
std::string_view LastChar(std::string_view text);
std::string_view CharBeforeLast(std::string_view text);

// Longest text a stem or a word form may hold.
inline constexpr std::size_t MaxWordChars = 30;

// `text` cut to at most `maxChars` characters, as a new string.
inline std::string CutToChars(std::string_view text, std::size_t maxChars = MaxWordChars) {
    return std::string(FirstChars(text, maxChars));
}

// Cuts `text` in place to at most `maxChars` characters.
void CutInPlace(std::string& text, std::size_t maxChars = MaxWordChars);

// True when every byte of `text` belongs to a well-formed UTF-8 sequence.
bool IsValidUtf8(std::string_view text);

// `bytes` read as Windows-1252, the encoding older German word processors
// save in, written as UTF-8. Bytes below 0x80 stay as they are, 0xA0 to
// 0xFF are the Latin-1 letters and signs (0xE4 "ä"), 0x80 to 0x9F the
// typographic signs of that encoding (0x80 "€", 0x84 "„", 0x96 "–"); the
// five bytes it leaves undefined become U+FFFD, so that no byte is lost
// without a trace.
std::string Windows1252ToUtf8(std::string_view bytes);

// Blanks, length marks and letter case
// -------------------------------------
// The vocabulary reader and the answer check see a Latin word the same way:
// a long or short mark on a vowel (ā, ă, or a followed by the combining
// macron or breve) and the case of A-Z say nothing about which word it is.

inline constexpr std::string_view NoBreakSpace = "\u00A0";

// A blank byte: space, tab, line break, carriage return, vertical tab or
// form feed.
bool IsAsciiBlank(char c);

// `text` without blanks (ASCII blanks and no-break spaces) at either end.
std::string_view TrimmedBlanks(std::string_view text);

char LowerAscii(char c);

// A vowel written with a precomposed macron or breve (ā, Ā, ă, ȳ ...).
struct TMarkedVowel {
    char Letter = 0;       // the plain letter, in the case it was written
    char Mark = ' ';       // '-' for a macron (long), 'u' for a breve (short)
    std::size_t Bytes = 0; // 0: `text` does not start with such a vowel
};
TMarkedVowel MarkedVowelAt(std::string_view text);

// '-' when `text` starts with the combining macron (U+0304), 'u' when with
// the combining breve (U+0306), 0 otherwise. Either takes two bytes.
char CombiningMarkAt(std::string_view text);
inline constexpr std::size_t CombiningMarkBytes = 2;

// `text` with every length mark taken off and A-Z and the marked vowels in
// lower case ("Laudāvī" -> "laudavi"); all else stays as it is.
std::string WithoutMarksLowerCase(std::string_view text);

} // namespace sermora
