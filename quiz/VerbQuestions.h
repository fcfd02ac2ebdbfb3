// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Questions of the verb quiz: one of five built-in verbs, one of the
// conjugation cells the pupil ticked, and a person; the expected answer
// comes from the conjugation engine.

#include "grammar/AnswerCheck.h"
#include "grammar/LatVerb.h"
#include "grammar/Random.h"
#include "quiz/QuizChain.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace sermora {

inline constexpr std::size_t VerbClassCount = 5;
inline constexpr std::size_t VerbTenseCount = 6;
inline constexpr std::size_t VerbCellCount = 4;

// Tense rows of the settings grid, top to bottom.
enum TVerbQuizTense : std::uint8_t {
    tensePresent,
    tenseImperfekt,
    tensePerfekt,
    tensePluperfekt,
    tenseFutur1,
    tenseFutur2
};

// Columns of the settings grid, left to right.
enum TVerbQuizCell : std::uint8_t {
    cellActiveIndicative,
    cellActiveSubjunctive,
    cellPassiveIndicative,
    cellPassiveSubjunctive
};

// What the verb quiz may ask, read from the settings window when a run
// starts.
struct TVerbQuizChoices {
    // One box per built-in verb, in the order of TConjugation: laudare,
    // terrere, audire, capere, regere.
    std::array<bool, VerbClassCount> Classes{};
    // The tense grid, Cells[tense][cell]. The future tenses have no
    // subjunctive: in their rows only the columns cellActiveIndicative and
    // cellPassiveIndicative count, the other two are ignored.
    std::array<std::array<bool, VerbCellCount>, VerbTenseCount> Cells{};
    // The verbs with an irregular-forms table (esse, ire, ferre, velle ...).
    // Only the basic vocabulary and an own list have such verbs; the
    // example words ignore this box.
    bool Irregular = false;
    // Also the infinitives, participles, imperatives, gerund and gerundive
    // ("Infinitiv Perfekt Passiv von laudare"); with the basic vocabulary
    // and an own list only.
    bool NominalForms = false;
};

// True when the choices allow a question: at least one class box and at
// least one of the twenty tense boxes that can be ticked.
bool CanAsk(const TVerbQuizChoices& choices);

// The question text for a cell of the grid ("2. Person Konjunktiv
// Imperfekt Passiv Plural von laudare"), cut to 255 characters; person 1
// to 6. Without the voice for a deponent or a semi-deponent, whose forms
// have one meaning only ("2. Person Konjunktiv Imperfekt Plural von conari").
std::string VerbQuestionText(std::size_t tense, std::size_t cell, std::uint8_t person,
                             std::string_view infinitive, bool withVoice = true);

// What `choices` ask, in words, for the record of the runs: the tenses
// with a ticked box, then the classes ("Präsens, Perfekt; a-Konj., kons.
// Konj."), then "unregelmäßige Verben" and "Nominalformen" when ticked.
std::string VerbTaskText(const TVerbQuizChoices& choices);

// The kind of form a cell of the grid asks, as the record counts it:
// tense, mood and voice ("Plusquamperfekt, Konjunktiv, Passiv"); the
// futures count as indicative ("Futur I, Indikativ, Aktiv").
std::string VerbFormKind(std::size_t tense, std::size_t cell);

// The form that a cell of the grid asks of `verb`, cut to 255 characters.
std::string VerbAnswer(const TVerb& verb, std::size_t tense, std::size_t cell, std::uint8_t person);

// A new question to follow `prev` (null for the first of a run), with
// QuestionText ("2. Person Konjunktiv Imperfekt Passiv Plural von
// laudare") and CorrectAnswer filled and Prev set; Number and Next are left
// to the run. Draws first the verb (again until its class box is ticked),
// then tense, cell and person together (all three again until the cell's
// box is ticked). When CanAsk(choices) is false no draw could ever succeed:
// it then draws nothing and returns null.
std::unique_ptr<TQuizQuestion> NewVerbQuestion(TQuizQuestion* prev, const TVerbQuizChoices& choices,
                                               TRandom& random);

// The verb form a question text of the verb quiz asks for ("2. Person
// Konjunktiv Imperfekt Passiv Plural von laudare"); IsVerbForm is false for
// any other text, such as a noun question.
TAskedVerbForm AskedVerbForm(std::string_view questionText);

} // namespace sermora
