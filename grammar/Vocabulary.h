// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reads one vocabulary line as a German Latin textbook prints it and says
// what it is: a verb ("laudāre, laudō, laudāvī, laudātum: loben"), a noun
// ("urbs, urbis f.: Stadt"), an adjective ("ācer, ācris, ācre: scharf"), or
// none of them, with a German message that says
// what was understood and what is missing.
//
// This is the one place that knows how textbooks write words; the verb
// and noun modules and both quizzes read lines through it, and the
// built-in basic vocabulary (grammar/BasicVocabulary.h) is a list of such
// lines. Its rooms: VocabularyWords (a part of a line as letters and length
// marks), VerbReading, NounReading (with the class rules of the third
// declension) and VocabularyMessages (every text the pupil reads).

#include "grammar/IrregularVerbs.h"
#include "grammar/LatAdjective.h"
#include "grammar/LatNomen.h"
#include "grammar/LatVerb.h"
#include "grammar/NominalForms.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace sermora {

enum class TVocabularyKind : std::uint8_t {
    Verb,      // a verb the conjugation engine can build
    Noun,      // a noun the declension engine can build
    Adjective, // an adjective the adjective engine can build
    Refused,   // anything else; Message says why
};

struct TVocabularyEntry {
    TVocabularyKind Kind = TVocabularyKind::Refused;

    // For Refused only: German text for the pupil that says what was
    // understood and what is missing (never empty then). Empty otherwise.
    std::string Message;

    // For an accepted entry, a German remark that the module window shows
    // beside the tables, or empty: why the class buttons read as they do
    // (agricola, humus), or that facere has no passive table because its
    // passive is fieri.
    std::string Note;

    // The German meaning after the first ':' of the line, trimmed; may be
    // empty.
    std::string Meaning;

    // The word as the quizzes name it, without length marks: the present
    // active infinitive of a verb (laudare, esse), the nominative singular
    // of a noun (urbs).
    std::string Headword;

    // Verbs. Stems in the engine's convention, without length marks:
    // laud / laudav / laudat. For an irregular verb, the stems as the line
    // gives them and the irregular-forms table that the engine consults.
    std::string PresentStem;
    std::string PerfectStem;
    std::string SupineStem;
    TConjugation Conjugation = cjA;
    std::shared_ptr<const TIrregularForms> IrregularForms; // null: regular
    bool HasPassive = true; // false for esse, posse, ire, velle ... and the deponents
    // Deponent (conari), semi-deponent (audere) or neither; fieri counts as
    // a semi-deponent (fio, factus sum).
    TVerbVoice Voice = TVerbVoice::Ordinary;
    // No personal passive (venire): marked in the basic vocabulary.
    bool Intransitive = false;
    // The line gives no supine (or only a future participle: fugiturus).
    bool NoSupine = false;
    // The future participle's stem when it is not the supine's (moriturus).
    std::string FutureStem;
    // The irregular verb and the prefix of its compound (ab in abesse).
    std::optional<TIrregularBase> IrregularBase;
    std::string IrregularPrefix;

    // Nouns. Nominative and genitive without length marks, the gender read
    // from the line, and the engine's class code by school-grammar rules.
    // For a noun used only in the plural (castra, castrorum n. Pl.) the
    // nominative and genitive plural, and PluralOnly.
    std::string Nominative;
    std::string Genitive;
    TNounGender Gender = genderUndetermined;
    TDeclClass DeclClass = undeterminedClass;
    bool PluralOnly = false;

    // Adjectives ("bonus, bona, bonum", "felix, felicis"): the adjective as
    // its engine takes it. Headword is its masculine nominative.
    TAdjective Adjective;
};

// Reads one line. Never fails: what it cannot read comes back as Refused
// with a message. `wanted` is the kind the caller looks for, if it looks
// for one: the messages then give examples of that kind only.
TVocabularyEntry ReadVocabularyLine(std::string_view line,
                                    std::optional<TVocabularyKind> wanted = std::nullopt);

// The verb of a Verb entry, with its irregular-forms table.
TVerb VerbOf(const TVocabularyEntry& entry);

// What the nominal forms need beside the verb of a Verb entry.
TVerbKind VerbKindOf(const TVocabularyEntry& entry);

// The noun of a Noun entry.
TNoun NounOf(const TVocabularyEntry& entry);

} // namespace sermora
