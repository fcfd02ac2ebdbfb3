// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Schwächen üben": questions drawn so that what the pupil got wrong comes
// back more often and sooner, and what she got right several times in a
// row less often. The rule is the Leitner system (a card box with five
// compartments), applied to each word and each kind of form of the record:
//
// - Something never asked stands in box 2.
// - A wrong or unanswered question puts its word, its kind of form and (of
//   a noun) its declension group back into box 1; a right one moves each
//   of them one box up, to box 5 at most.
// - A question's weight is the product of the weights of its word, its form
//   and its group: box 1 weighs 65536, box 2 4096, box 3 256, box 4 16,
//   box 5 1, so that a wrong word comes back about sixteen times as often
//   as a new one.
//   A question is drawn with a chance in proportion to its weight.
//
// A run still asks no question twice (until every question has been
// asked). Standard C++ only.

#include "grammar/Random.h"
#include "grammar/RunRecord.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sermora {

inline constexpr int LeitnerBoxCount = 5;
// The box of what was never asked.
inline constexpr int LeitnerNewBox = 2;

class TLeitnerBoxes {
public:
    // Builds the boxes from the stored runs of the quiz `quiz`, in the
    // order given (oldest first).
    static TLeitnerBoxes From(std::span<const TStoredRun> runs, std::string_view quiz);

    // One answer on something: right moves it one box up, wrong to box 1.
    void Answer(const std::string& key, bool right);

    // The box of a word, a kind of form or a group (1 to 5).
    int WordBox(const std::string& word) const { return BoxOf("W:" + word); }
    int FormBox(const std::string& form) const { return BoxOf("F:" + form); }
    int GroupBox(const std::string& group) const { return BoxOf("G:" + group); }

    // The weight of a question on `word`, `form` and `group`; an empty
    // part counts as a box-5 part (weight 1).
    std::uint64_t Weight(const std::string& word, const std::string& form,
                         const std::string& group) const;

    // The weight of one box: 16 to the power of (5 - box).
    static std::uint64_t BoxWeight(int box);

private:
    int BoxOf(const std::string& key) const;
    std::unordered_map<std::string, int> Boxes;
};

// Whole numbers 0 to n-1, each drawn with a chance in proportion to its
// weight, none twice until all have been drawn; then again.
class TWeightedDraw {
public:
    explicit TWeightedDraw(std::vector<std::uint64_t> weights);
    std::size_t Count() const { return Weights.size(); }
    // The next number; at least one weight must be given.
    std::size_t Next(TRandom& random);

private:
    std::vector<std::uint64_t> Weights;
    std::vector<bool> Drawn;
    std::size_t DrawnCount = 0;
};

} // namespace sermora
