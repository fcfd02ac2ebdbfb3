// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The irregular verbs the vocabulary reader knows: esse, posse, ire, ferre,
// velle, nolle, malle, fieri and the compounds of esse, ire and ferre. Each base
// verb has one table of the forms that differ from what the conjugation
// engine generates from its stem and class; a compound takes the table of
// its base verb with its prefix in front. The perfect system always comes
// from the perfect and supine the vocabulary line gives.

#include "grammar/LatVerb.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace sermora {

enum class TIrregularBase : std::uint8_t { Esse, Posse, Ire, Ferre, Velle, Nolle, Malle, Fieri };

struct TIrregularMatch {
    TIrregularBase Base = TIrregularBase::Esse;
    // Bytes of the infinitive before the base verb: "ab" in abesse.
    std::size_t PrefixLength = 0;
    // A verb a school grammar lists. Any other prefix is only taken for a
    // compound when the line's first person confirms it (circumeo).
    bool Known = false;
};

// The irregular verb an infinitive (lower case, without length marks)
// belongs to, if any.
std::optional<TIrregularMatch> MatchIrregularInfinitive(std::string_view infinitive);

// The first person singular present of the verb with this prefix (absum,
// prosum, abeo, affero, volo).
std::string IrregularFirstPerson(TIrregularBase base, std::string_view prefix);

// The present stem the verb's entry carries: the prefix and the base verb's
// stem (abes, pot, abi, affer, vol). Forms the engine still generates come
// from it: volebam, volam; afferimus, afferebam.
std::string IrregularPresentStem(TIrregularBase base, std::string_view prefix);

TConjugation IrregularConjugation(TIrregularBase base);

// The base verb's infinitive (esse, ire, ferre): the verb a compound
// follows.
std::string_view IrregularInfinitive(TIrregularBase base);

// Only ferre and its compounds have a personal passive.
bool IrregularHasPassive(TIrregularBase base);

// The irregular-forms table of the verb. `perfectStem` is the line's
// perfect without its -i: a perfect in -ii (ii, abii) adds the contracted
// forms isti, istis, isse, issem.
std::shared_ptr<const TIrregularForms>
IrregularFormsOf(TIrregularBase base, std::string_view prefix, std::string_view perfectStem);

// fieri is active in its present system (fio, fiebam, fiam) and takes the
// participle with sum in its perfect system (factus sum): a semi-deponent
// in the engine's terms.
TVerbVoice IrregularVoice(TIrregularBase base);

// The present-system passive of facere and of its compounds that keep the
// a (patefacere): the forms of fieri with the prefix in front (fio, fis,
// patefio). Written into `table`, whose other rows stay as they are.
void AddFieriPassive(TIrregularForms& table, std::string_view prefix);

} // namespace sermora
