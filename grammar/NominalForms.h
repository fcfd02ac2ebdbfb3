// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The nominal forms of a verb: infinitives, participles, imperatives,
// gerund and gerundive, each as one text for one cell ("laudatus, -a, -um";
// "laudandi, laudando, ad laudandum, laudando"). A form that Latin does not
// have reads "—".

#include "grammar/IrregularVerbs.h"
#include "grammar/LatVerb.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sermora {

enum TNominalCell : std::uint8_t {
    nfInfPraesAkt,
    nfInfPraesPass,
    nfInfPerfAkt,
    nfInfPerfPass,
    nfInfFutAkt,
    nfPPA,
    nfPPP,
    nfPPerfDep,
    nfPFA,
    nfImpSg,
    nfImpPl,
    nfGerundium,
    nfGerundivum,
};
inline constexpr std::size_t NominalCellCount = nfGerundivum + 1;

using TNominalForms = std::array<std::string, NominalCellCount>;

// What the stems and the class do not tell about a verb.
struct TVerbKind {
    std::optional<TIrregularBase> Base; // esse, ire ... or none
    std::string Prefix;                 // of a compound of an irregular verb: ab in abesse
    bool HasPassive = true;             // false for esse, ire, velle ...
};

// The German name of a cell ("Infinitiv Perfekt Passiv").
std::string_view NominalCellCaption(TNominalCell cell);

TNominalForms NominalFormsOf(const TVerb& verb, const TVerbKind& kind);

} // namespace sermora
