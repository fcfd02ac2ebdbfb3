// SPDX-License-Identifier: GPL-3.0-or-later
#include "adjectives/AdjectiveSheet.h"

#include "toolkit/Printing.h"

#include <QMimeData>

#include <array>
#include <vector>

namespace sermora {

namespace {

// The five case names in row order; their count also sets how many form numbers each grammatical
// number takes, five for the singular and five for the plural.
constexpr std::array<const char*, 5> Cases = {"Nominativ", "Genitiv", "Dativ", "Akkusativ",
                                              "Ablativ"};

// Rows of four cells: a heading row ("Singular", "maskulin", ...), five
// case rows, the same for the plural, then the comparison's lines (a title
// and one cell).
std::vector<std::array<QString, 4>> Rows(const TAdjectiveTable& table) {
    // Every row has four cells: the two heading rows and ten case rows fill all four, while
    // comparison rows fill only the first two and leave the rest empty.
    std::vector<std::array<QString, 4>> rows;
    for (std::uint8_t number = 0; number < 2; ++number) {
        rows.push_back({number == 0 ? QStringLiteral("Singular") : QStringLiteral("Plural"),
                        QStringLiteral("maskulin"), QStringLiteral("feminin"),
                        QStringLiteral("neutrum")});
        for (std::uint8_t c = 0; c < Cases.size(); ++c) {
            // Singular forms are numbered 1 to 5 and plural forms 6 to 10; for example, the plural
            // (number 1) dative (c = 2) gives 1 * 5 + 2 + 1 = 8.
            const auto formNumber = static_cast<std::uint8_t>(number * Cases.size() + c + 1);
            // The first cell holds the case name; the loop below fills the three gender cells,
            // with g from 0 to 2 cast to TNounGender.
            std::array<QString, 4> row{QString::fromLatin1(Cases[c])};
            for (std::size_t g = 0; g < 3; ++g) {
                row[g + 1] = QString::fromStdString(
                    table.Cells[CellIndex(static_cast<TNounGender>(g), formNumber)]);
            }
            rows.push_back(row);
        }
    }
    // Only an adjective table has a comparison, so a pronoun table ends after the plural rows.
    if (const auto& c = table.Comparison) {
        const std::pair<const char*, const std::string*> lines[] = {
            {"Komparativ", &c->Comparative},
            {"Superlativ", &c->Superlative},
            {"Adverb", &c->Adverb},
            {"Adverb Komparativ", &c->AdverbComparative},
            {"Adverb Superlativ", &c->AdverbSuperlative}};
        for (const auto& [title, value] : lines) {
            rows.push_back({QString::fromLatin1(title), QString::fromStdString(*value)});
        }
    }
    return rows;
}

QString TableHtml(const TAdjectiveTable& table) {
    QString html = FormsTableStart();
    for (const std::array<QString, 4>& row : Rows(table)) {
        // A heading row is recognised only by its first cell, so Rows must keep exactly these two
        // words.
        const bool heading =
            row[0] == QStringLiteral("Singular") || row[0] == QStringLiteral("Plural");
        if (heading) {
            // Heading cells are fixed words from Rows and go in as they are.
            html += QStringLiteral("<tr><td class=\"tense\">%1</td><td class=\"tense\">%2</td>"
                                   "<td class=\"tense\">%3</td><td class=\"tense\">%4</td></tr>")
                        .arg(row[0], row[1], row[2], row[3]);
        } else if (row[2].isEmpty()) {
            // A row with an empty third cell is written as a title and one value, and the value
            // spans the three gender columns.
            html += QStringLiteral("<tr><td class=\"case\">%1</td><td colspan=\"3\">%2</td></tr>")
                        .arg(row[0].toHtmlEscaped(), row[1].toHtmlEscaped());
        } else {
            html += QStringLiteral("<tr><td class=\"case\" width=\"22%\">%1</td><td>%2</td>"
                                   "<td>%3</td><td>%4</td></tr>")
                        .arg(row[0].toHtmlEscaped(), row[1].toHtmlEscaped(), row[2].toHtmlEscaped(),
                             row[3].toHtmlEscaped());
        }
    }
    // Closes the table that FormsTableStart opened.
    return html + QStringLiteral("</table>");
}

} // namespace

QString AdjectiveSheetHtml(const TAdjectiveTable& table) {
    // The heading joins the caption and the title, for example "Formen des Adjektivs: " followed
    // by the typed line.
    return SheetDocument(SheetTitle(table.Caption + QStringLiteral(": ") + table.Title) +
                         TableHtml(table));
}

QMimeData* AdjectiveTableMimeData(const TAdjectiveTable& table) {
    QString text = table.Title + QStringLiteral("\n");
    for (const std::array<QString, 4>& row : Rows(table)) {
        QStringList cells(row.begin(), row.end());
        // Trailing empty cells are dropped so a comparison row ends after its value; for example,
        // {"Komparativ", "ācrior", "", ""} becomes "Komparativ\tācrior".
        while (!cells.isEmpty() && cells.back().isEmpty()) {
            cells.removeLast();
        }
        text += cells.join(u'\t') + QStringLiteral("\n");
    }
    // The object is created without a parent, so whoever receives it must own it or hand it on.
    auto* mime = new QMimeData;
    mime->setText(text);
    // The HTML copy has the title as a section, without the caption heading of the printed sheet.
    mime->setHtml(SheetDocument(SheetSection(table.Title) + TableHtml(table)));
    return mime;
}

} // namespace sermora
