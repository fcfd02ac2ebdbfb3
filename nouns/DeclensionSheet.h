// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The declension of one noun on paper and on the clipboard: the vocabulary
// line (nominative, genitive, gender) as heading, then the ten forms as the
// declension table shows them, singular above plural.

#include "grammar/LatNomen.h"

#include <QString>

class QMimeData;

namespace sermora {

QString DeclensionSheetHtml(TNoun noun);

// Tab-separated text with the headings, and the same table as HTML.
QMimeData* DeclensionTableMimeData(TNoun noun);

// The nominative singular: names the PDF file (urbs.pdf).
std::string NounWord(TNoun noun);

} // namespace sermora
