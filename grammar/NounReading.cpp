// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/NounReading.h"

#include "grammar/VocabularyMessages.h"

namespace sermora::reading {

namespace {

// Class rules of the third declension
// ------------------------------------

// Consonant stems that school grammars list as exceptions to the i-stem
// and mixed rules (patrum, canum, iuvenum, senum, vatum, parentum).
constexpr std::string_view ConsonantStemNouns[] = {
    "pater", "mater", "frater", "accipiter", "canis", "iuvenis", "senex", "vates", "parens"};
// Pure i-stems: accusative -im, ablative -i.
constexpr std::string_view PureIStemNouns[] = {"turris",   "securis", "puppis", "sitis",
                                               "febris",   "tussis",  "restis", "tiberis",
                                               "neapolis", "amussis", "ravis"};
// One-syllable nouns with a single consonant before the ending that take
// -ium all the same (nivium, litium, dotium, murium, fraudium, faucium).
constexpr std::string_view MixedStemNouns[] = {"nix", "lis", "dos", "mus", "fraus", "faux"};
// Neuters in -ar that keep a consonant stem.
constexpr std::string_view ConsonantNeuters[] = {"nectar", "iubar", "hepar", "baccar"};
// Nouns whose forms the ending tables cannot give (vim, vires; boum; Iovis;
// vasorum; domi, domo, domos beside the u-declension).
constexpr std::string_view IrregularNouns[] = {"vis", "bos", "iuppiter", "iupiter", "vas", "domus"};

bool EndsInTwoConsonants(std::string_view stem) {
    return stem.size() >= 2 && !IsVowel(stem[stem.size() - 1]) && !IsVowel(stem[stem.size() - 2]);
}

// Class code of a masculine or feminine noun of the third declension.
TDeclClass ThirdDeclensionClass(std::string_view nominative, std::string_view genitive) {
    if (Contains(ConsonantStemNouns, nominative)) {
        return kMascFem;
    }
    if (Contains(PureIStemNouns, nominative)) {
        return iMascFem;
    }
    const bool parisyllabic = (nominative.ends_with("is") || nominative.ends_with("es")) &&
                              Chopped(nominative, 2) == Chopped(genitive, 2);
    if (parisyllabic || Contains(MixedStemNouns, nominative) ||
        EndsInTwoConsonants(Chopped(genitive, 2))) {
        return mixedClass;
    }
    return kMascFem;
}

TDeclClass ThirdDeclensionNeuterClass(std::string_view nominative, std::string_view genitive) {
    const bool inE = nominative.ends_with("e") && Chopped(nominative, 1) == Chopped(genitive, 2);
    const bool inAlAr = (nominative.ends_with("al") || nominative.ends_with("ar")) &&
                        std::string(nominative) + "is" == genitive;
    if ((inE || inAlAr) && !Contains(ConsonantNeuters, nominative)) {
        return iNeuter;
    }
    return kNeuter;
}

// Reading the genitive
// --------------------

TNounReading NounRefused(std::string message, bool recognized) {
    return {Refused(std::move(message)), recognized};
}

// What the genitive's ending says about the noun.
struct TDeclension {
    std::string_view Name; // for messages: "a-Deklination"
    bool Fits = false;     // the nominative fits the genitive
    TDeclClass DeclClass = undeterminedClass;
    bool GenderFits = true;
    std::string Note;                    // why the class buttons read as they do
    std::optional<TNounReading> Refusal; // the noun is refused for its own reason
};

// The words of one noun, lower case, and the gender the line gives.
struct TNounWords {
    const TWord& Nominative;
    const TWord& Genitive;
    std::string_view Nom;
    std::string_view Gen;
    std::optional<TNounGender> Gender;

