// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Declension engine for Latin nouns.
//
// A noun is described by its nominative and genitive singular, its gender
// and its declension class; its ten forms (five cases, singular and plural)
// are built from the genitive's stem and the ending table of its class, or
// of the guessed class when none was given. A noun used only in the plural
// (castra, castrorum) is described by its nominative and genitive plural
// instead; its singular forms do not exist.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace sermora {

enum TDeclClass : std::uint8_t {
    aoFeminine = 1,
    aoMasculine,
    aoMasculine2,
    aoNeuter,
    eDeclension,
    uMascFem,
    uNeuter,
    kMascFem,
    kMascFem2,
    kNeuter,
    mixedClass,
    iMascFem,
    iNeuter,
    undeterminedClass = 255
};

enum TNounGender : std::uint8_t {
    genderMasculine = 0,
    genderFeminine = 1,
    genderNeuter = 2,
    genderUndetermined = 255
};

// Ten forms in slot order: nominative sg, nominative pl, genitive sg,
// genitive pl, dative sg, dative pl, accusative sg, accusative pl,
// ablative sg, ablative pl. An empty slot means "not known yet".
using TNounForms = std::array<std::string, 10>;

struct TNoun {
    TDeclClass DeclClass = undeterminedClass;
    TNounGender Gender = genderUndetermined;
    TNounForms Forms;
    // Only plural forms exist; every singular form is NoForm.
    bool PluralOnly = false;
};

// Answers that stand in the place of a form.
inline constexpr std::string_view WrongForm = "wrong form";
inline constexpr std::string_view NoDeclension = "Deklination?";
// A form that does not exist: the singular of castra.
inline constexpr std::string_view NoForm = "\u2014";

// Form numbers as callers use them: 1 to 5 nominative, genitive, dative,
// accusative, ablative singular; 6 to 10 the same cases in the plural.
inline constexpr std::uint8_t FormCount = 10;

TNoun CreateNoun(std::string_view nominative, std::string_view genitive, TNounGender gender,
                 TDeclClass declClass, const TNounForms* initialForms = nullptr);
void ClearNounForms(TNounForms& forms);

// A noun used only in the plural, from its nominative and genitive plural
// (castra, castrorum; liberi, liberorum; moenia, moenium) and its class,
// whose ending table gives the other plural forms. All ten forms are known
// at once: the five singular ones are NoForm; with a class without ending
// table, or a genitive without that table's ending, the other plural ones
// are NoDeclension.
TNoun CreatePluralOnlyNoun(std::string_view nominativePlural, std::string_view genitivePlural,
                           TNounGender gender, TDeclClass declClass);
std::string GenitiveStem(std::string_view genitive);

// Form `formNumber` (1 to 10) of the noun. Stores built forms in the noun's
// empty slots, and replaces a class code of 20 or more by the guess.
std::string GetNounForm(TNoun& noun, std::uint8_t formNumber);

TDeclClass GuessDeclClass(const TNoun& noun);

} // namespace sermora
