// SPDX-License-Identifier: GPL-3.0-or-later
// Time to build one conjugation table window's 60 forms, as its Fill does:
// create the verb, then ten columns of persons 1 to 6 in the window's order.

#include "grammar/LatVerb.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

using namespace sermora;

struct TBenchVerb {
    const char* Present;
    const char* Perfect;
    const char* Supine;
    TConjugation Conjugation;
};

constexpr std::array<TBenchVerb, 5> BenchVerbs = {{
    {"laud", "laudav", "laudat", cjA},
    {"terr", "terru", "territ", cjE},
    {"aud", "audiv", "audit", cjILong},
    {"cap", "cep", "capt", cjIShort},
    {"reg", "rex", "rect", cjConsonant},
}};

using TFormOperation = std::string (*)(const TVerb&, std::uint8_t, bool, bool);

// The ten columns of a table window, top band then bottom band.
struct TColumn {
    TFormOperation Operation;
    bool Subjunctive;
};

constexpr std::array<TColumn, 10> TableColumns = {{
    {&PresentForm, false},
    {&PresentForm, true},
    {&ImperfektForm, false},
    {&ImperfektForm, true},
    {&PerfektForm, false},
    {&PerfektForm, true},
    {&PluperfektForm, false},
    {&PluperfektForm, true},
    {&Futur1Form, false},
    {&Futur2Form, false},
}};

// Arguments: verb index 0 to 4, then 0 for the active and 1 for the passive table.
void BM_ConjugationTable(benchmark::State& state) {
    const TBenchVerb& stems = BenchVerbs[static_cast<std::size_t>(state.range(0))];
    const bool passive = state.range(1) != 0;
    for (auto _ : state) {
        const TVerb verb =
            CreateVerb(stems.Present, stems.Perfect, stems.Supine, stems.Conjugation);
        for (const TColumn& column : TableColumns) {
            for (std::uint8_t person = 1; person <= MaxPerson; ++person) {
                std::string form = column.Operation(verb, person, passive, column.Subjunctive);
                benchmark::DoNotOptimize(form);
            }
        }
    }
    state.SetLabel(std::string(stems.Present) + (passive ? " passive" : " active"));
    state.SetItemsProcessed(state.iterations() * 60);
}

BENCHMARK(BM_ConjugationTable)->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}});

} // namespace
