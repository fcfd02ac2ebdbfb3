// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/LatAdjective.h"

#include <algorithm>

// How the forms are built
// -----------------------
// Positive: the a/o-declension (bonus, bona, bonum) with the genitive -ius
// and dative -i of the pronominal adjectives, or the i-stem endings of the
// third declension (abl. -i, gen. pl. -ium, n. pl. -ia), or the consonant
// endings of vetus, dives, pauper, princeps (abl. -e, gen. pl. -um).
// Comparative: -ior, -ius, declined as a consonant stem (doctioris).
// Superlative: -issimus; -errimus for a nominative in -er; -illimus for the
// six in -ilis; declined as bonus. A few words compare irregularly; their
// stems stand in one table.

namespace sermora {

namespace {

using TTen = std::array<std::string, 10>;

// A word school grammars compare (or form the adverb of) irregularly. An
// empty comparative stem: no comparative; an empty superlative stem: no
// superlative; NoForm: no such adverb.
struct TIrregular {
    std::string_view Nominative;
    std::string_view ComparativeStem; // before -or / -us: meli -> melior, melius
    std::string_view SuperlativeStem; // before -us: optim -> optimus
    std::string_view Adverb;
    std::string_view AdverbComparative;
    std::string_view AdverbSuperlative;
};

constexpr std::string_view None = NoForm;

constexpr TIrregular Irregulars[] = {
    {"bonus", "meli", "optim", "bene", "melius", "optime"},
    {"malus", "pei", "pessim", "male", "peius", "pessime"},
    {"magnus", "mai", "maxim", "magnopere", "magis", "maxime"},
    {"parvus", "min", "minim", "parum", "minus", "minime"},
    {"multus", "", "plurim", "multum", "plus", "plurimum"},
    {"vetus", "vetusti", "veterrim", None, None, None},
    {"novus", "", "novissim", "nove", None, "novissime"},
    {"facilis", "facili", "facillim", "facile", "facilius", "facillime"},
    {"difficilis", "difficili", "difficillim", "difficulter", "difficilius", "difficillime"},
    {"audax", "audaci", "audacissim", "audacter", "audacius", "audacissime"},
    {"creber", "crebri", "creberrim", "crebro", "crebrius", "creberrime"},
    {"rarus", "rari", "rarissim", "raro", "rarius", "rarissime"},
    {"tutus", "tuti", "tutissim", "tuto", "tutius", "tutissime"},
    {"ingens", "ingenti", "", "ingenter", None, None},
    {"omnis", "", "", None, None, None},
    {"cunctus", "", "", None, None, None},
    {"princeps", "", "", None, None, None},
    {"absens", "", "", None, None, None},
    {"concors", "concordi", "concordissim", "concorditer", "concordius", "concordissime"},
};

// Adjectives that school grammars give without comparison; their adverb, if
// any, is regular (pariter, dupliciter).
constexpr std::string_view WithoutComparison[] = {"par",     "impar",  "dispar", "duplex",
                                                  "supplex", "expers", "inops",  "particeps",
                                                  "compos",  "sospes", "caelebs"};

// The six in -ilis whose superlative is -illimus.
constexpr std::string_view IllimusAdjectives[] = {"facilis",    "difficilis", "similis",
                                                  "dissimilis", "humilis",    "gracilis"};

// Third declension adjectives with the genitive plural -um (celerum).
constexpr std::string_view GenitivePluralUm[] = {"celer"};

// Consonant stems whose neuter plural school grammars give (vetera).
constexpr std::string_view ConsonantNeuterPlurals[] = {"vetus"};

const TIrregular* IrregularOf(std::string_view masculine) {
    const auto* found =
        std::find_if(std::begin(Irregulars), std::end(Irregulars),
                     [&](const TIrregular& i) { return i.Nominative == masculine; });
    return found == std::end(Irregulars) ? nullptr : found;
}

template <typename TList> bool Listed(const TList& list, std::string_view word) {
    return std::find(std::begin(list), std::end(list), word) != std::end(list);
}

TTen Endings(std::string_view stem, const std::array<std::string_view, 10>& endings) {
    TTen forms;
    for (std::size_t i = 0; i < forms.size(); ++i) {
        forms[i] = std::string(stem).append(endings[i]);
    }
    return forms;
}

TGenderCells Joined(const TTen& m, const TTen& f, const TTen& n) {
    TGenderCells cells;
    std::copy(m.begin(), m.end(), cells.begin());
    std::copy(f.begin(), f.end(), cells.begin() + 10);
    std::copy(n.begin(), n.end(), cells.begin() + 20);
    return cells;
}

TGenderCells NoCells() {
    TGenderCells cells;
    cells.fill(std::string(NoForm));
    return cells;
}

// bonus, bona, bonum; the pronominal genitive and dative when asked for.
TGenderCells AOCells(const std::string& masculine, const std::string& neuter,
                     const std::string& stem, bool pronominal) {
    TTen m = Endings(stem, {"", "i", "o", "um", "o", "i", "orum", "is", "os", "is"});
    TTen f = Endings(stem, {"a", "ae", "ae", "am", "a", "ae", "arum", "is", "as", "is"});
    TTen n = Endings(stem, {"", "i", "o", "", "o", "a", "orum", "is", "a", "is"});
    m[0] = masculine;
    n[0] = neuter;
    n[3] = neuter;
    if (pronominal) {
        // alius takes its genitive from alter.
        const std::string genitiveStem = masculine == "alius" ? "alter" : stem;
        for (TTen* forms : {&m, &f, &n}) {
            (*forms)[1] = genitiveStem + "ius";
            (*forms)[2] = stem + "i";
        }
    }
    return Joined(m, f, n);
}

TGenderCells ThirdCells(const TAdjective& a) {
    const bool consonant = a.Kind == TAdjectiveKind::ThirdConsonant;
    const std::string_view ablative = consonant ? "e" : "i";
    const std::string_view genitivePlural =
        consonant || Listed(GenitivePluralUm, a.Masculine) ? "um" : "ium";
    const std::string_view neuterPlural = consonant ? "a" : "ia";
    TTen m = Endings(a.Stem,
                     {"", "is", "i", "em", ablative, "es", genitivePlural, "ibus", "es", "ibus"});
    TTen n = Endings(a.Stem, {"", "is", "i", "", ablative, neuterPlural, genitivePlural, "ibus",
                              neuterPlural, "ibus"});
    TTen f = m;
    m[0] = a.Masculine;
    f[0] = a.Feminine;
    n[0] = a.Neuter;
    n[3] = a.Neuter;
    if (consonant && !Listed(ConsonantNeuterPlurals, a.Masculine)) {
        n[5] = n[8] = std::string(NoForm);
    }
    return Joined(m, f, n);
}

// -ior, -ius from the stem before them.
TGenderCells ComparativeCells(std::string_view stem) {
    const TTen m = Endings(
        stem, {"or", "oris", "ori", "orem", "ore", "ores", "orum", "oribus", "ores", "oribus"});
    const TTen n =
        Endings(stem, {"us", "oris", "ori", "us", "ore", "ora", "orum", "oribus", "ora", "oribus"});
    return Joined(m, m, n);
}

// plus, pluris: in the singular only the neuter.
TGenderCells PlusCells() {
    const std::string none(NoForm);
    const TTen m = {none,     none,      none,       none,     none,
                    "plures", "plurium", "pluribus", "plures", "pluribus"};
    const TTen n = {"plus",  "pluris",  none,       "plus",  "plure",
                    "plura", "plurium", "pluribus", "plura", "pluribus"};
    return Joined(m, m, n);
}

bool IsThird(TAdjectiveKind kind) {
    return kind == TAdjectiveKind::ThirdThree || kind == TAdjectiveKind::ThirdTwo ||
           kind == TAdjectiveKind::ThirdOne || kind == TAdjectiveKind::ThirdConsonant;
}

bool Compares(const TAdjective& a) {
    return a.Kind != TAdjectiveKind::Pronominal && a.Kind != TAdjectiveKind::Possessive &&
           !Listed(WithoutComparison, a.Masculine);
}

// idoneus, dubius: compared with magis and maxime (antiquus is not).
bool ComparesWithMagis(const TAdjective& a) {
    const std::string& m = a.Masculine;
    return a.Kind == TAdjectiveKind::AO && m.size() > 3 && m.ends_with("us") &&
           std::string_view("eiu").find(m[m.size() - 3]) != std::string_view::npos &&
           !m.ends_with("quus");
}

// The stem before -or/-us of the comparative; empty when there is none.
std::string ComparativeStem(const TAdjective& a) {
    if (!Compares(a)) {
        return {};
    }
    if (const TIrregular* irregular = IrregularOf(a.Masculine)) {
        return std::string(irregular->ComparativeStem);
    }
    return a.Stem + "i";
}

// The stem before -us of the superlative; empty when there is none.
std::string SuperlativeStem(const TAdjective& a) {
    if (!Compares(a)) {
        return {};
    }
    if (const TIrregular* irregular = IrregularOf(a.Masculine)) {
        return std::string(irregular->SuperlativeStem);
    }
    if (a.Masculine.ends_with("er")) {
        return a.Masculine + "rim";
    }
    if (Listed(IllimusAdjectives, a.Masculine)) {
        return a.Stem + "lim";
    }
    return a.Stem + "issim";
}

TGenderCells WithWord(std::string_view word, const TGenderCells& positive) {
    TGenderCells cells;
    std::transform(positive.begin(), positive.end(), cells.begin(),
                   [&](const std::string& form) { return std::string(word) + " " + form; });
    return cells;
}

std::string RegularAdverb(const TAdjective& a) {
    // Pronominal adjectives, possessives, the consonant stems and those in
    // -rs (iners, expers) form none by rule.
    const bool none = a.Kind == TAdjectiveKind::Pronominal ||
                      a.Kind == TAdjectiveKind::Possessive ||
                      a.Kind == TAdjectiveKind::ThirdConsonant || a.Masculine.ends_with("rs");
    if (none) {
        return std::string(NoForm);
    }
    if (!IsThird(a.Kind)) {
        return a.Stem + "e";
    }
    return a.Stem.ends_with("nt") ? a.Stem + "er" : a.Stem + "iter";
}

} // namespace

TAdjective CreateAdjective(TAdjectiveKind kind, std::string_view masculine,
                           std::string_view feminine, std::string_view neuter,
                           std::string_view stem) {
    return {kind, std::string(masculine), std::string(feminine), std::string(neuter),
            std::string(stem)};
}

bool HasDegree(const TAdjective& adjective, TDegree degree) {
    switch (degree) {
    case TDegree::Positive:
        return true;
    case TDegree::Comparative:
        return adjective.Masculine == "multus" || ComparesWithMagis(adjective) ||
               !ComparativeStem(adjective).empty();
    case TDegree::Superlative:
        return ComparesWithMagis(adjective) || !SuperlativeStem(adjective).empty();
    }
    return false;
}

TGenderCells AdjectiveCells(const TAdjective& a, TDegree degree) {
    const bool ao = !IsThird(a.Kind);
    const TGenderCells positive =
        ao ? AOCells(a.Masculine, a.Neuter, a.Stem, a.Kind == TAdjectiveKind::Pronominal)
           : ThirdCells(a);
    if (degree == TDegree::Positive) {
        return positive;
    }
    if (!HasDegree(a, degree)) {
        return NoCells();
    }
    if (ComparesWithMagis(a)) {
        return WithWord(degree == TDegree::Comparative ? "magis" : "maxime", positive);
    }
    if (degree == TDegree::Comparative) {
        return a.Masculine == "multus" ? PlusCells() : ComparativeCells(ComparativeStem(a));
    }
    const std::string stem = SuperlativeStem(a);
    return AOCells(stem + "us", stem + "um", stem, false);
}

std::string AdjectiveForm(const TAdjective& adjective, TDegree degree, TNounGender gender,
                          std::uint8_t formNumber) {
    if (formNumber < 1 || formNumber > FormCount || gender > genderNeuter) {
        return std::string(WrongForm);
    }
    return AdjectiveCells(adjective, degree)[CellIndex(gender, formNumber)];
}

TComparison ComparisonOf(const TAdjective& a) {
    TComparison c;
    const TGenderCells comparative = AdjectiveCells(a, TDegree::Comparative);
    const TGenderCells superlative = AdjectiveCells(a, TDegree::Superlative);
    const std::size_t m1 = CellIndex(genderMasculine, 1);
    const std::size_t n1 = CellIndex(genderNeuter, 1);
    if (a.Masculine == "multus") {
        c.Comparative = "plus, pluris (Pl. plures, plura)";
    } else if (ComparesWithMagis(a)) {
        c.Comparative = comparative[m1] + ", -a, -um";
    } else if (HasDegree(a, TDegree::Comparative)) {
        c.Comparative = comparative[m1] + ", " + comparative[n1];
    } else {
        c.Comparative = std::string(NoForm);
    }
    if (HasDegree(a, TDegree::Superlative)) {
        c.Superlative = superlative[m1] + ", -a, -um";
    } else {
        c.Superlative = std::string(NoForm);
    }
    c.Adverb = RegularAdverb(a);
    const std::string stem = SuperlativeStem(a);
    c.AdverbComparative = c.Adverb == NoForm || ComparativeStem(a).empty()
                              ? std::string(NoForm)
                              : ComparativeStem(a) + "us";
    c.AdverbSuperlative = c.Adverb == NoForm || stem.empty() ? std::string(NoForm) : stem + "e";
    if (ComparesWithMagis(a)) {
        c.AdverbComparative = "magis " + c.Adverb;
        c.AdverbSuperlative = "maxime " + c.Adverb;
    }
    if (const TIrregular* irregular = IrregularOf(a.Masculine); irregular && Compares(a)) {
        c.Adverb = irregular->Adverb;
        c.AdverbComparative = irregular->AdverbComparative;
        c.AdverbSuperlative = irregular->AdverbSuperlative;
    }
    return c;
}

TAdjectiveForms AdjectiveFormsOf(const TAdjective& adjective, TDegree degree) {
    return {AdjectiveCells(adjective, degree), ComparisonOf(adjective)};
}

} // namespace sermora
