// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target of the declension engine: CreateNoun with any texts, any class
// code 0 to 255, any gender code and an optional table of initial forms,
// then GetNounForm for a sequence of form numbers 0 to 255 from the input
// (followed by all ten forms), and GuessDeclClass.
//
// Input (see FuzzInput.h): class byte, gender byte, table byte (0: no
// table, n: a table with n - 1 entries), the nominative and the genitive as
// texts, the table entries (a slot byte, modulo 10, and the slot's text),
// then every remaining byte is a form number to ask for, in that order.

#include "FuzzChecks.h"
#include "FuzzInput.h"
#include "grammar/LatNomen.h"
#include "grammar/Utf8.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

using namespace sermora;
using namespace sermora::fuzz;

namespace {

constexpr std::size_t NominativeSlot = 0;
constexpr std::size_t GenitiveSlot = 2;
constexpr std::array<std::size_t, FormCount> SlotOfForm = {0, 2, 4, 6, 8, 1, 3, 5, 7, 9};

// Form numbers asked for beyond the ten that every input gets.
constexpr std::size_t MaxAskedForms = 32;

struct TNounInput {
    std::string Nominative, Genitive;
    TDeclClass DeclClass = undeterminedClass;
    TNounGender Gender = genderUndetermined;
    bool HasTable = false;
    TNounForms Table;
    std::vector<std::uint8_t> Asked;
    bool Valid = true; // every text is valid UTF-8
};

TNounInput ReadNounInput(TInput& input) {
    TNounInput noun;
    noun.DeclClass = static_cast<TDeclClass>(input.Byte());
    noun.Gender = static_cast<TNounGender>(input.Byte());
    const std::uint8_t tableByte = input.Byte();
    noun.Nominative = input.Text();
    noun.Genitive = input.Text();
    noun.Valid = IsValidUtf8(noun.Nominative) && IsValidUtf8(noun.Genitive);
    noun.HasTable = tableByte != 0;
    for (int entry = 1; entry < tableByte && !input.AtEnd(); ++entry) {
        std::string& text = noun.Table[input.Byte() % FormCount];
        text = input.Text();
        noun.Valid = noun.Valid && IsValidUtf8(text);
    }
    while (!input.AtEnd() && noun.Asked.size() < MaxAskedForms) {
        noun.Asked.push_back(input.Byte());
    }
    for (std::uint8_t form = 1; form <= FormCount; ++form) {
        noun.Asked.push_back(form);
    }
    return noun;
}

bool HasEndingTable(unsigned classCode) {
    return classCode >= 1 && classCode <= 13;
}

bool IsFormNumber(unsigned formNumber) {
    return formNumber >= 1 && formNumber <= FormCount;
}

// The slot text CreateNoun must store: a filled table slot wins over the
// text passed in; every text is cut to 30 characters.
std::string ExpectedSlot(const TNounInput& in, std::size_t slot, std::string_view passed) {
    const std::string fromTable = in.HasTable ? CutToChars(in.Table[slot]) : std::string();
    return fromTable.empty() ? CutToChars(passed) : fromTable;
}

void CheckCreated(const TNoun& noun, const TNounInput& in) {
    const auto where = [] { std::fprintf(stderr, "  in CreateNoun\n"); };
    Require(noun.DeclClass == in.DeclClass, "class code changed", where);
    Require(noun.Gender == in.Gender, "gender changed", where);
    for (std::size_t slot = 0; slot < FormCount; ++slot) {
        std::string expected = in.HasTable ? CutToChars(in.Table[slot]) : std::string();
        if (slot == NominativeSlot) {
            expected = ExpectedSlot(in, slot, in.Nominative);
        } else if (slot == GenitiveSlot) {
            expected = ExpectedSlot(in, slot, in.Genitive);
        }
        RequireEqual(noun.Forms[slot], expected, "slot stored wrongly", where);
    }
}

// The class guess, worked out from the last two characters of the slots
// found by walking the texts from the front.
TDeclClass ExpectedGuess(const TNoun& noun) {
    const TTextTail genitive = TailOf(noun.Forms[GenitiveSlot]);
    const std::string_view nominativeLast = TailOf(noun.Forms[NominativeSlot]).Last;
    const bool neuter = noun.Gender == genderNeuter;
    if (genitive.Last == "e") {
        return aoFeminine;
    }
    if (genitive.Last == "i") {
        if (genitive.BeforeLast == "e") {
            return eDeclension;
        }
        if (nominativeLast == "s" || noun.Gender == genderMasculine) {
            return aoMasculine;
        }
        if (nominativeLast == "m" || neuter) {
            return aoNeuter;
        }
        return undeterminedClass;
    }
    if (genitive.Last == "s") {
        if (genitive.BeforeLast == "u") {
            return neuter ? uNeuter : uMascFem;
        }
        return neuter ? kNeuter : kMascFem;
    }
    return undeterminedClass;
}

void CheckGuess(const TNoun& noun) {
    const auto where = [] { std::fprintf(stderr, "  in GuessDeclClass\n"); };
    const TDeclClass guess = GuessDeclClass(noun);
    Require(GuessDeclClass(noun) == guess, "second guess differs", where);
    if (guess != ExpectedGuess(noun)) {
        PrintEscaped("genitive", noun.Forms[GenitiveSlot]);
        PrintEscaped("nominative", noun.Forms[NominativeSlot]);
        std::fprintf(stderr, "  gender %u: guessed %u, expected %u\n", unsigned{noun.Gender},
                     unsigned{guess}, unsigned{ExpectedGuess(noun)});
        Fail("wrong guess", where);
    }
}

// A form built from the class's ending table: the genitive's stem followed
// by an ending, except the accusative singular of the two neuter classes
// of the third declension, which is the nominative when there is one.
// `forms` are the noun's forms before the call, `declClass` its class after
// the guess.
void CheckBuiltForm(const TNounForms& forms, TDeclClass declClass, std::uint8_t formNumber,
                    const std::string& form, const auto& where) {
    const std::string& nominative = forms[NominativeSlot];
    const bool nominativeCell = formNumber == 4 && (declClass == kNeuter || declClass == iNeuter);
    if (nominativeCell && !nominative.empty()) {
        RequireEqual(form, nominative, "neuter accusative is not the nominative", where);
        return;
    }
    const std::string stem = GenitiveStem(forms[GenitiveSlot]);
    Require(std::string_view(form).starts_with(stem), "form does not start with the stem", where);
    Require(form.size() > stem.size() || CharCount(stem) == MaxWordChars, "form without an ending",
            where);
}

// One GetNounForm call: what it returns, and what it may and may not change.
void CheckGetForm(TNoun& noun, std::uint8_t formNumber, bool valid) {
    const auto where = [&] {
        std::fprintf(stderr, "  in GetNounForm(form %u), class %u\n", unsigned{formNumber},
                     unsigned{noun.DeclClass});
    };
    const TNoun before = noun;
    const std::string form = GetNounForm(noun, formNumber);
    RequireWordForm(form, valid, where);

    Require(noun.Gender == before.Gender, "gender changed", where);
    if (before.DeclClass >= 20) {
        Require(noun.DeclClass == GuessDeclClass(before), "class not replaced by the guess", where);
    } else {
        Require(noun.DeclClass == before.DeclClass, "class below 20 changed", where);
    }
    const bool hasTable = HasEndingTable(noun.DeclClass);
    if (!IsFormNumber(formNumber)) {
        RequireEqual(form, hasTable ? WrongForm : NoDeclension, "form number outside 1 to 10",
                     where);
        Require(noun.Forms == before.Forms, "a form was stored without a slot", where);
    } else {
        const std::size_t slot = SlotOfForm[formNumber - 1];
        for (std::size_t other = 0; other < FormCount; ++other) {
            if (other != slot) {
                RequireEqual(noun.Forms[other], before.Forms[other], "another slot changed", where);
            }
        }
        RequireEqual(noun.Forms[slot], form, "form not stored in its slot", where);
        if (!before.Forms[slot].empty()) {
            RequireEqual(form, before.Forms[slot], "filled slot not returned", where);
        } else if (!hasTable) {
            RequireEqual(form, NoDeclension, "form without an ending table", where);
        } else {
            CheckBuiltForm(before.Forms, noun.DeclClass, formNumber, form, where);
        }
    }
    RequireEqual(GetNounForm(noun, formNumber), form, "second call differs", where);
}

// Codes 3 and 9 decline as 2 and 8, and the gender plays no part once a
// class is given: a twin of the noun with the partner code and another
// gender must give the same forms.
TDeclClass TwinClass(TDeclClass declClass) {
    switch (declClass) {
    case aoMasculine:
        return aoMasculine2;
    case aoMasculine2:
        return aoMasculine;
    case kMascFem:
        return kMascFem2;
    case kMascFem2:
        return kMascFem;
    default:
        return declClass;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TInput input(data, size);
    const TNounInput in = ReadNounInput(input);
    const TNounForms* table = in.HasTable ? &in.Table : nullptr;
    TNoun noun = CreateNoun(in.Nominative, in.Genitive, in.Gender, in.DeclClass, table);
    CheckCreated(noun, in);
    CheckGuess(noun);

    const std::string nominative = noun.Forms[NominativeSlot];
    const std::string genitive = noun.Forms[GenitiveSlot];
    const bool twinned = in.DeclClass < 20;
    const auto twinGender = static_cast<TNounGender>(in.Gender + 1);
    TNoun twin = CreateNoun(in.Nominative, in.Genitive, twinGender, TwinClass(in.DeclClass), table);

    for (const std::uint8_t formNumber : in.Asked) {
        CheckGetForm(noun, formNumber, in.Valid);
        if (twinned) {
            const auto where = [&] {
                std::fprintf(stderr, "  twin with class %u, form %u\n", unsigned{twin.DeclClass},
                             unsigned{formNumber});
            };
            RequireEqual(GetNounForm(twin, formNumber), GetNounForm(noun, formNumber),
                         "twin declines differently", where);
        }
    }
    CheckGuess(noun);

    // Forms 1 and 2 are the nominative and genitive as stored at creation.
    const auto where = [] { std::fprintf(stderr, "  after all calls\n"); };
    if (!nominative.empty()) {
        RequireEqual(GetNounForm(noun, 1), nominative, "form 1 is not the nominative", where);
    }
    if (!genitive.empty()) {
        RequireEqual(GetNounForm(noun, 2), genitive, "form 2 is not the genitive", where);
    }
    return 0;
}
