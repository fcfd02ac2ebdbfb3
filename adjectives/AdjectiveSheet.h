// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The forms of one adjective in one degree, or of one pronoun, as the
// table window shows them, on paper and on the clipboard.

#include "grammar/LatAdjective.h"

#include <QString>

#include <optional>

class QMimeData;

namespace sermora {

struct TAdjectiveTable {
    // "Formen des Adjektivs" or "Formen des Pronomens".
    QString Caption;
    // The line as typed with its meaning ("ācer, ācris, ācre – scharf"), or
    // the pronoun's nominatives; for an adjective with the degree shown.
    QString Title;
    // The nominative masculine (or the first form): names the PDF file.
    QString Word;
    TGenderCells Cells;
    // For an adjective only.
    std::optional<TComparison> Comparison;
};

QString AdjectiveSheetHtml(const TAdjectiveTable& table);
// Tab-separated text with the headings, and the same table as HTML.
QMimeData* AdjectiveTableMimeData(const TAdjectiveTable& table);

} // namespace sermora
