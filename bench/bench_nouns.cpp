// SPDX-License-Identifier: GPL-3.0-or-later
// Timings of the declension engine: one whole declension table per noun
// (the record and its ten forms, as the declension table window asks for
// them), and the class guess.

#include "grammar/LatNomen.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string_view>

namespace {

using namespace sermora;

struct TBenchNoun {
    std::string_view Nominative;
    std::string_view Genitive;
    TNounGender Gender;
    TDeclClass DeclClass;
};

// The worked declensions, one per ending table.
constexpr std::array<TBenchNoun, 12> Nouns = {{
    {"serva", "servae", genderFeminine, aoFeminine},
    {"servus", "servi", genderMasculine, aoMasculine},
    {"forum", "fori", genderNeuter, aoNeuter},
    {"res", "rei", genderFeminine, eDeclension},
    {"fructus", "fructus", genderMasculine, uMascFem},
    {"genu", "genus", genderNeuter, uNeuter},
    {"consul", "consulis", genderMasculine, kMascFem},
    {"vox", "vocis", genderFeminine, kMascFem2},
    {"nomen", "nominis", genderNeuter, kNeuter},
    {"gens", "gentis", genderFeminine, mixedClass},
    {"turris", "turris", genderFeminine, iMascFem},
    {"mare", "maris", genderNeuter, iNeuter},
}};

void TenForms(benchmark::State& state, std::size_t index) {
    const TBenchNoun& given = Nouns[index];
    for (auto _ : state) {
        TNoun noun = CreateNoun(given.Nominative, given.Genitive, given.Gender, given.DeclClass);
        for (std::uint8_t form = 1; form <= FormCount; ++form) {
            benchmark::DoNotOptimize(GetNounForm(noun, form));
        }
    }
}

BENCHMARK_CAPTURE(TenForms, serva, 0);
BENCHMARK_CAPTURE(TenForms, servus, 1);
BENCHMARK_CAPTURE(TenForms, forum, 2);
BENCHMARK_CAPTURE(TenForms, res, 3);
BENCHMARK_CAPTURE(TenForms, fructus, 4);
BENCHMARK_CAPTURE(TenForms, genu, 5);
BENCHMARK_CAPTURE(TenForms, consul, 6);
BENCHMARK_CAPTURE(TenForms, vox, 7);
BENCHMARK_CAPTURE(TenForms, nomen, 8);
BENCHMARK_CAPTURE(TenForms, gens, 9);
BENCHMARK_CAPTURE(TenForms, turris, 10);
BENCHMARK_CAPTURE(TenForms, mare, 11);

// One guess per iteration, going round the twelve nouns without a class.
void Guess(benchmark::State& state) {
    std::array<TNoun, Nouns.size()> nouns;
    for (std::size_t i = 0; i < Nouns.size(); ++i) {
        nouns[i] =
            CreateNoun(Nouns[i].Nominative, Nouns[i].Genitive, Nouns[i].Gender, undeterminedClass);
    }
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GuessDeclClass(nouns[next]));
        next = next + 1 == nouns.size() ? 0 : next + 1;
    }
}

BENCHMARK(Guess);

} // namespace
