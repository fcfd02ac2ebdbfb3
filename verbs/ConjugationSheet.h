// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The conjugation of one verb on paper and on the clipboard: the verb's
// vocabulary line or its infinitive as title, the three stems and the class
// below it (for an irregular verb "unregelmäßiges Verb"), then each voice in the layout of
// the table windows (present, imperfect and future I above; perfect,
// pluperfect and future II below).

#include "grammar/LatVerb.h"

#include <QString>

class QMimeData;

namespace sermora {

// The sheet: active and, with `withPassive`, passive, fitting one A4 page.
// `line` names the verb as its vocabulary line does ("trādere, trādō,
// trādidī, trāditum – übergeben"); empty: by its infinitive.
QString ConjugationSheetHtml(const TVerb& verb, bool withPassive, const QString& line = {});

// The one voice as tab-separated text with its headings and as an HTML
// table, for pasting into a word processor.
QMimeData* ConjugationTableMimeData(const TVerb& verb, bool passive, const QString& line = {});

// The present infinitive (laudare): names the sheet and its PDF file.
std::string Infinitive(const TVerb& verb);

} // namespace sermora
