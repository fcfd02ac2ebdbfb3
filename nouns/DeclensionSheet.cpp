// SPDX-License-Identifier: GPL-3.0-or-later
#include "nouns/DeclensionSheet.h"

#include "toolkit/Printing.h"

#include <QMimeData>

#include <array>

namespace sermora {

namespace {

// Form numbers follow this order: 1 to 5 singular, 6 to 10 plural.
constexpr std::array<const char*, 5> Cases = {"Nominativ", "Genitiv", "Dativ", "Akkusativ",
                                              "Ablativ"};

// Rows of the table: "Singular", five cases, "Plural", five cases; a case
// row holds the case and the form.
std::vector<std::array<QString, 2>> Rows(TNoun& noun) {
    std::vector<std::array<QString, 2>> rows;
    for (std::uint8_t number = 0; number < 2; ++number) {
        // A heading row has an empty second cell, and TableHtml uses that to give it the spanning
        // layout.
        rows.push_back({number == 0 ? QStringLiteral("Singular") : QStringLiteral("Plural"), {}});
        for (std::uint8_t c = 0; c < Cases.size(); ++c) {
            // For example, number 1 (plural) and c 2 (Dativ) give 1 * 5 + 2 + 1 = 8.
            const auto formNumber = static_cast<std::uint8_t>(number * Cases.size() + c + 1);
            rows.push_back({QString::fromLatin1(Cases[c]),
                            QString::fromStdString(GetNounForm(noun, formNumber))});
        }
    }
    return rows;
}

QString TableHtml(TNoun& noun) {
    QString html = FormsTableStart();
    for (const std::array<QString, 2>& row : Rows(noun)) {
        // An empty second cell makes a heading row spanning both columns with class "tense";
        // otherwise the row is a case cell and a form cell.
        if (row[1].isEmpty()) {
            html += QStringLiteral("<tr><td class=\"tense\" colspan=\"2\">%1</td></tr>")
                        .arg(row[0].toHtmlEscaped());
        } else {
            html += QStringLiteral("<tr><td class=\"case\" width=\"25%\">%1</td><td>%2</td></tr>")
                        .arg(row[0].toHtmlEscaped(), row[1].toHtmlEscaped());
        }
    }
    return html + QStringLiteral("</table>");
}

} // namespace

// The noun as a word list prints it: "urbs, urbis f.", "castra, castrorum
// n. Pl." (nominative and genitive plural of a noun used only in the plural).
QString NounLine(TNoun noun) {
    // A plural-only noun starts at form 6, so the line pairs forms 6 and 7 instead of 1 and 2.
    const std::uint8_t first = noun.PluralOnly ? 6 : 1;
    QString line = QString::fromStdString(GetNounForm(noun, first)) + QStringLiteral(", ") +
                   QString::fromStdString(GetNounForm(noun, static_cast<std::uint8_t>(first + 1)));
    switch (noun.Gender) {
    case genderMasculine:
        line += QStringLiteral(" m.");
        break;
    case genderFeminine:
        line += QStringLiteral(" f.");
        break;
    case genderNeuter:
        line += QStringLiteral(" n.");
        break;
    // An undetermined gender adds no abbreviation, as in "urbs, urbis".
    case genderUndetermined:
        break;
    }
    // " Pl." goes after the gender, giving "castra, castrorum n. Pl.".
    return noun.PluralOnly ? line + QStringLiteral(" Pl.") : line;
}

QString DeclensionSheetHtml(TNoun noun, const QString& line) {
    // A nonempty vocabulary line replaces the forms as the title.
    const QString word = line.isEmpty() ? NounLine(noun) : line;
    return SheetDocument(SheetTitle(QStringLiteral("Deklination: ") + word) + TableHtml(noun));
}

QMimeData* DeclensionTableMimeData(TNoun noun, const QString& line) {
    const QString heading = line.isEmpty() ? NounLine(noun) : line;
    // The text starts with the heading and then has one tab-separated line per row. Heading rows
    // end in a tab and nothing, such as "Singular\t".
    QString text = heading + QStringLiteral("\n");
    for (const std::array<QString, 2>& row : Rows(noun)) {
        text += row[0] + QStringLiteral("\t") + row[1] + QStringLiteral("\n");
    }
    // The caller receives this new object; nothing here deletes it.
    auto* mime = new QMimeData;
    mime->setText(text);
    // The clipboard HTML uses SheetSection for the heading, where the printed sheet uses
    // SheetTitle.
    mime->setHtml(SheetDocument(SheetSection(heading) + TableHtml(noun)));
    return mime;
}

std::string NounWord(TNoun noun) {
    // The same first form that NounLine uses: form 6 for a noun used only in the plural.
    return GetNounForm(noun, noun.PluralOnly ? 6 : 1);
}

} // namespace sermora
