// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/ConjugationSheet.h"

#include "toolkit/Printing.h"
#include "verbs/ConjugationTable.h"

#include <QMimeData>

#include <algorithm>
#include <array>

#include <array>

namespace sermora {

namespace {

struct TTense {
    const char* Name;
    // The table's columns under this heading: indicative, then subjunctive.
    std::array<int, 2> Columns;
    int ColumnCount;
};

struct TBand {
    std::array<TTense, 3> Tenses;
};

// The two bands of the table windows, columns numbered as CellForm numbers
// them.
constexpr std::array<TBand, 2> Bands{{
    {{{{"Präsens", {0, 1}, 2}, {"Imperfekt", {2, 3}, 2}, {"Futur I", {8, -1}, 1}}}},
    {{{{"Perfekt", {4, 5}, 2}, {"Plusquamperfekt", {6, 7}, 2}, {"Futur II", {9, -1}, 1}}}},
}};

constexpr std::array<const char*, TConjugationTable::PersonCount> Persons = {
    "1. Sg.", "2. Sg.", "3. Sg.", "1. Pl.", "2. Pl.", "3. Pl."};

const char* ClassName(TConjugation conjugation) {
    switch (conjugation) {
    case cjA:
        return "a-Konjugation";
    case cjE:
        return "e-Konjugation";
    case cjILong:
        return "i-Konjugation (lang)";
    case cjIShort:
        return "i-Konjugation (kurz)";
    case cjConsonant:
        return "konsonantische Konjugation";
    }
    return "";
}

const char* MoodName(int slot) {
    return slot == 0 ? "Indikativ" : "Konjunktiv";
}

// One voice as rows of cells: per band a row of tense headings (a tense
// over two columns has an empty second cell), a row of moods and the six
// persons. The first column names the persons.
std::vector<std::vector<QString>> VoiceRows(const TVerb& verb, bool passive) {
    std::vector<std::vector<QString>> rows;
    for (const TBand& band : Bands) {
        std::vector<QString> tenses{QString()};
        std::vector<QString> moods{QString()};
        for (const TTense& tense : band.Tenses) {
            for (int slot = 0; slot < tense.ColumnCount; ++slot) {
                tenses.push_back(slot == 0 ? QString::fromUtf8(tense.Name) : QString());
                moods.push_back(QString::fromLatin1(MoodName(slot)));
            }
        }
        rows.push_back(tenses);
        rows.push_back(moods);
        for (int person = 1; person <= TConjugationTable::PersonCount; ++person) {
            std::vector<QString> row{QString::fromLatin1(Persons[person - 1])};
            for (const TTense& tense : band.Tenses) {
                for (int slot = 0; slot < tense.ColumnCount; ++slot) {
                    row.push_back(QString::fromStdString(
                        TConjugationTable::CellForm(verb, tense.Columns[slot], person, passive)));
                }
            }
            rows.push_back(row);
        }
    }
    return rows;
}

QString VoiceTableHtml(const TVerb& verb, bool passive) {
    const std::vector<std::vector<QString>> rows = VoiceRows(verb, passive);
    const std::size_t rowsPerBand = rows.size() / Bands.size();
    QString html = FormsTableStart();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::size_t inBand = i % rowsPerBand;
        if (i > 0 && inBand == 0) {
            // Space between the bands.
            html += QStringLiteral("<tr><td>&nbsp;</td></tr>");
        }
        html += QStringLiteral("<tr>");
        for (std::size_t cell = 0; cell < rows[i].size(); ++cell) {
            const char* kind = inBand == 0 ? "tense" : inBand == 1 ? "mood" : "form";
            if (cell == 0 && inBand > 1) {
                kind = "mood";
            }
            html += QStringLiteral("<td class=\"%1\">%2</td>")
                        .arg(QString::fromLatin1(kind), rows[i][cell].toHtmlEscaped());
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

// Whether the verb has a present of its own (esse, ire, fieri ...); the table
// of facere holds only the passive of fieri, orior's its infinitive.
bool IsIrregular(const TVerb& verb) {
    if (!verb.IrregularForms) {
        return false;
    }
    const auto& present = (*verb.IrregularForms)[rowPresentIndActive];
    return std::any_of(present.begin(), present.end(),
                       [](const std::string& form) { return !form.empty(); });
}

// The heading of a voice's table; a deponent's and a semi-deponent's forms
// stand in the first table under their own name.
QString VoiceName(const TVerb& verb, bool passive) {
    if (passive) {
        return QStringLiteral("Passiv");
    }
    switch (verb.Voice) {
    case TVerbVoice::Deponent:
        return QStringLiteral("Deponens");
    case TVerbVoice::SemiDeponent:
        return IsIrregular(verb) ? QStringLiteral("Aktiv") : QStringLiteral("Semideponens");
    case TVerbVoice::Ordinary:
        break;
    }
    return QStringLiteral("Aktiv");
}

// Stems and class; an irregular verb has neither that would tell a pupil
// how its forms come about.
QString StemsLine(const TVerb& verb) {
    if (IsIrregular(verb)) {
        return QStringLiteral("unregelmäßiges Verb");
    }
    // A deponent has no perfect stem of its own: conatus sum.
    const std::string perfect = verb.Voice != TVerbVoice::Ordinary && verb.PerfectStem.empty()
                                    ? std::string(NoLatinForm)
                                    : PerfectStemOf(verb);
    // A stem that does not exist stands as "—", with no hyphen after it.
    const auto stem = [](const std::string& text) {
        return text == NoLatinForm ? QString::fromStdString(text)
                                   : QString::fromStdString(text) + QLatin1Char('-');
    };
    return QStringLiteral("Stämme: %1, %2, %3 · %4")
        .arg(stem(verb.PresentStem), stem(perfect), stem(SupineStemOf(verb)),
             QString::fromLatin1(ClassName(verb.Conjugation)));
}

} // namespace

std::string Infinitive(const TVerb& verb) {
    return PresentForm(verb, 0, false, false);
}

QString ConjugationSheetHtml(const TVerb& verb, bool withPassive, const QString& line) {
    const QString word = line.isEmpty() ? QString::fromStdString(Infinitive(verb)) : line;
    QString body =
        SheetTitle(QStringLiteral("Konjugation: ") + word) + SheetSubtitle(StemsLine(verb));
    body += SheetSection(VoiceName(verb, false)) + VoiceTableHtml(verb, false);
    if (withPassive) {
        body += SheetSection(VoiceName(verb, true)) + VoiceTableHtml(verb, true);
    }
    return SheetDocument(body);
}

QMimeData* ConjugationTableMimeData(const TVerb& verb, bool passive, const QString& line) {
    const QString heading = (line.isEmpty() ? QString::fromStdString(Infinitive(verb)) : line) +
                            QStringLiteral(" · ") + VoiceName(verb, passive);
    QString text = heading + QStringLiteral("\n") + StemsLine(verb) + QStringLiteral("\n");
    for (const std::vector<QString>& row : VoiceRows(verb, passive)) {
        text += row.empty() ? QString() : row.front();
        for (std::size_t cell = 1; cell < row.size(); ++cell) {
            text += QStringLiteral("\t") + row[cell];
        }
        text += QStringLiteral("\n");
    }
    auto* mime = new QMimeData;
    mime->setText(text);
    mime->setHtml(SheetDocument(SheetSection(heading) + SheetSubtitle(StemsLine(verb)) +
                                VoiceTableHtml(verb, passive)));
    return mime;
}

} // namespace sermora
