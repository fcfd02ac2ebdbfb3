// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Conjugation engine for regular Latin verbs.
//
// A verb is described by three stems (present, perfect, supine) and its
// conjugation class; every finite form of six tenses, active and passive,
// indicative and subjunctive, is composed from them. Impossible requests
// are answered with fixed texts that stand in the place of a form.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace sermora {

enum TConjugation : std::uint8_t { cjA, cjE, cjILong, cjIShort, cjConsonant };

// Which forms a verb uses. A deponent (conari) has passive forms with an
// active meaning: asked for an active form, the engine answers with the
// passive one, and it has no passive of its own. A semi-deponent (audere,
// ausus sum) is active in the present system and forms its perfect system
// from the participle with sum; it has no passive either.
enum class TVerbVoice : std::uint8_t { Ordinary, Deponent, SemiDeponent };

// Forms that replace generated ones: 20 rows (tense, mood, voice; see
// LatVerb.cpp) by 7 slots (person 0 to 6). An empty slot means "generate".
using TIrregularForms = std::array<std::array<std::string, 7>, 20>;

// Rows of TIrregularForms, in storage order.
enum TIrregularRow : std::uint8_t {
    rowPresentIndActive,
    rowPresentIndPassive,
    rowPresentSubjActive,
    rowPresentSubjPassive,
    rowImperfectIndActive,
    rowImperfectIndPassive,
    rowImperfectSubjActive,
    rowImperfectSubjPassive,
    rowPerfectIndActive,
    rowPerfectIndPassive,
    rowPerfectSubjActive,
    rowPerfectSubjPassive,
    rowPluperfectIndActive,
    rowPluperfectIndPassive,
    rowPluperfectSubjActive,
    rowPluperfectSubjPassive,
    rowFuture1Active,
    rowFuture1Passive,
    rowFuture2Active,
    rowFuture2Passive,
};

// One verb. Stems hold at most 30 characters each. Immutable once created:
// copies share the irregular-forms table, which nothing ever changes.
struct TVerb {
    std::string PresentStem;
    TConjugation Conjugation = cjA;
    std::string PerfectStem;
    std::string SupineStem;
    bool HasIrregularForms = false;
    std::shared_ptr<const TIrregularForms> IrregularForms;
    TVerbVoice Voice = TVerbVoice::Ordinary;
    // No personal passive (venire): the passive has the impersonal forms of
    // the 3rd person singular only (venitur, ventum est).
    bool Intransitive = false;
    // No supine (a line that leaves it out or gives only the future
    // participle): no perfect passive. SupineStem then holds the stem of the
    // future participle the line gives (fugit for fugiturus) or is empty.
    bool NoSupine = false;
    // The stem of the future participle when it does not come from the
    // supine stem (morit for moriturus beside mortuus sum); usually empty.
    std::string FutureStem;
};

// Answers that stand in the place of a form.
inline constexpr std::string_view NoSuchForm = "gibt's nicht";
inline constexpr std::string_view WrongPerson = "wrong person";
inline constexpr std::string_view EmptyStem = "*";
// A form that Latin does not have: a personal passive of an intransitive
// verb, a form built on a missing supine, the passive of a deponent.
inline constexpr std::string_view NoLatinForm = "—";

// Persons: 0 the infinitive of the tense, 1 to 3 singular, 4 to 6 plural.
inline constexpr std::uint8_t MaxPerson = 6;

TVerb CreateVerb(std::string_view presentStem, std::string_view perfectStem,
                 std::string_view supineStem, TConjugation conjugation,
                 const TIrregularForms* irregularForms = nullptr);

// The perfect and supine stems, or "*" when empty.
std::string PerfectStemOf(const TVerb& verb);
std::string SupineStemOf(const TVerb& verb);

// Perfect passive participle, masculine nominative (laudatus, laudati).
std::string Participle(const TVerb& verb, bool plural);
// Future active participle (laudaturus).
std::string FutureParticiple(const TVerb& verb);

// The six tenses. Each returns at most 30 characters.
std::string PresentForm(const TVerb& verb, std::uint8_t person, bool passive, bool subjunctive);
std::string ImperfektForm(const TVerb& verb, std::uint8_t person, bool passive, bool subjunctive);
std::string PerfektForm(const TVerb& verb, std::uint8_t person, bool passive, bool subjunctive);
std::string PluperfektForm(const TVerb& verb, std::uint8_t person, bool passive, bool subjunctive);
std::string Futur1Form(const TVerb& verb, std::uint8_t person, bool passive, bool subjunctive);
std::string Futur2Form(const TVerb& verb, std::uint8_t person, bool passive, bool subjunctive);

} // namespace sermora
