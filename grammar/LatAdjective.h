// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Declension and comparison of Latin adjectives.
//
// An adjective is described by its kind, its three nominatives singular
// and the stem of its oblique cases (bon, miser, pulchr, acr, fort, felic,
// veter). Its forms come as 30 cells: masculine, feminine and neuter, each
// with the five cases of the singular and then of the plural, in the case
// order of the noun's form numbers (1 nominative to 5 ablative singular,
// 6 to 10 the plural). A form that does not exist is NoForm ("—").

#include "grammar/LatNomen.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace sermora {

enum class TAdjectiveKind : std::uint8_t {
    AO,             // bonus, bona, bonum; miser; pulcher
    Pronominal,     // solus ... neuter: genitive -ius, dative -i
    Possessive,     // meus, tuus, suus, noster, vester
    ThirdThree,     // acer, acris, acre; celer, celeris, celere
    ThirdTwo,       // fortis, forte
    ThirdOne,       // felix, felicis; ingens, ingentis
    ThirdConsonant, // vetus, veteris; dives; pauper; princeps
};

enum class TDegree : std::uint8_t { Positive, Comparative, Superlative };

struct TAdjective {
    TAdjectiveKind Kind = TAdjectiveKind::AO;
    std::string Masculine; // nominatives singular, lower case, no length marks
    std::string Feminine;
    std::string Neuter;
    std::string Stem; // of the oblique cases
};

// 30 cells: index 0..9 masculine, 10..19 feminine, 20..29 neuter, each in
// form number order 1..10.
using TGenderCells = std::array<std::string, 30>;

inline constexpr std::size_t CellIndex(TNounGender gender, std::uint8_t formNumber) {
    return static_cast<std::size_t>(gender) * 10 + formNumber - 1;
}

// The comparison as one line each, as a table prints it below the forms.
struct TComparison {
    std::string Comparative;       // "doctior, doctius"
    std::string Superlative;       // "doctissimus, -a, -um"
    std::string Adverb;            // "docte"
    std::string AdverbComparative; // "doctius"
    std::string AdverbSuperlative; // "doctissime"
};

// The adjective from its three nominatives and its stem (the kind decides
// which of them the forms use).
TAdjective CreateAdjective(TAdjectiveKind kind, std::string_view masculine,
                           std::string_view feminine, std::string_view neuter,
                           std::string_view stem);

// The 30 cells of the adjective in the degree; all NoForm for a degree the
// adjective lacks.
TGenderCells AdjectiveCells(const TAdjective& adjective, TDegree degree);

// One cell: the form of the gender and form number (1 to 10).
std::string AdjectiveForm(const TAdjective& adjective, TDegree degree, TNounGender gender,
                          std::uint8_t formNumber);

TComparison ComparisonOf(const TAdjective& adjective);

// Everything a table of the adjective shows: the 30 cells of the degree and
// the comparison below them.
struct TAdjectiveForms {
    TGenderCells Cells;
    TComparison Comparison;
};
TAdjectiveForms AdjectiveFormsOf(const TAdjective& adjective, TDegree degree);

// Whether the adjective has the degree at all (solus, meus have no
// comparative).
bool HasDegree(const TAdjective& adjective, TDegree degree);

} // namespace sermora
