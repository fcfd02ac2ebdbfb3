// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the progress window shows of the record of the runs, and the
// teacher's table of it: the share of right answers per kind of form and
// one CSV row per question. Standard C++ only.

#include "grammar/RunRecord.h"

#include <span>
#include <string>
#include <vector>

namespace sermora {

// Right answers among the questions on one part of a form ("Perfekt",
// "Konjunktiv", "Dativ", "Plural").
struct TFormShare {
    std::string Name;
    int Asked = 0;
    int Right = 0;
};

// The parts of forms in the order of the chart: the six tenses, the two
// moods, the two voices, the five cases, the two numbers; each with what
// the questions of `runs` whose kind of form holds it scored.
std::vector<TFormShare> FormShares(std::span<const TStoredRun> runs);

// One row per question of `runs`, after a header row: date and time, quiz,
// task, settings, words, grade, number, question, answer, expected answer,
// verdict. Fields are separated by semicolons (as German spreadsheets read
// them) and quoted when they hold one, a quote or a line break; lines end
// with CR LF.
std::string RecordCsv(std::span<const TStoredRun> runs);

} // namespace sermora
