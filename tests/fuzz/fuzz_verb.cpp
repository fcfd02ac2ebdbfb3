// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target of the conjugation engine: CreateVerb with any stems, any
// class byte and an optional irregular-forms table, then every form
// operation in every voice and mood for two persons from the input (0 to
// 255), and the four stem helpers.
//
// Input (see FuzzInput.h): class byte, two person bytes, table byte (0: no
// table, n: a table with n - 1 entries), then the present, perfect and
// supine stems as texts, then the table entries, each a slot byte (row * 7
// + person, modulo 140) followed by the slot's text.
//
// Two persons per input rather than all 256: every input then costs about
// a hundred engine calls, so that the fuzzer gets through millions of
// inputs, and the persons reach every value over the run anyway.

#include "FuzzChecks.h"
#include "FuzzInput.h"
#include "grammar/LatVerb.h"
#include "grammar/Utf8.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

using namespace sermora;
using namespace sermora::fuzz;

namespace {

using TFormOperation = std::string (*)(const TVerb&, std::uint8_t, bool, bool);

struct TOperation {
    const char* Name;
    TFormOperation Form;
    TIrregularRow FirstRow; // indicative active row of the tense
    bool HasSubjunctive;
};

constexpr std::array<TOperation, 6> Operations = {{
    {"PresentForm", &PresentForm, rowPresentIndActive, true},
    {"ImperfektForm", &ImperfektForm, rowImperfectIndActive, true},
    {"PerfektForm", &PerfektForm, rowPerfectIndActive, true},
    {"PluperfektForm", &PluperfektForm, rowPluperfectIndActive, true},
    {"Futur1Form", &Futur1Form, rowFuture1Active, false},
    {"Futur2Form", &Futur2Form, rowFuture2Active, false},
}};

constexpr std::size_t SlotsPerRow = MaxPerson + 1;
constexpr std::size_t SlotCount = SlotsPerRow * std::tuple_size_v<TIrregularForms>;

struct TVerbInput {
    std::string Present, Perfect, Supine;
    TConjugation Conjugation = cjA;
    std::array<std::uint8_t, 2> Persons = {};
    bool HasTable = false;
    TIrregularForms Table;
    bool Valid = true; // every text is valid UTF-8
};

TVerbInput ReadVerbInput(TInput& input) {
    TVerbInput verb;
    verb.Conjugation = static_cast<TConjugation>(input.Byte());
    verb.Persons = {input.Byte(), input.Byte()};
    const std::uint8_t tableByte = input.Byte();
    verb.Present = input.Text();
    verb.Perfect = input.Text();
    verb.Supine = input.Text();
    verb.Valid = IsValidUtf8(verb.Present) && IsValidUtf8(verb.Perfect) && IsValidUtf8(verb.Supine);
    verb.HasTable = tableByte != 0;
    for (int entry = 1; entry < tableByte && !input.AtEnd(); ++entry) {
        const std::size_t slot = input.Byte() % SlotCount;
        std::string& text = verb.Table[slot / SlotsPerRow][slot % SlotsPerRow];
        text = input.Text();
        verb.Valid = verb.Valid && IsValidUtf8(text);
    }
    return verb;
}

// The row a form operation consults for a person of 1 to 6.
std::size_t RowOf(const TOperation& op, bool passive, bool subjunctive) {
    return op.FirstRow + (subjunctive ? 2 : 0) + (passive ? 1 : 0);
}

std::string_view StemOrStar(const std::string& stem) {
    return stem.empty() ? EmptyStem : std::string_view(stem);
}

// CreateVerb keeps every text cut to 30 characters, the class byte as
// given, and its own copy of the table.
void CheckCreated(const TVerb& verb, const TVerbInput& in) {
    const auto where = [] { std::fprintf(stderr, "  in CreateVerb\n"); };
    RequireEqual(verb.PresentStem, CutToChars(in.Present), "present stem not cut", where);
    RequireEqual(verb.PerfectStem, CutToChars(in.Perfect), "perfect stem not cut", where);
    RequireEqual(verb.SupineStem, CutToChars(in.Supine), "supine stem not cut", where);
    Require(verb.Conjugation == in.Conjugation, "class byte changed", where);
    Require(verb.HasIrregularForms == in.HasTable, "table flag wrong", where);
    Require((verb.IrregularForms != nullptr) == in.HasTable, "table present without flag", where);
    if (!in.HasTable) {
        return;
    }
    Require(verb.IrregularForms.get() != &in.Table, "caller's table kept", where);
    for (std::size_t row = 0; row < in.Table.size(); ++row) {
        for (std::size_t slot = 0; slot < SlotsPerRow; ++slot) {
            RequireEqual((*verb.IrregularForms)[row][slot], CutToChars(in.Table[row][slot]),
                         "table slot not cut", where);
        }
    }
}

void CheckHelpers(const TVerb& verb, const TVerb& copy, bool valid) {
    struct THelper {
        const char* Name;
        std::string (*Call)(const TVerb&);
    };
    static constexpr std::array<THelper, 5> Helpers = {{
        {"PerfectStemOf", &PerfectStemOf},
        {"SupineStemOf", &SupineStemOf},
        {"Participle singular", [](const TVerb& v) { return Participle(v, false); }},
        {"Participle plural", [](const TVerb& v) { return Participle(v, true); }},
        {"FutureParticiple", &FutureParticiple},
    }};
    for (const THelper& helper : Helpers) {
        const auto where = [&] { std::fprintf(stderr, "  in %s\n", helper.Name); };
        const std::string result = helper.Call(verb);
        RequireWordForm(result, valid, where);
        RequireEqual(helper.Call(copy), result, "second call differs", where);
    }
    const auto where = [] { std::fprintf(stderr, "  in the stem helpers\n"); };
    RequireEqual(PerfectStemOf(verb), StemOrStar(verb.PerfectStem), "perfect stem", where);
    RequireEqual(SupineStemOf(verb), StemOrStar(verb.SupineStem), "supine stem", where);
    const std::string supine(StemOrStar(verb.SupineStem));
    RequireEqual(Participle(verb, false), CutToChars(supine + "us"), "participle", where);
    RequireEqual(Participle(verb, true), CutToChars(supine + "i"), "plural participle", where);
    RequireEqual(FutureParticiple(verb), CutToChars(supine + "urus"), "future participle", where);
}

// One call of a form operation: the general invariants, then the answers
// that the frame of every operation fixes without composing anything.
void CheckForm(const TOperation& op, const TVerb& verb, const TVerb& copy, const TVerb* plain,
               std::uint8_t person, bool passive, bool subjunctive, bool valid) {
    const auto where = [&] {
        std::fprintf(stderr, "  in %s(person %u, %s, %s)\n", op.Name, unsigned{person},
                     passive ? "passive" : "active", subjunctive ? "subjunctive" : "indicative");
    };
    const std::string form = op.Form(verb, person, passive, subjunctive);
    RequireWordForm(form, valid, where);
    RequireEqual(op.Form(copy, person, passive, subjunctive), form, "second call differs", where);

    const bool noSubjunctive = subjunctive && !op.HasSubjunctive;
    if (noSubjunctive && (person != 0 || op.Form == &Futur2Form)) {
        RequireEqual(form, NoSuchForm, "tense without subjunctive", where);
        return;
    }
    if (person > MaxPerson) {
        RequireEqual(form, WrongPerson, "person above 6", where);
        return;
    }
    if (plain == nullptr || person == 0) {
        return;
    }
    // Persons 1 to 6: a filled slot is the whole form, an empty one leaves
    // the generated form as it is without a table.
    const std::string& slot = (*verb.IrregularForms)[RowOf(op, passive, subjunctive)][person];
    if (!slot.empty()) {
        RequireEqual(form, slot, "irregular slot not used", where);
    } else {
        RequireEqual(form, op.Form(*plain, person, passive, subjunctive),
                     "table changed a generated form", where);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TInput input(data, size);
    const TVerbInput in = ReadVerbInput(input);
    const TVerb verb = CreateVerb(in.Present, in.Perfect, in.Supine, in.Conjugation,
                                  in.HasTable ? &in.Table : nullptr);
    CheckCreated(verb, in);
    // A copy shares the table; the second call of each check goes to it.
    const TVerb copy = verb;
    const TVerb plain = CreateVerb(in.Present, in.Perfect, in.Supine, in.Conjugation);
    const TVerb* withoutTable = in.HasTable ? &plain : nullptr;

    CheckHelpers(verb, copy, in.Valid);
    for (const TOperation& op : Operations) {
        for (const std::uint8_t person : in.Persons) {
            for (const bool passive : {false, true}) {
                for (const bool subjunctive : {false, true}) {
                    CheckForm(op, verb, copy, withoutTable, person, passive, subjunctive, in.Valid);
                }
            }
        }
    }
    return 0;
}
