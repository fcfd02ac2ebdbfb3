// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/Ausgabe2.h"

namespace sermora {

// Like TAusgabePassiv, but with its own name, title and point, and the flag false.
TAusgabeAktiv::TAusgabeAktiv(TProgramWindows& windows, QWidget* parent)
    : TConjugationTable({"TAusgabeAktiv", "Formen des Aktivs", QPoint(190, 175), false}, windows,
                        parent) {}

} // namespace sermora