    bool Neuter() const { return Gender == genderNeuter; }
    bool MasculineOrFeminine() const { return Gender.has_value() && !Neuter(); }
};

TDeclension ADeclensionOf(const TNounWords& noun) {
    TDeclension d;
    d.Name = Say::ADeclension;
    d.Fits = noun.Nom == std::string(Chopped(noun.Gen, 2)) + "a";
    d.DeclClass = aoFeminine;
    d.GenderFits = !noun.Neuter();
    if (noun.Gender == genderMasculine) {
        d.Note = Say::MasculineOfADeclension(noun.Nominative.Plain);
    }
    return d;
}

TDeclension EDeclensionOf(const TNounWords& noun) {
    TDeclension d;
    d.Name = Say::EDeclension;
    if (noun.Nom == std::string(Chopped(noun.Gen, 1)) + "us") {
        // deus, dei: an o-declension noun whose genitive the engine reads
        // as one of the e-declension (and whose plural is di, dis).
        d.Refusal = NounRefused(Say::IrregularNoun(noun.Nominative), true);
        return d;
    }
    d.Fits = noun.Nom == std::string(Chopped(noun.Gen, 2)) + "es";
    d.DeclClass = eDeclension;
    d.GenderFits = !noun.Neuter();
    return d;
}

TDeclension ODeclensionOf(const TNounWords& noun) {
    TDeclension d;
    d.Name = Say::ODeclension;
    const std::string stem(Chopped(noun.Gen, 1));
    const std::string_view nom = noun.Nom;
    const bool inR = nom.ends_with("r") && (nom == stem || // puer, vir
                                            std::string(Chopped(nom, 2)) + "r" == stem); // ager
    d.Fits = nom == stem + "us" || nom == stem + "um" || inR;
    if (nom.ends_with("um")) {
        d.DeclClass = aoNeuter;
        d.GenderFits = !noun.MasculineOrFeminine();
        return d;
    }
    d.DeclClass = aoMasculine;
    if (noun.Neuter()) {
        // vulgus, vulgi n.: accusative vulgus, which no table gives.
        d.Refusal = NounRefused(Say::IrregularNoun(noun.Nominative), d.Fits);
    } else if (noun.Gender == genderFeminine) {
        d.Note = Say::FeminineOfODeclension(noun.Nominative.Plain);
    }
    return d;
}

TDeclension UDeclensionOf(const TNounWords& noun) {
    TDeclension d;
    d.Name = Say::UDeclension;
    d.Fits = noun.Nom == noun.Gen || noun.Nom == Chopped(noun.Gen, 1);
    if (d.Fits && Contains(IrregularNouns, noun.Nom)) {
        d.Refusal = NounRefused(Say::IrregularNoun(noun.Nominative), true);
    } else if (noun.Nom == noun.Gen) {
        d.DeclClass = uMascFem;
        d.GenderFits = !noun.Neuter();
    } else {
        d.DeclClass = uNeuter;
        d.GenderFits = !noun.MasculineOrFeminine();
    }
    return d;
}

TDeclension ThirdDeclensionOf(const TNounWords& noun) {
    TDeclension d;
    d.Name = Say::ThirdDeclension;
    const std::string_view nom = noun.Nom;
    const std::string_view gen = noun.Gen;
    // rex, regis; os, oris; caro, carnis: the nominative shows at least
    // the first two letters of the stem (one of a two-letter nominative).
    const std::size_t shared = std::min<std::size_t>(2, nom.size() - 1);
    d.Fits = nom.substr(0, shared) == gen.substr(0, shared);
    if (d.Fits && Contains(IrregularNouns, nom)) {
        d.Refusal = NounRefused(Say::IrregularNoun(noun.Nominative), true);
    } else if (d.Fits && !noun.Gender) {
        d.Refusal = NounRefused(Say::MissingGender(noun.Nominative, noun.Genitive), true);
    } else {
        d.DeclClass =
            noun.Neuter() ? ThirdDeclensionNeuterClass(nom, gen) : ThirdDeclensionClass(nom, gen);
    }
    return d;
}

// The declension the genitive's ending names; empty when it names none.
std::optional<TDeclension> DeclensionOf(const TNounWords& noun) {
    if (EndsWith(noun.Gen, "ae")) {
        return ADeclensionOf(noun);
    }
    if (EndsWith(noun.Gen, "ei")) {
        return EDeclensionOf(noun);
    }
    if (EndsWith(noun.Gen, "i")) {
        return ODeclensionOf(noun);
    }
    if (EndsWith(noun.Gen, "us")) {
        return UDeclensionOf(noun);
    }
    if (EndsWith(noun.Gen, "is")) {
        return ThirdDeclensionOf(noun);
    }
    return std::nullopt;
}

TNounReading NounRead(const TNounWords& noun, TDeclension declension) {
    TNounReading reading;
    reading.Recognized = true;
    TVocabularyEntry& entry = reading.Entry;
    entry.Kind = TVocabularyKind::Noun;
    entry.Headword = noun.Nominative.Plain;
    entry.Nominative = noun.Nominative.Plain;
    entry.Genitive = noun.Genitive.Plain;
    entry.Gender = noun.Gender.value_or(genderUndetermined);
    entry.DeclClass = declension.DeclClass;
    entry.Note = std::move(declension.Note);
    return reading;
}

// Nouns used only in the plural
// -----------------------------

// What the genitive and nominative plural of a class end in. The order
// matters: -arum, -orum, -erum, -uum and -ium are tried before -um.
struct TPluralEndings {
    std::string_view Declension;
    std::string_view Genitive;
    std::string_view Nominative;
    TDeclClass DeclClass;
    bool Neuter;
};

constexpr TPluralEndings PluralEndings[] = {
    {Say::ADeclension, "arum", "ae", aoFeminine, false},    // divitiae, insidiae
    {Say::ODeclension, "orum", "i", aoMasculine, false},    // liberi
    {Say::ODeclension, "orum", "a", aoNeuter, true},        // arma, castra
    {Say::EDeclension, "erum", "es", eDeclension, false},   //
    {Say::UDeclension, "uum", "us", uMascFem, false},       // Idus
    {Say::UDeclension, "uum", "ua", uNeuter, true},         //
    {Say::ThirdDeclension, "ium", "ia", iNeuter, true},     // moenia
    {Say::ThirdDeclension, "ium", "es", mixedClass, false}, // fauces, Penates
    {Say::ThirdDeclension, "um", "a", kNeuter, true},       //
    {Say::ThirdDeclension, "um", "es", kMascFem, false},    // maiores
};

TNounReading ReadPluralNoun(const TNounWords& noun) {
    const TPluralEndings* known = nullptr;
    for (const TPluralEndings& endings : PluralEndings) {
        if (!EndsWith(noun.Gen, endings.Genitive)) {
            continue;
        }
        known = known != nullptr ? known : &endings;
        const std::string_view stem = Chopped(noun.Gen, endings.Genitive.size());
        if (noun.Nom != std::string(stem).append(endings.Nominative)) {
            continue;
        }
        if (endings.Neuter ? noun.MasculineOrFeminine() : noun.Neuter()) {
            return NounRefused(
                Say::GenderDoesNotFit(noun.Nominative, noun.Genitive, endings.Declension), true);
        }
        TDeclension declension;
        declension.Name = endings.Declension;
        declension.DeclClass = endings.DeclClass;
        TNounReading reading = NounRead(noun, std::move(declension));
        reading.Entry.PluralOnly = true;
        return reading;
    }
    if (known == nullptr) {
        return NounRefused(Say::UnknownGenitive(noun.Nominative, noun.Genitive), false);
    }
    return NounRefused(
        Say::PluralNominativeDoesNotFit(noun.Nominative, noun.Genitive, known->Declension), false);
}

} // namespace

TNounReading ReadNoun(const TWord& nominative, const TWord& genitive,
                      std::optional<TNounGender> gender, bool pluralMarked) {
    const TVocabularyKind noun = TVocabularyKind::Noun;
    if (!IsSingleWord(nominative) || !IsSingleWord(genitive)) {
        return NounRefused(Say::NotUnderstood(Joined({nominative, genitive}), noun), false);
    }
    const TNounWords words{nominative, genitive, nominative.Lower, genitive.Lower, gender};
    if (words.Nom.size() < 2 || words.Gen.size() < 3) {
        return NounRefused(Say::NotUnderstood(Joined({nominative, genitive}), noun), false);
    }
    // No genitive singular ends in -um, every genitive plural does.
    if (EndsWith(words.Gen, "um")) {
        return ReadPluralNoun(words);
    }
    if (pluralMarked) {
        return NounRefused(Say::PluralNeedsGenitivePlural(nominative, genitive), true);
    }
    std::optional<TDeclension> declension = DeclensionOf(words);
    if (!declension) {
        return NounRefused(Say::UnknownGenitive(nominative, genitive), false);
    }
    if (declension->Refusal) {
        return std::move(*declension->Refusal);
    }
    if (!declension->Fits) {
        return NounRefused(Say::NominativeDoesNotFit(nominative, genitive, declension->Name),
                           false);
    }
    if (!declension->GenderFits) {
        return NounRefused(Say::GenderDoesNotFit(nominative, genitive, declension->Name), true);
    }
    return NounRead(words, std::move(*declension));
}

} // namespace sermora::reading
