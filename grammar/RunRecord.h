// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One scored quiz run as the record of the pupil's runs keeps it: when it
// was, what it asked, its grade and every question with the first answer
// and the verdict. Plain data: the quiz logic makes it from a run, the
// record stores and reads it, the progress window shows it.

#include <cstdint>
#include <string>
#include <vector>

namespace sermora {

// The verdict of a stored question, as the review list names it.
enum class TStoredVerdict : std::uint8_t { Right = 0, Wrong = 1, Unanswered = 2 };

struct TStoredQuestion {
    int Number = 0;
    std::string Question;
    std::string Given;
    std::string Expected;
    TStoredVerdict Verdict = TStoredVerdict::Unanswered;
    // What the practice rule and the progress chart count by: the word
    // asked ("laudare", "turris"), the kind of form ("Perfekt, Konjunktiv,
    // Passiv", "Dativ, Plural") and, for a noun, its declension group
    // ("i-Deklination"). Empty when not known.
    std::string Word;
    std::string Form;
    std::string Group;
};

struct TStoredRun {
    std::int64_t Id = 0;  // given by the record; 0 before it is stored
    std::string When;     // local date and time, "2026-12-09T16:49:14"
    std::string Quiz;     // "Verben-Quiz", "Substantiv-Quiz"
    std::string Task;     // what was ticked, in words
    std::string Settings; // count, spelling check, practice of weaknesses
    std::string Source;   // "Beispielwörter", "Grundwortschatz", "eigene Liste"
    int Correct = 0;
    int Percent = 0;
    std::string Grade; // "1" to "6"
    std::vector<TStoredQuestion> Questions;
};

} // namespace sermora
