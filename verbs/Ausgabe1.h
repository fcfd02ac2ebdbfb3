// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "verbs/ConjugationTable.h"

namespace sermora {

struct TProgramWindows;

// The table of all passive forms.
class TAusgabePassiv : public TConjugationTable {
    Q_OBJECT

public:
    explicit TAusgabePassiv(TProgramWindows& windows, QWidget* parent = nullptr);
};

} // namespace sermora
