// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/Ausgabe1.h"

namespace sermora {

// Differs from TAusgabeAktiv only in its name, title, point and the flag, here true.
TAusgabePassiv::TAusgabePassiv(TProgramWindows& windows, QWidget* parent)
    : TConjugationTable({"TAusgabePassiv", "Formen des Passivs", QPoint(319, 269), true}, windows,
                        parent) {}

} // namespace sermora
