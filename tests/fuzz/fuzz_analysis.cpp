// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target of the form analysis: the input, any bytes, is typed into the
// window. Every analysis of the whole input, and of each word of it, must
// name a cell whose form, built again from the word, is what was typed.

#include "FuzzChecks.h"
#include "grammar/AnswerCheck.h"
#include "grammar/FormAnalysis.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace sermora;
using namespace sermora::fuzz;

namespace {

void CheckAnalyses(std::string_view typed) {
    const TFormIndex& index = BasicFormIndex();
    const std::string key = SpellingKey(typed);
    for (const TAnalysis& analysis : index.Analyse(typed)) {
        bool regenerated = false;
        EachForm(
            index.Words()[analysis.Word],
            [&](std::string_view form, const TFormFeatures& features, std::string_view schoolForm) {
                regenerated =
                    regenerated || (features == analysis.Features &&
                                    schoolForm == analysis.SchoolForm && SpellingKey(form) == key);
            });
        Require(regenerated, "analysis whose cell does not give the typed form",
                [&] { PrintEscaped("typed", typed); });
        Require(!DeterminationText(analysis.Features).empty(), "analysis without a text",
                [&] { PrintEscaped("typed", typed); });
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckAnalyses(text);
    for (const std::string& word : TextWords(text)) {
        CheckAnalyses(word);
    }
    const TTextDetermination found = DetermineText(text, BasicFormIndex(), nullptr);
    for (const TDetermination& line : found.Lines) {
        Require(!line.Headword.empty() && !line.Text.empty(), "determination without a word",
                [&] { PrintEscaped("text", text); });
    }
    return 0;
}
