// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/Practice.h"

#include <algorithm>

namespace sermora {

// Each stored question of the quiz replays as one answer on up to three keys, skipping empty
// parts. The prefixes keep a word and a form with the same text apart. Runs are replayed oldest
// first, so the latest answer decides each box.
TLeitnerBoxes TLeitnerBoxes::From(std::span<const TStoredRun> runs, std::string_view quiz) {
    TLeitnerBoxes boxes;
    for (const TStoredRun& run : runs) {
        if (run.Quiz != quiz) {
            continue;
        }
        for (const TStoredQuestion& question : run.Questions) {
            const bool right = question.Verdict == TStoredVerdict::Right;
            for (const auto& [prefix, part] :
                 {std::pair{"W:", &question.Word}, std::pair{"F:", &question.Form},
                  std::pair{"G:", &question.Group}}) {
                if (!part->empty()) {
                    boxes.Answer(prefix + *part, right);
                }
            }
        }
    }
    return boxes;
}

void TLeitnerBoxes::Answer(const std::string& key, bool right) {
    const int box = BoxOf(key);
    // An unseen key starts in box 2: a right answer moves it to 3 and a wrong one to 1. A key in
    // box 5 stays in 5 when right.
    Boxes[key] = right ? std::min(box + 1, LeitnerBoxCount) : 1;
}

int TLeitnerBoxes::BoxOf(const std::string& key) const {
    const auto found = Boxes.find(key);
    return found == Boxes.end() ? LeitnerNewBox : found->second;
}

std::uint64_t TLeitnerBoxes::BoxWeight(int box) {
    // The box is clamped to 1..5. Box 3 gives 1 << 8 = 256, and the largest product of three
    // parts, 2^48, still fits in 64 bits.
    return std::uint64_t{1} << (4 * (LeitnerBoxCount - std::clamp(box, 1, LeitnerBoxCount)));
}

std::uint64_t TLeitnerBoxes::Weight(const std::string& word, const std::string& form,
                                    const std::string& group) const {
    std::uint64_t weight = 1;
    if (!word.empty()) {
        weight *= BoxWeight(WordBox(word));
    }
    if (!form.empty()) {
        weight *= BoxWeight(FormBox(form));
    }
    if (!group.empty()) {
        weight *= BoxWeight(GroupBox(group));
    }
    return weight;
}

TWeightedDraw::TWeightedDraw(std::vector<std::uint64_t> weights)
    : Weights(std::move(weights)), Drawn(Weights.size(), false) {}

std::size_t TWeightedDraw::Next(TRandom& random) {
    if (DrawnCount == Weights.size()) {
        DrawnCount = 0;
        Drawn.assign(Weights.size(), false);
    }
    std::uint64_t total = 0;
    for (std::size_t i = 0; i < Weights.size(); ++i) {
        // A weight of 0 counts as 1, so every undrawn number can still come up and the total is
        // never 0.
        total += Drawn[i] ? 0 : std::max<std::uint64_t>(Weights[i], 1);
    }
    // Weights 3 and 1 give a total of 4. A pick of 2 lands on 0, and a pick of 3 becomes 0 after
    // subtracting 3, so it lands on 1.
    std::uint64_t pick = std::uniform_int_distribution<std::uint64_t>(0, total - 1)(random);
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < Weights.size(); ++i) {
        const std::uint64_t weight = Drawn[i] ? 0 : std::max<std::uint64_t>(Weights[i], 1);
        if (pick < weight) {
            chosen = i;
            break;
        }
        pick -= weight;
    }
    Drawn[chosen] = true;
    ++DrawnCount;
    return chosen;
}

} // namespace sermora
