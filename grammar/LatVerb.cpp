// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/LatVerb.h"

#include "grammar/Utf8.h"

#include <algorithm>
#include <cstddef>
#include <utility>

// How a form is made
// ------------------
// Every form operation follows the same frame:
//   1. a person above 6 answers "wrong person" before any table is looked at
//      (the futures answer "gibt's nicht" when a subjunctive is asked for);
//   2. a tense without a subjunctive answers "gibt's nicht" when one is asked for;
//   3. a non-empty slot of the verb's irregular-forms table is the whole form;
//   4. otherwise the form is concatenated from a stem, an infix and an ending
//      taken from the tables below;
//   5. the result is cut to 30 characters.
// The infinitives (person 0) differ per tense; each operation says how.
//
// The tables are indexed by conjugation class and person so that the
// grammar can be read off them directly. Index 0 of a person table is
// person 0; the present-stem tenses make their infinitives elsewhere, and in
// the perfect-stem tables an empty entry means "no form for this person".

namespace sermora {

namespace {

constexpr std::size_t ClassCount = 5;
constexpr std::size_t PersonCount = MaxPerson + 1;

using TPersonEndings = std::array<std::string_view, PersonCount>;
using TClassTexts = std::array<std::string_view, ClassCount>;

// ---------------------------------------------------------------------------
// Present-stem tenses: present, imperfect, future I

// Personal endings of the present subjunctive and the imperfect.
constexpr TPersonEndings ActiveEndings = {"", "m", "s", "t", "mus", "tis", "nt"};
constexpr TPersonEndings PassiveEndings = {"", "r", "ris", "tur", "mur", "mini", "ntur"};

// The present indicative has "o" in the 1st person singular instead.
constexpr TPersonEndings PresentIndActiveEndings = {"", "o", "s", "t", "mus", "tis", "nt"};
constexpr TPersonEndings PresentIndPassiveEndings = {"", "or", "ris", "tur", "mur", "mini", "ntur"};

// Vowel between stem and ending in the present indicative, by class and person.
// The short-i and consonant classes take "e" in the passive 2nd person
// singular (caperis, regeris) while audiris keeps its "i".
constexpr std::array<TPersonEndings, ClassCount> PresentIndActiveVowels = {{
    {"", "", "a", "a", "a", "a", "a"},   // cjA:         laudo, laudas, laudant
    {"", "e", "e", "e", "e", "e", "e"},  // cjE:         terreo, terres, terrent
    {"", "i", "i", "i", "i", "i", "iu"}, // cjILong:     audio, audis, audiunt
    {"", "i", "i", "i", "i", "i", "iu"}, // cjIShort:    capio, capis, capiunt
    {"", "", "i", "i", "i", "i", "u"},   // cjConsonant: rego, regis, regunt
}};
constexpr std::array<TPersonEndings, ClassCount> PresentIndPassiveVowels = {{
    {"", "", "a", "a", "a", "a", "a"},   // laudor, laudaris
    {"", "e", "e", "e", "e", "e", "e"},  // terreor, terreris
    {"", "i", "i", "i", "i", "i", "iu"}, // audior, audiris
    {"", "i", "e", "i", "i", "i", "iu"}, // capior, caperis
    {"", "", "e", "i", "i", "i", "u"},   // regor, regeris
}};

// Mood vowel of the present subjunctive: laudem, terream, audiam, capiam, regam.
constexpr TClassTexts PresentSubjVowels = {"e", "ea", "ia", "ia", "a"};

// Present infinitives: laudare, terrere, audire, capere, regere ...
constexpr TClassTexts PresentInfActive = {"are", "ere", "ire", "ere", "ere"};
// ... and laudari, terreri, audiri, capi, regi.
constexpr TClassTexts PresentInfPassive = {"ari", "eri", "iri", "i", "i"};

// Tense infix of the imperfect: laudabam, laudarem ...
constexpr TClassTexts ImperfectIndInfixes = {"aba", "eba", "ieba", "ieba", "eba"};
constexpr TClassTexts ImperfectSubjInfixes = {"are", "ere", "ire", "ere", "ere"};

// Future I: the a- and e-classes form a b-future (laudabo), the others an
// e-future (audiam, audies). The consonant class adds nothing to the stem.
constexpr TClassTexts Future1Infixes = {"ab", "eb", "i", "i", ""};
constexpr std::array<bool, ClassCount> HasBFuture = {true, true, false, false, false};
constexpr TPersonEndings BFutureActive = {"", "o", "is", "it", "imus", "itis", "unt"};
constexpr TPersonEndings BFuturePassive = {"", "or", "eris", "itur", "imur", "imini", "untur"};
constexpr TPersonEndings EFutureActive = {"", "am", "es", "et", "emus", "etis", "ent"};
constexpr TPersonEndings EFuturePassive = {"", "ar", "eris", "etur", "emur", "emini", "entur"};

// ---------------------------------------------------------------------------
// Perfect-stem tenses: perfect, pluperfect, future II
//
// Active: perfect stem + ending. Passive: participle (singular for persons
// 0 to 3, plural for 4 to 6) + a form of esse, a separate word with its blank.
// Indexed [subjunctive]; the futures have no subjunctive.

constexpr std::array<TPersonEndings, 2> PerfectActive = {{
    {"isse", "i", "isti", "it", "imus", "istis", "erunt"},
    {"isse", "erim", "eris", "erit", "erimus", "eritis", "erint"},
}};
constexpr std::array<TPersonEndings, 2> PerfectPassive = {{
    {" esse", " sum", " es", " est", " sumus", " estis", " sunt"},
    {" esse", " sim", " sis", " sit", " simus", " sitis", " sint"},
}};

constexpr std::array<TPersonEndings, 2> PluperfectActive = {{
    {"", "eram", "eras", "erat", "eramus", "eratis", "erant"},
    {"", "issem", "isses", "isset", "issemus", "issetis", "issent"},
}};
constexpr std::array<TPersonEndings, 2> PluperfectPassive = {{
    {"", " eram", " eras", " erat", " eramus", " eratis", " erant"},
    {"", " essem", " esses", " esset", " essemus", " essetis", " essent"},
}};

constexpr TPersonEndings Future2Active = {"", "ero", "eris", "erit", "erimus", "eritis", "erint"};
constexpr TPersonEndings Future2Passive = {"",        " ero",    " eris", " erit",
                                           " erimus", " eritis", " erunt"};

// Future infinitives: laudaturus esse, laudatus iri.
constexpr std::string_view FutureParticipleEnding = "urus";
constexpr std::string_view FutureInfActive = " esse";
constexpr std::string_view FutureInfPassive = " iri";

// ---------------------------------------------------------------------------
// Helpers

// Table index of the verb's class. A value outside the five classes cannot
// come from the windows; it is read as the consonant class so that no table
// is ever indexed out of range.
std::size_t ClassIndex(const TVerb& verb) {
    const auto index = static_cast<std::size_t>(verb.Conjugation);
    return index < ClassCount ? index : static_cast<std::size_t>(cjConsonant);
}

bool IsPlural(std::uint8_t person) {
    return person > 3;
}

std::string_view PerfectStemView(const TVerb& verb) {
    return verb.PerfectStem.empty() ? EmptyStem : std::string_view(verb.PerfectStem);
}

std::string_view SupineStemView(const TVerb& verb) {
    return verb.SupineStem.empty() ? EmptyStem : std::string_view(verb.SupineStem);
}

// The stem of the future participle: moriturus beside mortuus.
std::string_view FutureStemView(const TVerb& verb) {
    return verb.FutureStem.empty() ? SupineStemView(verb) : std::string_view(verb.FutureStem);
}

std::string Text(std::string_view text) {
    return std::string(text);
}

// Rows of one tense come in the order indicative active, indicative
// passive, subjunctive active, subjunctive passive.
TIrregularRow RowOf(TIrregularRow indicativeActive, bool passive, bool subjunctive) {
    return static_cast<TIrregularRow>(indicativeActive + (subjunctive ? 2 : 0) + (passive ? 1 : 0));
}

// The verb's irregular form for this row and person, or null when the verb
// has none there. `person` must be at most 6.
const std::string* IrregularForm(const TVerb& verb, TIrregularRow row, std::uint8_t person) {
    if (!verb.HasIrregularForms || !verb.IrregularForms) {
        return nullptr;
    }
    const std::string& form = (*verb.IrregularForms)[row][person];
    return form.empty() ? nullptr : &form;
}

// stem + infix + ending, cut to 30 characters. The string is sized once and the parts copied in:
// this runs sixty times per table, and appending piece by piece cost more than the Latin itself.
std::string Compose(std::string_view stem, std::string_view infix, std::string_view ending) {
    std::string form(stem.size() + infix.size() + ending.size(), '\0');
    char* out = form.data();
    out = std::copy(stem.begin(), stem.end(), out);
    out = std::copy(infix.begin(), infix.end(), out);
    std::copy(ending.begin(), ending.end(), out);
    if (form.size() > MaxWordChars) {
        CutInPlace(form);
    }
    return form;
}

// Supine stem + participle ending + a following word such as " sum". The
// participle itself is cut to 30 characters; cutting the whole once gives
// the same text, since both cuts keep a prefix.
std::string SupineWith(const TVerb& verb, std::string_view participleEnding,
                       std::string_view nextWord) {
    return Compose(SupineStemView(verb), participleEnding, nextWord);
}

// The perfect passive participle, masculine nominative, + a following word.
std::string ParticipleWith(const TVerb& verb, bool plural, std::string_view nextWord) {
    return SupineWith(verb, plural ? "i" : "us", nextWord);
}

// A form of the perfect-stem tenses from its two ending tables. An empty
// ending means the tense has no form for this person.
std::string PerfectStemTenseForm(const TVerb& verb, std::uint8_t person, bool passive, bool neuter,
                                 const TPersonEndings& activeEndings,
                                 const TPersonEndings& passiveEndings) {
    const std::string_view ending = passive ? passiveEndings[person] : activeEndings[person];
    if (ending.empty()) {
        return Text(WrongPerson);
    }
    if (passive && neuter) {
        return SupineWith(verb, "um", ending);
    }
    if (passive) {
        return ParticipleWith(verb, IsPlural(person), ending);
    }
    return Compose(PerfectStemView(verb), {}, ending);
}

std::string PresentInfinitive(const TVerb& verb, bool passive) {
    // Only the indicative rows hold the infinitive; slot 0 of the
    // subjunctive rows is never read.
    const TIrregularRow row = passive ? rowPresentIndPassive : rowPresentIndActive;
    if (const std::string* irregular = IrregularForm(verb, row, 0)) {
        return CutToChars(*irregular);
    }
    const TClassTexts& endings = passive ? PresentInfPassive : PresentInfActive;
    return Compose(verb.PresentStem, {}, endings[ClassIndex(verb)]);
}

// What the verb's voice makes of a request for one cell: the voice the
// form is built in, whether its participle is neuter (ventum est), or the
// whole answer when Latin has no such form.
struct TVoiceChoice {
    bool Passive = false;
    bool Neuter = false;
    bool Missing = false;
};

TVoiceChoice ChooseVoice(const TVerb& verb, std::uint8_t person, bool passive, bool perfectSystem) {
    TVoiceChoice choice;
    switch (verb.Voice) {
    case TVerbVoice::Deponent:
        choice.Missing = passive;
        choice.Passive = true;
        break;
    case TVerbVoice::SemiDeponent:
        choice.Missing = passive;
        choice.Passive = perfectSystem;
        break;
    case TVerbVoice::Ordinary:
        choice.Passive = passive;
        // venitur, ventum est: the impersonal passive lives in the 3rd
        // person singular only.
        choice.Missing = passive && verb.Intransitive && person != 3;
        choice.Neuter = passive && verb.Intransitive && perfectSystem;
        break;
    }
    if (choice.Passive && perfectSystem && verb.NoSupine) {
        choice.Missing = true;
    }
    return choice;
}

// The future infinitive (person 0 of the future I): laudaturus esse,
// laudatus iri; conaturus esse for a deponent.
std::string FutureInfinitive(const TVerb& verb, bool passive) {
    const std::string* irregular =
        verb.Voice == TVerbVoice::SemiDeponent ? IrregularForm(verb, rowFuture1Active, 0) : nullptr;
    if (irregular != nullptr) {
        return passive ? Text(NoLatinForm) : CutToChars(*irregular); // fieri: factum iri
    }
    const bool active = verb.Voice != TVerbVoice::Ordinary || !passive;
    const bool missing = verb.Voice == TVerbVoice::Ordinary
                             ? passive && (verb.Intransitive || verb.NoSupine)
                             : passive;
    if (missing || (verb.NoSupine && verb.SupineStem.empty() && verb.FutureStem.empty())) {
        return Text(NoLatinForm);
    }
    return active ? Compose(FutureStemView(verb), FutureParticipleEnding, FutureInfActive)
                  : ParticipleWith(verb, false, FutureInfPassive);
}

} // namespace

TVerb CreateVerb(std::string_view presentStem, std::string_view perfectStem,
                 std::string_view supineStem, TConjugation conjugation,
                 const TIrregularForms* irregularForms) {
    TVerb verb;
    verb.PresentStem = CutToChars(presentStem);
    verb.Conjugation = conjugation;
    verb.PerfectStem = CutToChars(perfectStem);
    verb.SupineStem = CutToChars(supineStem);
    if (irregularForms != nullptr) {
        // The verb keeps its own copy; every slot holds at most 30 characters.
        auto table = std::make_shared<TIrregularForms>();
        for (std::size_t row = 0; row < table->size(); ++row) {
            for (std::size_t slot = 0; slot < PersonCount; ++slot) {
                (*table)[row][slot] = CutToChars((*irregularForms)[row][slot]);
            }
        }
        verb.IrregularForms = std::move(table);
        verb.HasIrregularForms = true;
    }
    return verb;
}

std::string PerfectStemOf(const TVerb& verb) {
    return Text(PerfectStemView(verb));
}

std::string SupineStemOf(const TVerb& verb) {
    return Text(SupineStemView(verb));
}

std::string Participle(const TVerb& verb, bool plural) {
    if (verb.NoSupine) {
        return Text(NoLatinForm);
    }
    return ParticipleWith(verb, plural, {});
}

std::string FutureParticiple(const TVerb& verb) {
    if (verb.NoSupine && verb.SupineStem.empty() && verb.FutureStem.empty()) {
        return Text(NoLatinForm);
    }
    return Compose(FutureStemView(verb), FutureParticipleEnding, {});
}

std::string PresentForm(const TVerb& verb, std::uint8_t person, bool passive, bool subjunctive) {
    if (person > MaxPerson) {
        return Text(WrongPerson);
    }
    const TVoiceChoice voice = ChooseVoice(verb, person, passive, false);
    if (voice.Missing) {
        return Text(NoLatinForm);
    }
    passive = voice.Passive;
    if (person == 0) {
        return PresentInfinitive(verb, passive);
    }
    if (const std::string* irregular =
            IrregularForm(verb, RowOf(rowPresentIndActive, passive, subjunctive), person)) {
        return CutToChars(*irregular);
    }
    const std::size_t cls = ClassIndex(verb);
    if (subjunctive) {
        const TPersonEndings& endings = passive ? PassiveEndings : ActiveEndings;
        return Compose(verb.PresentStem, PresentSubjVowels[cls], endings[person]);
    }
    const TPersonEndings& vowels =
        passive ? PresentIndPassiveVowels[cls] : PresentIndActiveVowels[cls];
    const TPersonEndings& endings = passive ? PresentIndPassiveEndings : PresentIndActiveEndings;
    return Compose(verb.PresentStem, vowels[person], endings[person]);
}

std::string ImperfektForm(const TVerb& verb, std::uint8_t person, bool passive, bool subjunctive) {
    if (person > MaxPerson) {
        return Text(WrongPerson);
    }
    if (person == 0 &&
        IrregularForm(verb, RowOf(rowImperfectIndActive, passive, subjunctive), 0) == nullptr) {
        return Text(WrongPerson);
    }
    const TVoiceChoice voice = ChooseVoice(verb, person, passive, false);
    if (voice.Missing) {
        return Text(NoLatinForm);
    }
    passive = voice.Passive;
    if (const std::string* irregular =
            IrregularForm(verb, RowOf(rowImperfectIndActive, passive, subjunctive), person)) {
        return CutToChars(*irregular);
    }
    if (person == 0) {
        return Text(WrongPerson);
    }
    const TClassTexts& infixes = subjunctive ? ImperfectSubjInfixes : ImperfectIndInfixes;
    const TPersonEndings& endings = passive ? PassiveEndings : ActiveEndings;
    return Compose(verb.PresentStem, infixes[ClassIndex(verb)], endings[person]);
}

std::string PerfektForm(const TVerb& verb, std::uint8_t person, bool passive, bool subjunctive) {
    if (person > MaxPerson) {
        return Text(WrongPerson);
    }
    const TVoiceChoice voice = ChooseVoice(verb, person, passive, true);
    if (voice.Missing) {
        return Text(NoLatinForm);
    }
    passive = voice.Passive;
    if (const std::string* irregular =
            IrregularForm(verb, RowOf(rowPerfectIndActive, passive, subjunctive), person)) {
        return CutToChars(*irregular);
    }
    return PerfectStemTenseForm(verb, person, passive, voice.Neuter, PerfectActive[subjunctive],
                                PerfectPassive[subjunctive]);
}

std::string PluperfektForm(const TVerb& verb, std::uint8_t person, bool passive, bool subjunctive) {
    if (person > MaxPerson) {
        return Text(WrongPerson);
    }
    const TVoiceChoice voice = ChooseVoice(verb, person, passive, true);
    if (voice.Missing) {
        return Text(NoLatinForm);
    }
    passive = voice.Passive;
    if (const std::string* irregular =
            IrregularForm(verb, RowOf(rowPluperfectIndActive, passive, subjunctive), person)) {
        return CutToChars(*irregular);
    }
    return PerfectStemTenseForm(verb, person, passive, voice.Neuter, PluperfectActive[subjunctive],
                                PluperfectPassive[subjunctive]);
}

std::string Futur1Form(const TVerb& verb, std::uint8_t person, bool passive, bool subjunctive) {
    if (person > MaxPerson) {
        return Text(subjunctive ? NoSuchForm : WrongPerson);
    }
    // The future infinitive exists in either mood and is composed; only a
    // semi-deponent with a table of its own (fieri: factum iri) reads slot 0
    // of its future I row.
    if (person == 0) {
        return FutureInfinitive(verb, passive);
    }
    if (subjunctive) {
        return Text(NoSuchForm);
    }
    const TVoiceChoice voice = ChooseVoice(verb, person, passive, false);
    if (voice.Missing) {
        return Text(NoLatinForm);
    }
    passive = voice.Passive;
    if (const std::string* irregular =
            IrregularForm(verb, passive ? rowFuture1Passive : rowFuture1Active, person)) {
        return CutToChars(*irregular);
    }
    const std::size_t cls = ClassIndex(verb);
    const TPersonEndings& endings = HasBFuture[cls] ? (passive ? BFuturePassive : BFutureActive)
                                                    : (passive ? EFuturePassive : EFutureActive);
    return Compose(verb.PresentStem, Future1Infixes[cls], endings[person]);
}

std::string Futur2Form(const TVerb& verb, std::uint8_t person, bool passive, bool subjunctive) {
    if (subjunctive) {
        return Text(NoSuchForm);
    }
    if (person > MaxPerson) {
        return Text(WrongPerson);
    }
    const TVoiceChoice voice = ChooseVoice(verb, person, passive, true);
    if (voice.Missing) {
        return Text(NoLatinForm);
    }
    passive = voice.Passive;
    if (const std::string* irregular =
            IrregularForm(verb, passive ? rowFuture2Passive : rowFuture2Active, person)) {
        return CutToChars(*irregular);
    }
    return PerfectStemTenseForm(verb, person, passive, voice.Neuter, Future2Active, Future2Passive);
}

} // namespace sermora
