// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/Progress.h"

#include "quiz/Grading.h"

#include <array>
#include <string_view>

namespace sermora {

namespace {

constexpr std::array<std::string_view, 17> FormParts = {
    "Präsens",   "Imperfekt",  "Perfekt", "Plusquamperfekt", "Futur I",   "Futur II",
    "Indikativ", "Konjunktiv", "Aktiv",   "Passiv",          "Nominativ", "Genitiv",
    "Dativ",     "Akkusativ",  "Ablativ", "Singular",        "Plural"};

// Whether the kind of form "Perfekt, Konjunktiv, Passiv" holds `part`.
bool Holds(std::string_view form, std::string_view part) {
    // The loop walks the comma-separated parts of `form`; at the last part `find` gives npos,
    // which `min` turns into the end, and `start` then jumps past the end so the loop stops.
    // Example: "Dativ, Plural" with "Plural" gives "Dativ" (comma at 5), then start 7 and the part
    // "Plural".
    for (std::size_t start = 0; start <= form.size();) {
        const std::size_t comma = std::min(form.find(", ", start), form.size());
        if (form.substr(start, comma - start) == part) {
            return true;
        }
        start = comma + 2;
    }
    return false;
}

// Quotes a field only when it holds a semicolon, a quote, CR or LF, doubling each inner quote: a"b
// becomes "a""b".
std::string CsvField(std::string_view text) {
    if (text.find_first_of(";\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

// A semicolon goes before every field but the first, and each row ends with CR LF.
void AppendRow(std::string& csv, std::initializer_list<std::string_view> fields) {
    bool first = true;
    for (std::string_view field : fields) {
        csv += first ? "" : ";";
        csv += CsvField(field);
        first = false;
    }
    csv += "\r\n";
}

} // namespace

// Starts with one zeroed share per entry of FormParts, in that order, so an empty `runs` still
// gives all 17 shares at zero.
std::vector<TFormShare> FormShares(std::span<const TStoredRun> runs) {
    std::vector<TFormShare> shares;
    for (std::string_view part : FormParts) {
        shares.push_back({std::string(part), 0, 0});
    }
    for (const TStoredRun& run : runs) {
        for (const TStoredQuestion& question : run.Questions) {
            // A question counts once in every part its form holds: "Dativ, Plural" adds to both
            // the Dativ and the Plural share, so the Asked values add up to more than the number
            // of questions.
            for (TFormShare& share : shares) {
                if (Holds(question.Form, share.Name)) {
                    ++share.Asked;
                    share.Right += question.Verdict == TStoredVerdict::Right ? 1 : 0;
                }
            }
        }
    }
    return shares;
}

// Each question's row repeats its run's fields, so a run without questions adds no row; the stored
// verdict is cast to TReviewVerdict to get its text.
std::string RecordCsv(std::span<const TStoredRun> runs) {
    std::string csv;
    AppendRow(csv, {"Datum", "Quiz", "Aufgabe", "Einstellungen", "Wörter", "Note", "Nr.", "Frage",
                    "Antwort", "Richtige Antwort", "Bewertung"});
    for (const TStoredRun& run : runs) {
        for (const TStoredQuestion& question : run.Questions) {
            const std::string number = std::to_string(question.Number);
            AppendRow(csv, {run.When, run.Quiz, run.Task, run.Settings, run.Source, run.Grade,
                            number, question.Question, question.Given, question.Expected,
                            ReviewVerdictText(static_cast<TReviewVerdict>(question.Verdict))});
        }
    }
    return csv;
}

} // namespace sermora
