// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/IrregularVerbs.h"

#include <algorithm>
#include <array>
#include <span>

namespace sermora {

namespace {

using TSlots = std::array<std::string_view, MaxPerson + 1>;

// One row of a base verb's table: the forms of persons 0 to 6, an empty
// text where the engine's own form is right.
struct TTableRow {
    TIrregularRow Row;
    TSlots Forms;
};

struct TBaseVerb {
    TIrregularBase Base;
    std::string_view Infinitive;
    std::string_view FirstPerson;
    std::string_view Stem;
    TConjugation Conjugation;
    bool HasPassive;
    std::span<const TTableRow> Rows;
    // Prefixes of the compounds a school grammar lists ("" is the base verb).
    std::span<const std::string_view> KnownPrefixes;
};

// clang-format off

// esse: the whole present system. Compounds put their prefix in front
// (absum, abes; desum, dees); prodesse has prod- before a vowel and pro-
// before a consonant (prosum, prodes).
constexpr TTableRow EsseRows[] = {
    {rowPresentIndActive,    {"esse", "sum",   "es",    "est",   "sumus",   "estis",   "sunt"}},
    {rowPresentSubjActive,   {"",     "sim",   "sis",   "sit",   "simus",   "sitis",   "sint"}},
    {rowImperfectIndActive,  {"",     "eram",  "eras",  "erat",  "eramus",  "eratis",  "erant"}},
    {rowImperfectSubjActive, {"",     "essem", "esses", "esset", "essemus", "essetis", "essent"}},
    {rowFuture1Active,       {"",     "ero",   "eris",  "erit",  "erimus",  "eritis",  "erunt"}},
};

// posse: pot- before a vowel, pos- before s, and possem for potessem.
constexpr TTableRow PosseRows[] = {
    {rowPresentIndActive,    {"posse", "possum",  "potes",   "potest",  "possumus",  "potestis",  "possunt"}},
    {rowPresentSubjActive,   {"",      "possim",  "possis",  "possit",  "possimus",  "possitis",  "possint"}},
    {rowImperfectIndActive,  {"",      "poteram", "poteras", "poterat", "poteramus", "poteratis", "poterant"}},
    {rowImperfectSubjActive, {"",      "possem",  "posses",  "posset",  "possemus",  "possetis",  "possent"}},
    {rowFuture1Active,       {"",      "potero",  "poteris", "poterit", "poterimus", "poteritis", "poterunt"}},
};

// ire: stem i- before a consonant, e- before a vowel; b-future.
constexpr TTableRow IreRows[] = {
    {rowPresentIndActive,    {"ire", "eo",   "is",   "it",   "imus",   "itis",   "eunt"}},
    {rowPresentSubjActive,   {"",    "eam",  "eas",  "eat",  "eamus",  "eatis",  "eant"}},
    {rowImperfectIndActive,  {"",    "ibam", "ibas", "ibat", "ibamus", "ibatis", "ibant"}},
    {rowImperfectSubjActive, {"",    "irem", "ires", "iret", "iremus", "iretis", "irent"}},
    {rowFuture1Active,       {"",    "ibo",  "ibis", "ibit", "ibimus", "ibitis", "ibunt"}},
};

// ferre: a consonant verb (fero, ferimus, ferunt, feram, ferebam) that
// drops the connecting vowel before s, t and r.
constexpr TTableRow FerreRows[] = {
    {rowPresentIndActive,     {"ferre", "",       "fers",     "fert",     "",         "fertis",    ""}},
    {rowPresentIndPassive,    {"ferri", "",       "ferris",   "fertur",   "",         "",          ""}},
    {rowImperfectSubjActive,  {"",      "ferrem", "ferres",   "ferret",   "ferremus", "ferretis",  "ferrent"}},
    {rowImperfectSubjPassive, {"",      "ferrer", "ferreris", "ferretur", "ferremur", "ferremini", "ferrentur"}},
};

// velle, nolle, malle: stems vol-, nol-, mal- of the consonant class give
// the imperfect indicative and the future (volebam, volam, voles).
constexpr TTableRow VelleRows[] = {
    {rowPresentIndActive,    {"velle", "volo",   "vis",    "vult",   "volumus",   "vultis",   "volunt"}},
    {rowPresentSubjActive,   {"",      "velim",  "velis",  "velit",  "velimus",   "velitis",  "velint"}},
    {rowImperfectSubjActive, {"",      "vellem", "velles", "vellet", "vellemus",  "velletis", "vellent"}},
};
constexpr TTableRow NolleRows[] = {
    {rowPresentIndActive,    {"nolle", "nolo",   "non vis", "non vult", "nolumus",  "non vultis", "nolunt"}},
    {rowPresentSubjActive,   {"",      "nolim",  "nolis",   "nolit",    "nolimus",  "nolitis",    "nolint"}},
    {rowImperfectSubjActive, {"",      "nollem", "nolles",  "nollet",   "nollemus", "nolletis",   "nollent"}},
};
constexpr TTableRow MalleRows[] = {
    {rowPresentIndActive,    {"malle", "malo",   "mavis",  "mavult", "malumus",  "mavultis", "malunt"}},
    {rowPresentSubjActive,   {"",      "malim",  "malis",  "malit",  "malimus",  "malitis",  "malint"}},
    {rowImperfectSubjActive, {"",      "mallem", "malles", "mallet", "mallemus", "malletis", "mallent"}},
};

// fieri: stem f- of the long-i class (fio, fis, fiunt; fiebam; fiam, fies)
// with the infinitive fieri, the imperfect subjunctive fierem and the future
// infinitive factum iri. The perfect system comes from the participle factus.
constexpr TTableRow FieriRows[] = {
    {rowPresentIndActive,    {"fieri", "",       "",       "",       "",         "",         ""}},
    {rowImperfectSubjActive, {"",      "fierem", "fieres", "fieret", "fieremus", "fieretis", "fierent"}},
    {rowFuture1Active,       {"factum iri", "",  "",       "",       "",         "",         ""}},
};

// The passive of facere: the forms of fieri in the passive rows.
constexpr TTableRow FacerePassiveRows[] = {
    {rowPresentIndPassive,    {"fieri", "fio",    "fis",    "fit",    "fimus",    "fitis",    "fiunt"}},
    {rowPresentSubjPassive,   {"",      "fiam",   "fias",   "fiat",   "fiamus",   "fiatis",   "fiant"}},
    {rowImperfectIndPassive,  {"",      "fiebam", "fiebas", "fiebat", "fiebamus", "fiebatis", "fiebant"}},
    {rowImperfectSubjPassive, {"",      "fierem", "fieres", "fieret", "fieremus", "fieretis", "fierent"}},
    {rowFuture1Passive,       {"",      "fiam",   "fies",   "fiet",   "fiemus",   "fietis",   "fient"}},
};

// clang-format on

constexpr std::string_view EssePrefixes[] = {"",   "ab",   "ad",  "de",    "in",  "inter",
                                             "ob", "prae", "sub", "super", "prod"};
constexpr std::string_view IrePrefixes[] = {"",      "ab",      "ad",     "ex",   "in",    "ob",
                                            "per",   "praeter", "red",    "sub",  "trans", "prod",
                                            "inter", "intro",   "circum", "ante", "co"};
constexpr std::string_view FerrePrefixes[] = {"",      "af",  "ad",  "au",  "con",    "de",
                                              "ef",    "in",  "of",  "per", "prae",   "re",
                                              "trans", "dif", "suf", "pro", "circum", "ante"};
constexpr std::string_view NoPrefixes[] = {""};

// The base verbs, in the order of TIrregularBase.
constexpr TBaseVerb BaseVerbs[] = {
    {TIrregularBase::Esse, "esse", "sum", "es", cjConsonant, false, EsseRows, EssePrefixes},
    {TIrregularBase::Posse, "posse", "possum", "pot", cjConsonant, false, PosseRows, NoPrefixes},
    {TIrregularBase::Ire, "ire", "eo", "i", cjILong, false, IreRows, IrePrefixes},
    {TIrregularBase::Ferre, "ferre", "fero", "fer", cjConsonant, true, FerreRows, FerrePrefixes},
    {TIrregularBase::Velle, "velle", "volo", "vol", cjConsonant, false, VelleRows, NoPrefixes},
    {TIrregularBase::Nolle, "nolle", "nolo", "nol", cjConsonant, false, NolleRows, NoPrefixes},
    {TIrregularBase::Malle, "malle", "malo", "mal", cjConsonant, false, MalleRows, NoPrefixes},
    {TIrregularBase::Fieri, "fieri", "fio", "f", cjILong, false, FieriRows, NoPrefixes},
};

const TBaseVerb& BaseVerbOf(TIrregularBase base) {
    for (const TBaseVerb& verb : BaseVerbs) {
        if (verb.Base == base) {
            return verb;
        }
    }
    return BaseVerbs[0];
}

bool StartsWithVowel(std::string_view form) {
    return !form.empty() && std::string_view("aeiouy").find(form.front()) != std::string_view::npos;
}

// prefix + form. Only prodesse changes its prefix: prod- before a vowel,
// pro- before a consonant.
std::string Prefixed(TIrregularBase base, std::string_view prefix, std::string_view form) {
    std::string result(prefix);
    std::string lower(prefix);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    const bool prod = base == TIrregularBase::Esse && lower == "prod";
    if (prod && !StartsWithVowel(form)) {
        result.pop_back();
    }
    result.append(form);
    return result;
}

bool IsKnownPrefix(const TBaseVerb& verb, std::string_view prefix) {
    for (const std::string_view known : verb.KnownPrefixes) {
        if (known == prefix) {
            return true;
        }
    }
    return false;
}

// Forms of a perfect in -ii that school grammars contract: isti, istis,
// isse, issem ... (ii, iit, iimus, ierunt, ierim, ieram stay as built).
constexpr TTableRow ContractedPerfectRows[] = {
    {rowPerfectIndActive, {"isse", "", "isti", "", "", "istis", ""}},
    {rowPerfectSubjActive, {"isse", "", "", "", "", "", ""}},
    {rowPluperfectSubjActive, {"", "issem", "isses", "isset", "issemus", "issetis", "issent"}},
};

} // namespace

std::optional<TIrregularMatch> MatchIrregularInfinitive(std::string_view infinitive) {
    for (const TBaseVerb& verb : BaseVerbs) {
        if (!infinitive.ends_with(verb.Infinitive)) {
            continue;
        }
        const std::size_t prefixLength = infinitive.size() - verb.Infinitive.size();
        // posse, velle, nolle and malle have no compounds: "possepotesse" is
        // no verb.
        if (prefixLength > 0 && verb.KnownPrefixes.size() == 1) {
            continue;
        }
        TIrregularMatch match;
        match.Base = verb.Base;
        match.PrefixLength = prefixLength;
        match.Known = IsKnownPrefix(verb, infinitive.substr(0, prefixLength));
        return match;
    }
    return std::nullopt;
}

std::string IrregularFirstPerson(TIrregularBase base, std::string_view prefix) {
    return Prefixed(base, prefix, BaseVerbOf(base).FirstPerson);
}

std::string IrregularPresentStem(TIrregularBase base, std::string_view prefix) {
    return Prefixed(base, prefix, BaseVerbOf(base).Stem);
}

std::string_view IrregularInfinitive(TIrregularBase base) {
    return BaseVerbOf(base).Infinitive;
}

TConjugation IrregularConjugation(TIrregularBase base) {
    return BaseVerbOf(base).Conjugation;
}

bool IrregularHasPassive(TIrregularBase base) {
    return BaseVerbOf(base).HasPassive;
}

std::shared_ptr<const TIrregularForms>
IrregularFormsOf(TIrregularBase base, std::string_view prefix, std::string_view perfectStem) {
    auto table = std::make_shared<TIrregularForms>();
    for (const TTableRow& row : BaseVerbOf(base).Rows) {
        for (std::size_t person = 0; person < row.Forms.size(); ++person) {
            if (!row.Forms[person].empty()) {
                (*table)[row.Row][person] = Prefixed(base, prefix, row.Forms[person]);
            }
        }
    }
    // abii: the contracted forms keep the perfect stem without its last i.
    const bool perfectInIi =
        !perfectStem.empty() && (perfectStem.back() == 'i' || perfectStem.back() == 'I');
    if (base == TIrregularBase::Ire && perfectInIi) {
        const std::string_view stem = perfectStem.substr(0, perfectStem.size() - 1);
        for (const TTableRow& row : ContractedPerfectRows) {
            for (std::size_t person = 0; person < row.Forms.size(); ++person) {
                if (!row.Forms[person].empty()) {
                    (*table)[row.Row][person] = std::string(stem).append(row.Forms[person]);
                }
            }
        }
    }
    return table;
}

TVerbVoice IrregularVoice(TIrregularBase base) {
    return base == TIrregularBase::Fieri ? TVerbVoice::SemiDeponent : TVerbVoice::Ordinary;
}

void AddFieriPassive(TIrregularForms& table, std::string_view prefix) {
    for (const TTableRow& row : FacerePassiveRows) {
        for (std::size_t person = 0; person < row.Forms.size(); ++person) {
            if (!row.Forms[person].empty()) {
                table[row.Row][person] = std::string(prefix).append(row.Forms[person]);
            }
        }
    }
}

} // namespace sermora
