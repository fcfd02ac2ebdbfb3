// SPDX-License-Identifier: GPL-3.0-or-later
// Building a whole quiz run of 99 questions, rejected draws included, the
// way the control window does when a run starts.

#include "grammar/BasicVocabulary.h"
#include "grammar/LatVerb.h"
#include "grammar/WordList.h"
#include "quiz/NounQuestions.h"
#include "quiz/QuizChain.h"
#include "quiz/VerbQuestions.h"
#include "quiz/WordQuestions.h"

#include <string>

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

TVerbQuizChoices AllVerbChoicesWithIrregular() {
    TVerbQuizChoices choices = AllVerbChoices();
    choices.Irregular = true;
    return choices;
}

// A run over vocabulary entries, the question set built anew each time as
// the settings window does.
void RunOf99VerbWords(benchmark::State& state, std::span<const TVocabularyEntry> entries) {
    const TVerbQuizChoices choices = AllVerbChoicesWithIrregular();
    TRandom random(12345u);
    TQuizRun run;
    for (auto _ : state) {
        TVerbWordQuestions questions(entries, choices);
        benchmark::DoNotOptimize(run.Start(
            MaxQuestionCount, [&](TQuizQuestion* prev) { return questions.Next(prev, random); }));
    }
}

// An own list of 500 lines: every verb of the basic vocabulary, then as
// many again from its start.
std::string OwnVerbList500() {
    const auto lines = BasicVerbLines();
    std::string text;
    for (std::size_t line = 0; line < 500; ++line) {
        text += lines[line % lines.size()];
        text += '\n';
    }
    return text;
}

void BM_VerbRun99BasicVocabulary(benchmark::State& state) {
    RunOf99VerbWords(state, BasicVerbEntries());
}

void BM_NounRun99BasicVocabulary(benchmark::State& state) {
    TNounQuizChoices choices;
    choices.Groups.fill(true);
    TRandom random(12345u);
    TQuizRun run;
    for (auto _ : state) {
        TNounWordQuestions questions(BasicNounEntries(), choices);
        benchmark::DoNotOptimize(run.Start(
            MaxQuestionCount, [&](TQuizQuestion* prev) { return questions.Next(prev, random); }));
    }
}

void BM_VerbRun99OwnList500(benchmark::State& state) {
    const TWordList list = ReadWordList(OwnVerbList500(), TVocabularyKind::Verb);
    RunOf99VerbWords(state, list.Usable);
}

// What the list window does on every change of a 500-line list.
void BM_ReadOwnList500(benchmark::State& state) {
    const std::string text = OwnVerbList500();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadWordList(text, TVocabularyKind::Verb));
    }
}

} // namespace

BENCHMARK(BM_VerbRun99BasicVocabulary)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NounRun99BasicVocabulary)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VerbRun99OwnList500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadOwnList500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VerbRun99AllBoxes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VerbRun99OneBoxOneClass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NounRun99AllGroups)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NounRun99OnlyI)->Unit(benchmark::kMicrosecond);
