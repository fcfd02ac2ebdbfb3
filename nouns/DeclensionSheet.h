// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The declension of one noun on paper and on the clipboard: the noun's
// vocabulary line as typed, or nominative, genitive and gender, as title, then the ten forms as the
// declension table shows them, singular above plural.

#include "grammar/LatNomen.h"

#include <QString>

class QMimeData;

namespace sermora {

// `line` names the noun as its vocabulary line does ("urbs, urbis f. –
// Stadt"); empty: by its forms.
QString DeclensionSheetHtml(TNoun noun, const QString& line = {});

// Tab-separated text with the headings, and the same table as HTML.
QMimeData* DeclensionTableMimeData(TNoun noun, const QString& line = {});

// The noun as a word list prints it: "urbs, urbis f.", "castra, castrorum
// n. Pl.".
QString NounLine(TNoun noun);

// The nominative singular: names the PDF file (urbs.pdf).
std::string NounWord(TNoun noun);

} // namespace sermora
