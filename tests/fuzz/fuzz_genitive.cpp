// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target of the stem rule: GenitiveStem of the whole input, taken as
// one genitive of any bytes and any length.
//
// The stem is the genitive cut to 30 characters without its last two
// characters, or without only the last "i" when the character before it is
// not "e". The expected stem is worked out here from a walk through the
// genitive from its front, so that the engine's look at the end of the text
// is checked against an independent count.

#include "FuzzChecks.h"
#include "grammar/LatNomen.h"
#include "grammar/Utf8.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

using namespace sermora;
using namespace sermora::fuzz;

namespace {

std::string_view ExpectedStem(std::string_view genitive) {
    const TTextTail tail = TailOf(genitive);
    if (tail.Last == "i" && tail.BeforeLast != "e") {
        return genitive.substr(0, tail.LastStart);
    }
    // Without the last two characters; nothing is left of a shorter text.
    return tail.Count < 2 ? std::string_view() : genitive.substr(0, tail.BeforeLastStart);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string genitive(reinterpret_cast<const char*>(data), size);
    const auto where = [&] { PrintEscaped("genitive", genitive); };

    const std::string stem = GenitiveStem(genitive);
    RequireWordForm(stem, IsValidUtf8(genitive), where);
    RequireEqual(GenitiveStem(genitive), stem, "second call differs", where);

    // Only the first 30 characters count.
    const std::string cut = CutToChars(genitive);
    RequireEqual(GenitiveStem(cut), stem, "stem depends on characters after the 30th", where);
    RequireEqual(stem, ExpectedStem(cut), "stem rule", where);
    return 0;
}
