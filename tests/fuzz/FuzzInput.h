// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading a fuzz input as a few bytes and texts.
//
// An input is read front to back: single bytes (class codes, persons, slot
// numbers) and texts. A text runs up to the next unescaped line feed or to
// the end of the input; a backslash takes the byte after it literally, so
// "\\\n" is a line feed inside a text and "\\\\" a backslash. Every byte
// value, NUL included, can therefore stand in a text, and seed files stay
// readable: one text per line after the leading bytes. Reading past the end
// gives zero bytes and empty texts, so every input is a valid one.

#include <cstddef>
#include <cstdint>
#include <string>

namespace sermora::fuzz {

class TInput {
public:
    TInput(const std::uint8_t* data, std::size_t size) : Data(data), Size(size) {}

    bool AtEnd() const { return Pos >= Size; }

    std::uint8_t Byte() { return AtEnd() ? 0 : Data[Pos++]; }

    std::string Text() {
        std::string text;
        while (!AtEnd()) {
            const auto byte = static_cast<char>(Data[Pos++]);
            if (byte == '\n') {
                break;
            }
            if (byte == '\\' && !AtEnd()) {
                text.push_back(static_cast<char>(Data[Pos++]));
            } else {
                text.push_back(byte);
            }
        }
        return text;
    }

private:
    const std::uint8_t* Data;
    std::size_t Size;
    std::size_t Pos = 0;
};

} // namespace sermora::fuzz
