// SPDX-License-Identifier: GPL-3.0-or-later
// Timings of determining a form: building the index of every form of the
// basic vocabulary (done once, when the window or a quiz first asks), and
// one determination in it, ambiguous forms and misses alike.

#include "grammar/BasicVocabulary.h"
#include "grammar/FormAnalysis.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string_view>
#include <vector>

namespace {

using namespace sermora;

std::vector<TVocabularyEntry> BasicWords() {
    std::vector<TVocabularyEntry> words(BasicVerbEntries().begin(), BasicVerbEntries().end());
    words.insert(words.end(), BasicNounEntries().begin(), BasicNounEntries().end());
    words.insert(words.end(), BasicAdjectiveEntries().begin(), BasicAdjectiveEntries().end());
    return words;
}

void BuildBasicIndex(benchmark::State& state) {
    const std::vector<TVocabularyEntry> words = BasicWords();
    for (auto _ : state) {
        TFormIndex index(words, true); // with the pronouns, as the window has it
        benchmark::DoNotOptimize(index.FormCount());
    }
}
BENCHMARK(BuildBasicIndex)->Unit(benchmark::kMillisecond);

constexpr std::array<std::string_view, 8> Typed = {"laudaveris",    "rebus",         "laudantium",
                                                   "laudatae sunt", "Oppugnāvērunt", "laudarunt",
                                                   "xyzzy",         "urbi"};

void DetermineOneForm(benchmark::State& state) {
    const TFormIndex& index = BasicFormIndex();
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DetermineText(Typed[next], index, nullptr));
        next = (next + 1) % Typed.size();
    }
}
BENCHMARK(DetermineOneForm)->Unit(benchmark::kMicrosecond);

} // namespace
