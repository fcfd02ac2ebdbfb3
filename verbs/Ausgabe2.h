// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "verbs/ConjugationTable.h"

namespace sermora {

struct TProgramWindows;

// The table of all active forms.
class TAusgabeAktiv : public TConjugationTable {
    Q_OBJECT

public:
    explicit TAusgabeAktiv(TProgramWindows& windows, QWidget* parent = nullptr);
};

} // namespace sermora
