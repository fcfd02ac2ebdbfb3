// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Invariants shared by the fuzz targets. A violated invariant prints what
// was expected and aborts, which libFuzzer reports as a finding and saves
// the input that caused it.

#include "grammar/Utf8.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace sermora::fuzz {

// Prints a text with every byte outside printable ASCII as \xHH, so that
// invalid UTF-8 and NUL bytes show in the report.
inline void PrintEscaped(std::string_view label, std::string_view text) {
    std::fprintf(stderr, "  %.*s: \"", static_cast<int>(label.size()), label.data());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && byte != '"' && byte != '\\') {
            std::fputc(byte, stderr);
        } else {
            std::fprintf(stderr, "\\x%02X", byte);
        }
    }
    std::fprintf(stderr, "\" (%zu bytes)\n", text.size());
}

// `where` is a callable that prints the call being checked; it only runs
// when an invariant fails, so the checks cost nothing to describe.
template <typename TWhere> [[noreturn]] void Fail(const char* what, const TWhere& where) {
    std::fprintf(stderr, "Invariant violated: %s\n", what);
    where();
    std::abort();
}

template <typename TWhere> void Require(bool condition, const char* what, const TWhere& where) {
    if (!condition) {
        Fail(what, where);
    }
}

// Requires `actual == expected`, showing both texts when they differ.
template <typename TWhere>
void RequireEqual(std::string_view actual, std::string_view expected, const char* what,
                  const TWhere& where) {
    if (actual != expected) {
        PrintEscaped("actual", actual);
        PrintEscaped("expected", expected);
        Fail(what, where);
    }
}

// What every engine result must satisfy: at most 30 characters, and valid
// UTF-8 whenever everything the caller passed in was.
template <typename TWhere>
void RequireWordForm(std::string_view form, bool inputsValid, const TWhere& where) {
    if (CharCount(form) > MaxWordChars) {
        PrintEscaped("form", form);
        Fail("result longer than 30 characters", where);
    }
    if (inputsValid && !IsValidUtf8(form)) {
        PrintEscaped("form", form);
        Fail("invalid UTF-8 from valid input", where);
    }
}

// The last two characters of a text, found by walking it from the front
// with CharLengthAt: an independent way to the answers of LastChar,
// CharBeforeLast and WithoutLastChars, which look at the end of the text.
struct TTextTail {
    std::size_t Count = 0;           // characters in the whole text
    std::size_t LastStart = 0;       // byte offset of the last character
    std::size_t BeforeLastStart = 0; // byte offset of the one before it
    std::string_view Last;
    std::string_view BeforeLast;
};

inline TTextTail TailOf(std::string_view text) {
    TTextTail tail;
    for (std::size_t pos = 0; pos < text.size(); pos += CharLengthAt(text, pos)) {
        tail.BeforeLastStart = tail.LastStart;
        tail.LastStart = pos;
        ++tail.Count;
    }
    if (tail.Count >= 1) {
        tail.Last = text.substr(tail.LastStart);
    }
    if (tail.Count >= 2) {
        tail.BeforeLast = text.substr(tail.BeforeLastStart, tail.LastStart - tail.BeforeLastStart);
    }
    return tail;
}

} // namespace sermora::fuzz
