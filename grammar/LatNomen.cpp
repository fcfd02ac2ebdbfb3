// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/LatNomen.h"

#include "grammar/Utf8.h"

namespace sermora {

namespace {

// Slots of the two forms the caller passes in (see TNounForms).
constexpr std::size_t NominativeSlot = 0;
constexpr std::size_t GenitiveSlot = 2;

// Slot of each form number 1 to 10: the singular cases sit in the even
// slots, the plural cases in the odd ones.
constexpr std::array<std::size_t, FormCount> SlotOfForm = {0, 2, 4, 6, 8, 1, 3, 5, 7, 9};

// Class codes at or above this one carry no class and are replaced by the
// guess on first use; codes below it without a table get "Deklination?".
constexpr std::uint8_t FirstUnclassifiedCode = 20;

// Ten endings in form-number order: nominative, genitive, dative,
// accusative, ablative singular, then the same cases in the plural.
using TEndings = std::array<std::string_view, FormCount>;

// A cell that holds no ending: the form is the nominative singular itself
// (the accusative singular of neuter nouns of the third declension). Every
// real ending has at least one letter, so the empty text marks it.
constexpr std::string_view Nominative = {};

// clang-format off
//                          singular                           plural
//                          nom   gen   dat   acc         abl  nom   gen     dat     acc   abl
constexpr TEndings ADecl = {"a",  "ae", "ae", "am",       "a", "ae", "arum", "is",   "as", "is"};
constexpr TEndings OMasc = {"us", "i",  "o",  "um",       "o", "i",  "orum", "is",   "os", "is"};
constexpr TEndings ONeut = {"um", "i",  "o",  "um",       "o", "a",  "orum", "is",   "a",  "is"};
constexpr TEndings EDecl = {"es", "ei", "ei", "em",       "e", "es", "erum", "ebus", "es", "ebus"};
constexpr TEndings UDecl = {"us", "us", "ui", "um",       "u", "us", "uum",  "ibus", "us", "ibus"};
constexpr TEndings UNeut = {"u",  "us", "u",  "u",        "u", "ua", "uum",  "ibus", "ua", "ibus"};
// "*" stands for the unknown nominative of a consonant stem (consul*).
constexpr TEndings KDecl = {"*",  "is", "i",  "em",       "e", "es", "um",   "ibus", "es", "ibus"};
constexpr TEndings KNeut = {"*",  "is", "i",  Nominative, "e", "a",  "um",   "ibus", "a",  "ibus"};
constexpr TEndings Mixed = {"*",  "is", "i",  "em",       "e", "es", "ium",  "ibus", "es", "ibus"};
constexpr TEndings IDecl = {"is", "is", "i",  "im",       "i", "es", "ium",  "ibus", "is", "ibus"};
constexpr TEndings INeut = {"e",  "is", "i",  Nominative, "i", "ia", "ium",  "ibus", "ia", "ibus"};
// clang-format on

// Ending table of each class code 1 to 13; codes 3 and 9 are second codes
// for the o-declension masculine and the consonant declension.
constexpr std::array<const TEndings*, 14> EndingsOfClass = {
    nullptr, &ADecl, &OMasc, &OMasc, &ONeut, &EDecl, &UDecl,
    &UNeut,  &KDecl, &KDecl, &KNeut, &Mixed, &IDecl, &INeut,
};

bool HasEndingTable(std::uint8_t classCode) {
    return classCode >= 1 && classCode < EndingsOfClass.size();
}

bool IsFormNumber(std::uint8_t formNumber) {
    return formNumber >= 1 && formNumber <= FormCount;
}

// The stem rule on a genitive of at most 30 characters.
std::string_view StemOf(std::string_view genitive) {
    if (LastChar(genitive) != "i") {
        return WithoutLastChars(genitive, 2); // servae, consulis, fructus
    }
    if (CharBeforeLast(genitive) == "e") {
        return WithoutLastChars(genitive, 2); // rei
    }
    return WithoutLastChars(genitive, 1); // servi, pueri
}

// Form `formNumber` of class `classCode` (1 to 13) from the ending table.
std::string BuildForm(const TNoun& noun, std::uint8_t classCode, std::uint8_t formNumber) {
    if (!IsFormNumber(formNumber)) {
        return std::string(WrongForm);
    }
    const TEndings& endings = *EndingsOfClass[classCode];
    std::string_view ending = endings[formNumber - 1];
    if (ending.empty()) {
        const std::string& nominative = noun.Forms[NominativeSlot];
        if (!nominative.empty()) {
            return nominative;
        }
        ending = endings[0];
    }
    // The stem is taken afresh, so it always follows the genitive slot.
    const std::string_view stem = StemOf(noun.Forms[GenitiveSlot]);
    std::string form;
    form.reserve(stem.size() + ending.size());
    form.append(stem).append(ending);
    CutInPlace(form);
    return form;
}

// `word` ends in `ending` (lower-case letters) in either case, after at
// least one character of stem.
bool EndsInLetters(std::string_view word, std::string_view ending) {
    if (word.size() <= ending.size()) {
        return false;
    }
    const std::string_view tail = word.substr(word.size() - ending.size());
    for (std::size_t i = 0; i < ending.size(); ++i) {
        if (LowerAscii(tail[i]) != ending[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

TNoun CreateNoun(std::string_view nominative, std::string_view genitive, TNounGender gender,
                 TDeclClass declClass, const TNounForms* initialForms) {
    TNoun noun;
    ClearNounForms(noun.Forms);
    if (initialForms != nullptr) {
        // Every slot holds at most 30 characters, also when copied.
        for (std::size_t slot = 0; slot < FormCount; ++slot) {
            noun.Forms[slot] = CutToChars((*initialForms)[slot]);
        }
    }
    // Forms given in the table win over the nominative and genitive.
    if (noun.Forms[NominativeSlot].empty()) {
        noun.Forms[NominativeSlot] = CutToChars(nominative);
    }
    if (noun.Forms[GenitiveSlot].empty()) {
        noun.Forms[GenitiveSlot] = CutToChars(genitive);
    }
    noun.Gender = gender;
    noun.DeclClass = declClass;
    return noun;
}

TNoun CreatePluralOnlyNoun(std::string_view nominativePlural, std::string_view genitivePlural,
                           TNounGender gender, TDeclClass declClass) {
    TNoun noun;
    noun.PluralOnly = true;
    noun.Gender = gender;
    noun.DeclClass = declClass;
    const std::string genitive = CutToChars(genitivePlural);
    const TEndings* endings = HasEndingTable(declClass) ? EndingsOfClass[declClass] : nullptr;
    // The genitive plural is the form number 7; a line in capitals (IDUUM)
    // has its ending all the same.
    const bool fits = endings != nullptr && EndsInLetters(genitive, (*endings)[6]);
    const std::string_view stem =
        fits ? std::string_view(genitive).substr(0, genitive.size() - (*endings)[6].size()) : "";
    for (std::uint8_t formNumber = 1; formNumber <= FormCount; ++formNumber) {
        std::string& slot = noun.Forms[SlotOfForm[formNumber - 1]];
        if (formNumber <= 5) {
            slot = NoForm;
        } else if (formNumber == 6) {
            slot = CutToChars(nominativePlural);
        } else if (formNumber == 7) {
            slot = genitive;
        } else if (fits) {
            slot = CutToChars(std::string(stem).append((*endings)[formNumber - 1]));
        } else {
            slot = NoDeclension;
        }
    }
    return noun;
}

void ClearNounForms(TNounForms& forms) {
    for (std::string& form : forms) {
        form.clear();
    }
}

std::string GenitiveStem(std::string_view genitive) {
    return std::string(StemOf(FirstChars(genitive, MaxWordChars)));
}

std::string GetNounForm(TNoun& noun, std::uint8_t formNumber) {
    if (noun.DeclClass >= FirstUnclassifiedCode) {
        // A guess of 255 is stored as well, so the next call guesses again.
        noun.DeclClass = GuessDeclClass(noun);
    }
    std::string* slot =
        IsFormNumber(formNumber) ? &noun.Forms[SlotOfForm[formNumber - 1]] : nullptr;
    if (slot != nullptr && !slot->empty()) {
        return *slot;
    }
    std::string form = HasEndingTable(noun.DeclClass) ? BuildForm(noun, noun.DeclClass, formNumber)
                                                      : std::string(NoDeclension);
    // Only forms with a slot are kept: "wrong form" has none.
    if (slot != nullptr) {
        *slot = form;
    }
    return form;
}

TDeclClass GuessDeclClass(const TNoun& noun) {
    // Both slots hold at most 30 characters (cut by CreateNoun), so a longer
    // genitive as typed is judged by its 30th character.
    const std::string_view genitive = noun.Forms[GenitiveSlot];
    const std::string_view nominative = noun.Forms[NominativeSlot];
    const std::string_view last = LastChar(genitive);
    // Empty for a one-letter genitive, so it matches no letter.
    const std::string_view beforeLast = CharBeforeLast(genitive);
    const bool neuter = noun.Gender == genderNeuter;

    if (last == "e") {
        return aoFeminine;
    }
    if (last == "i") {
        if (beforeLast == "e") {
            return eDeclension;
        }
        // A nominative in -s or the masculine gender is looked at first.
        if (LastChar(nominative) == "s" || noun.Gender == genderMasculine) {
            return aoMasculine;
        }
        if (LastChar(nominative) == "m" || neuter) {
            return aoNeuter;
        }
        return undeterminedClass;
    }
    if (last == "s") {
        // Every genitive in -is is taken for the consonant declension.
        if (beforeLast == "u") {
            return neuter ? uNeuter : uMascFem;
        }
        return neuter ? kNeuter : kMascFem;
    }
    return undeterminedClass;
}

} // namespace sermora
