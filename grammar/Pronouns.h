// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The pronouns of the school grammar as tables of 30 cells, in the cell
// order of the adjectives (grammar/LatAdjective.h): masculine, feminine,
// neuter, each with form numbers 1 to 10. The personal pronouns and the
// reflexive have one column, the masculine one; the interrogative quis,
// quid and aliquis, aliquid are given in their substantival forms, whose
// singular has no feminine of its own. A form that does not exist is
// NoForm.

#include "grammar/LatAdjective.h"

#include <span>
#include <string_view>

namespace sermora {

struct TPronoun {
    std::string_view Name;  // the nominatives as a list names it: "is, ea, id"
    std::string_view Group; // "Personalpronomen", "Demonstrativpronomen", ...
    TGenderCells Cells;
};

// Every pronoun, in the order a pronoun list shows them.
std::span<const TPronoun> Pronouns();

} // namespace sermora
