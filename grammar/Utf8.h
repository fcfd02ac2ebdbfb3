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

} // namespace sermora
