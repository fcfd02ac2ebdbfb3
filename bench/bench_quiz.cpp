// SPDX-License-Identifier: GPL-3.0-or-later
// Building a whole quiz run of 99 questions, rejected draws included, the
// way the control window does when a run starts.

#include "grammar/LatVerb.h"
#include "quiz/NounQuestions.h"
#include "quiz/QuizChain.h"
#include "quiz/VerbQuestions.h"

#include <benchmark/benchmark.h>

namespace {

using namespace sermora;

TVerbQuizChoices AllVerbChoices() {
    TVerbQuizChoices choices;
    choices.Classes.fill(true);
    for (auto& row : choices.Cells) {
        row.fill(true);
    }
    return choices;
}

// One class and one box: most draws of cell and verb are rejected.
TVerbQuizChoices NarrowVerbChoices() {
    TVerbQuizChoices choices;
    choices.Classes[cjConsonant] = true;
    choices.Cells[tenseFutur2][cellPassiveIndicative] = true;
    return choices;
}

void RunOf99Verbs(benchmark::State& state, const TVerbQuizChoices& choices) {
    TRandom random(12345u);
    TQuizRun run;
    const TQuestionGenerator generator = [&](TQuizQuestion* prev) {
        return NewVerbQuestion(prev, choices, random);
    };
    for (auto _ : state) {
        benchmark::DoNotOptimize(run.Start(MaxQuestionCount, generator));
    }
}

void RunOf99Nouns(benchmark::State& state, const TNounQuizChoices& choices) {
    TRandom random(12345u);
    TQuizRun run;
    const TQuestionGenerator generator = [&](TQuizQuestion* prev) {
        return NewNounQuestion(prev, choices, random);
    };
    for (auto _ : state) {
        benchmark::DoNotOptimize(run.Start(MaxQuestionCount, generator));
    }
}

void BM_VerbRun99AllBoxes(benchmark::State& state) {
    RunOf99Verbs(state, AllVerbChoices());
}

void BM_VerbRun99OneBoxOneClass(benchmark::State& state) {
    RunOf99Verbs(state, NarrowVerbChoices());
}

void BM_NounRun99AllGroups(benchmark::State& state) {
    TNounQuizChoices choices;
    choices.Groups.fill(true);
    RunOf99Nouns(state, choices);
}

// Only the i-group: a third of its cells is empty, and five groups in six
// are rejected.
void BM_NounRun99OnlyI(benchmark::State& state) {
    TNounQuizChoices choices;
    choices.Groups[groupI] = true;
    RunOf99Nouns(state, choices);
}

} // namespace

BENCHMARK(BM_VerbRun99AllBoxes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VerbRun99OneBoxOneClass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NounRun99AllGroups)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NounRun99OnlyI)->Unit(benchmark::kMicrosecond);
