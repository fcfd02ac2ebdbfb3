// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/AdjectiveReading.h"

#include "grammar/Utf8.h"

namespace sermora::reading {

namespace {

// a/o-declension adjectives in -er that keep the e (misera, libera).
constexpr std::string_view KeepingE[] = {"miser",   "liber", "asper",    "tener",  "lacer",
                                         "prosper", "alter", "frugifer", "laniger"};
// Masculine forms that AOKind marks as pronominal; it checks these before the possessives.
constexpr std::string_view Pronominal[] = {"solus", "totus", "unus", "ullus", "nullus",
                                           "alius", "alter", "uter", "neuter"};
constexpr std::string_view Possessive[] = {"meus", "tuus", "suus", "noster", "vester"};
// Third declension adjectives of one ending with consonant stems.
constexpr std::string_view ConsonantStems[] = {"vetus", "dives",  "pauper", "princeps", "particeps",
                                               "inops", "compos", "sospes", "caelebs"};
// Nouns whose nominative and genitive look like an adjective's of one
// ending; without gender they stay nouns that lack it.
constexpr std::string_view LookAlikeNouns[] = {
    "parens", "infans",  "adulescens", "cliens",   "oriens",   "occidens", "torrens",
    "rudens", "serpens", "bidens",     "tridens",  "iudex",    "index",    "vindex",
    "pollex", "cortex",  "apex",       "vertex",   "codex",    "frutex",   "ilex",
    "silex",  "radix",   "cervix",     "cornix",   "fornix",   "calix",    "salix",
    "fornax", "thorax",  "imperatrix", "genetrix", "meretrix", "cicatrix", "nutrix"};

// One part of the line: a word, or an ending after a dash ("-a").
struct TPart {
    std::string Word; // lower case, no length marks
    bool Ending = false;
    // True only when the word reads as Latin, is present, and is a single word.
    bool Latin = false;
};

// A "Gen."/"gen." prefix is dropped, then a leading hyphen, en dash or em dash, but only if
// something follows it; the dash marks the part as an ending, so "-a" gives Word "a" with Ending
// set.
TPart PartOf(std::string_view text) {
    std::string_view trimmed = TrimmedBlanks(text);
    // "Gen. felicis": the genitive named as such.
    for (std::string_view prefix : {"Gen.", "gen.", "Gen ", "gen "}) {
        if (trimmed.starts_with(prefix)) {
            trimmed = TrimmedBlanks(trimmed.substr(prefix.size()));
        }
    }
    bool ending = false;
    for (std::string_view dash : {"-", "\u2013", "\u2014"}) {
        if (trimmed.starts_with(dash) && trimmed.size() > dash.size()) {
            trimmed.remove_prefix(dash.size());
            ending = true;
        }
    }
    const TWord word = ReadWord(trimmed);
    return {word.Lower, ending, word.Latin && !word.Missing && IsSingleWord(word)};
}

// Counts runs of vowels, so neighbouring vowels count once: "felix" gives 2, "praeceps" 2 (ae, e),
// "par" 1.
int Syllables(std::string_view word) {
    int count = 0;
    bool inVowel = false;
    for (const char c : word) {
        const bool vowel = IsVowel(c);
        count += vowel && !inVowel ? 1 : 0;
        inVowel = vowel;
    }
    return count;
}

TVocabularyEntry Adjective(TAdjectiveKind kind, std::string m, std::string f, std::string n,
                           std::string stem) {
    TVocabularyEntry entry;
    entry.Kind = TVocabularyKind::Adjective;
    entry.Headword = m;
    entry.Adjective = CreateAdjective(kind, m, f, n, stem);
    return entry;
}

TAdjectiveKind AOKind(std::string_view masculine) {
    if (Contains(Pronominal, masculine)) {
        return TAdjectiveKind::Pronominal;
    }
    return Contains(Possessive, masculine) ? TAdjectiveKind::Possessive : TAdjectiveKind::AO;
}

// The stem an ending after a dash continues: "-a" after miser (misera),
// after pulcher (pulchra); "-era", "-ra" say so themselves.
std::string StemForEnding(std::string_view masculine, std::string_view ending) {
    // Traces: bonus gives "bon"; miser with "a" keeps "miser"; pulcher with "a" is not in KeepingE
    // and gives "pulch" + "r" = "pulchr"; any masculine with "-era" is kept whole.
    if (masculine.ends_with("us")) {
        return std::string(Chopped(masculine, 2));
    }
    if (ending.starts_with("er")) {
        return std::string(masculine);
    }
    const bool keeps = Contains(KeepingE, masculine) && !ending.starts_with("r");
    return keeps ? std::string(masculine) : std::string(Chopped(masculine, 2)) + "r";
}

// Whether the part is the form `stem` + `ending`: written out (pulchra),
// or as its end after a dash or alone ("-a", "a", "-ra", "-chra", "-cris").
bool EndsAs(const TPart& part, std::string_view stem, std::string_view ending) {
    // A part that is an ending, does not start with the stem or is just the stem is taken as the
    // tail of stem + ending and must be at least as long as the ending. With stem "pulchr" and
    // "a": "-a", "a" and "chra" all fit, while "m" does not fit "um". A part that starts with the
    // stem and is longer must be the whole form, here "pulchra".
    const std::string form = std::string(stem).append(ending);
    if (part.Ending || !part.Word.starts_with(stem) || part.Word.size() == stem.size()) {
        return part.Word.size() >= ending.size() && form.ends_with(part.Word);
    }
    return part.Word == form;
}

// Accepts bonus for "bon", miser for "miser", and pulcher or acer for "pulchr" or "acr", whose "r"
// is written "er" in the masculine.
bool MasculineFits(std::string_view m, std::string_view stem) {
    return m == std::string(stem) + "us" || (m.ends_with("er") && m == stem) ||
           (m.ends_with("er") && stem.ends_with("r") && m == std::string(Chopped(stem, 1)) + "er");
}

// bonus, bona, bonum; miser, -a, -um; alius, alia, aliud.
std::optional<TVocabularyEntry> ThreeAO(const TPart& m, const TPart& f, const TPart& n) {
    // A feminine written out longer than three letters gives the stem by dropping its "a" ("bona"
    // gives "bon"); shorter parts and endings go through StemForEnding.
    const std::string stem = f.Ending || f.Word.size() <= 3 ? StemForEnding(m.Word, f.Word)
                                                            : std::string(Chopped(f.Word, 1));
    if (!MasculineFits(m.Word, stem) || !EndsAs(f, stem, "a")) {
        return std::nullopt;
    }
    // alius, alia, aliud.
    const std::string neuterEnding = m.Word == "alius" ? "ud" : "um";
    if (!EndsAs(n, stem, neuterEnding)) {
        return std::nullopt;
    }
    // The forms are rebuilt from the stem, not kept as typed, so "miser, -a, -um" gives misera and
    // miserum.
    return Adjective(AOKind(m.Word), m.Word, stem + "a", stem + neuterEnding, stem);
}

// acer, acris, acre; celer, celeris, celere.
std::optional<TVocabularyEntry> ThreeThird(const TPart& m, const TPart& f, const TPart& n) {
    if (!m.Word.ends_with("er")) {
        return std::nullopt;
    }
    // A written-out feminine "acris" gives "acr"; otherwise celer keeps its e, and other
    // masculines drop "er" and add "r" (acer gives "acr").
    std::string stem = f.Word.ends_with("is") && !f.Ending && f.Word.size() > 3
                           ? std::string(Chopped(f.Word, 2))
                           : (m.Word == "celer" ? m.Word : std::string(Chopped(m.Word, 2)) + "r");
    if (!MasculineFits(m.Word, stem) || !EndsAs(f, stem, "is") || !EndsAs(n, stem, "e")) {
        return std::nullopt;
    }
    return Adjective(TAdjectiveKind::ThirdThree, m.Word, stem + "is", stem + "e", stem);
}

// fortis, forte; fortis, -e.
std::optional<TVocabularyEntry> TwoThird(const TPart& m, const TPart& n) {
    if (!EndsWith(m.Word, "is", 2)) {
        return std::nullopt;
    }
    const std::string stem(Chopped(m.Word, 2));
    if (!EndsAs(n, stem, "e")) {
        return std::nullopt;
    }
    // The feminine is the masculine form; "fortis, forte" has stem "fort".
    return Adjective(TAdjectiveKind::ThirdTwo, m.Word, m.Word, stem + "e", stem);
}

// felix, felicis; ingens, ingentis; vetus, veteris.
std::optional<TVocabularyEntry> OneThird(const TPart& nominative, const TPart& genitive) {
    // The genitive must be written out. felix, felicis: stem "felic" ends in c and starts with
    // "fel", so it is read. ingens, ingentis: stem "ingent" is "ingen" + "t". The listed consonant
    // stems only need the first two letters to match (vetus, veteris).
    const std::string& nom = nominative.Word;
    const std::string& gen = genitive.Word;
    if (genitive.Ending || !EndsWith(gen, "is", 2) || Contains(LookAlikeNouns, nom)) {
        return std::nullopt;
    }
    const std::string stem(Chopped(gen, 2));
    if (Contains(ConsonantStems, nom)) {
        if (nom.substr(0, 2) != stem.substr(0, 2)) {
            return std::nullopt;
        }
        return Adjective(TAdjectiveKind::ThirdConsonant, nom, nom, nom, stem);
    }
    const bool ns = EndsWith(nom, "ns", 2) && stem == std::string(Chopped(nom, 1)) + "t";
    const bool rs = EndsWith(nom, "rs", 2) && stem.size() == nom.size() &&
                    stem.starts_with(Chopped(nom, 1)) &&
                    (stem.ends_with("t") || stem.ends_with("d"));
    const bool x = EndsWith(nom, "x", 2) && stem.ends_with("c") &&
                   stem.starts_with(Chopped(nom, 2)) && stem.size() <= nom.size() + 1;
    const bool par = (nom == "par" || nom == "impar" || nom == "dispar") && stem == nom;
    // One syllable is rejected unless par, impar or dispar: mens, mentis meets the ns rule but has
    // one syllable, so it is not read as an adjective.
    if (!par && (Syllables(nom) < 2 || !(ns || rs || x))) {
        return std::nullopt;
    }
    return Adjective(TAdjectiveKind::ThirdOne, nom, nom, nom, stem);
}

} // namespace

// Reading stops at the first part that is not a single Latin word, and the first part may not be
// an ending. Three parts try a/o first, then the third declension; two parts try two endings
// first, then one ending; any other count gives no adjective.
std::optional<TVocabularyEntry> ReadAdjective(const std::vector<std::string>& texts) {
    std::vector<TPart> parts;
    for (const std::string& text : texts) {
        parts.push_back(PartOf(text));
        if (!parts.back().Latin) {
            return std::nullopt;
        }
    }
    if (parts.empty() || parts[0].Ending) {
        return std::nullopt;
    }
    if (parts.size() == 3) {
        if (auto ao = ThreeAO(parts[0], parts[1], parts[2])) {
            return ao;
        }
        return ThreeThird(parts[0], parts[1], parts[2]);
    }
    if (parts.size() == 2) {
        if (auto two = TwoThird(parts[0], parts[1])) {
            return two;
        }
        return OneThird(parts[0], parts[1]);
    }
    return std::nullopt;
}

} // namespace sermora::reading
