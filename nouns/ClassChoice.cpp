// SPDX-License-Identifier: GPL-3.0-or-later
#include "nouns/ClassChoice.h"

#include <array>

namespace sermora {

namespace {

// "Any gender" in the class rules.
constexpr std::optional<TNounGender> AnyGender;
// The gender buttons stay as they are.
constexpr std::optional<TNounGender> GenderUnchanged;

// One rule row: a declension button, the gender it needs (empty: any gender), and the class code
// it gives.
struct TClassRule {
    TClassButton Button;
    std::optional<TNounGender> Gender;
    TDeclClass DeclClass;
};

// Tried from the top; the first rule that fits gives the class code.
constexpr std::array<TClassRule, 11> ClassRules{{
    {TClassButton::aoDekl, genderFeminine, aoFeminine},
    {TClassButton::aoDekl, genderMasculine, aoMasculine},
    {TClassButton::aoDekl, genderNeuter, aoNeuter},
    {TClassButton::eDekl, AnyGender, eDeclension},
    {TClassButton::uDekl, genderNeuter, uNeuter},
    {TClassButton::uDekl, AnyGender, uMascFem},
    {TClassButton::kDekl, genderNeuter, kNeuter},
    {TClassButton::kDekl, AnyGender, kMascFem},
    {TClassButton::mDekl, AnyGender, mixedClass},
    {TClassButton::iDekl, genderNeuter, iNeuter},
    {TClassButton::iDekl, AnyGender, iMascFem},
}};

} // namespace

// Rule order decides: uDekl with genderNeuter meets the uNeuter row before the AnyGender row.
// aoDekl with genderUndetermined fits none of the three a/o rows, and unknownDekl has no row at
// all.
TDeclClass DeclClassFor(TClassButton button, TNounGender gender) {
    for (const TClassRule& rule : ClassRules) {
        if (rule.Button == button && (!rule.Gender || *rule.Gender == gender)) {
            return rule.DeclClass;
        }
    }
    return undeterminedClass;
}

// The reverse direction. Paired codes (aoMasculine and aoMasculine2, kMascFem and kMascFem2)
// select the same buttons. Only the a/o codes name a gender; neuter u, k and i codes leave the
// gender buttons alone.
TGuessSelection SelectionForGuess(TDeclClass guess) {
    switch (guess) {
    case aoFeminine:
        return {TClassButton::aoDekl, genderFeminine};
    case aoMasculine:
    case aoMasculine2:
        return {TClassButton::aoDekl, genderMasculine};
    case aoNeuter:
        return {TClassButton::aoDekl, genderNeuter};
    case eDeclension:
        return {TClassButton::eDekl, GenderUnchanged};
    case uMascFem:
    case uNeuter:
        return {TClassButton::uDekl, GenderUnchanged};
    case kMascFem:
    case kMascFem2:
    case kNeuter:
        return {TClassButton::kDekl, GenderUnchanged};
    case mixedClass:
        return {TClassButton::mDekl, GenderUnchanged};
    case iMascFem:
    case iNeuter:
        return {TClassButton::iDekl, GenderUnchanged};
    // No button shows an undetermined class, so it lands on "unbekannt" below.
    case undeterminedClass:
        break;
    }
    return {TClassButton::unknownDekl, GenderUnchanged};
}

} // namespace sermora
