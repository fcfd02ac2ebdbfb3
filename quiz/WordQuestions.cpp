// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/WordQuestions.h"

#include "grammar/NominalForms.h"
#include "grammar/Utf8.h"

#include <algorithm>
#include <unordered_set>

namespace sermora {

namespace {

// What a verb lacks, as bits; the cells a verb may be asked depend only on
// these.
enum : std::uint8_t { lacksPassive = 1, lacksPerfect = 2, lacksSupine = 4 };

bool IsFutureTense(std::size_t tense) {
    return tense == tenseFutur1 || tense == tenseFutur2;
}

bool IsPassiveCell(std::size_t cell) {
    return cell == cellPassiveIndicative || cell == cellPassiveSubjunctive;
}

// Perfect, pluperfect and future II are built from the perfect stem
// (active) and the supine (passive).
bool IsPerfectSystem(std::size_t tense) {
    return tense == tensePerfekt || tense == tensePluperfekt || tense == tenseFutur2;
}

// Tests whether a verb with these lacks bits may be asked this cell. A passive cell needs the
// passive and, in the perfect system, the supine. An active cell needs the perfect only in the
// perfect system. Example with lacks = lacksSupine (4): present passive passes, perfect passive
// fails on the supine bit, perfect active passes.
bool Admits(std::uint8_t lacks, std::size_t tense, std::size_t cell) {
    if (IsPassiveCell(cell)) {
        if ((lacks & lacksPassive) != 0) {
            return false;
        }
        return !IsPerfectSystem(tense) || (lacks & lacksSupine) == 0;
    }
    return !IsPerfectSystem(tense) || (lacks & lacksPerfect) == 0;
}

// The result is at most 1|2|4 = 7, so it indexes the eight lists of Cells directly.
std::uint8_t LacksOf(const TVocabularyEntry& entry) {
    std::uint8_t lacks = 0;
    // An intransitive verb has only the impersonal 3rd person singular in
    // the passive; the quiz asks none of it.
    if (!entry.HasPassive || entry.Intransitive) {
        lacks |= lacksPassive;
    }
    const bool noSupine = entry.SupineStem.empty() || entry.NoSupine;
    // A deponent's and a semi-deponent's perfect is the participle with sum.
    const bool noPerfect =
        entry.Voice == TVerbVoice::Ordinary ? entry.PerfectStem.empty() : noSupine;
    if (noPerfect) {
        lacks |= lacksPerfect;
    }
    if (noSupine) {
        lacks |= lacksSupine;
    }
    return lacks;
}

// The class box of a regular verb, in the order of TVerbQuizChoices.
std::size_t ClassBoxOf(TConjugation conjugation) {
    // Any other conjugation gives VerbClassCount, which the constructor reads as "no box admits
    // it".
    switch (conjugation) {
    case cjA:
        return 0;
    case cjE:
        return 1;
    case cjILong:
        return 2;
    case cjIShort:
        return 3;
    case cjConsonant:
        return 4;
    }
    return VerbClassCount;
}

// The case numbers (0 to 9, as NounQuestionText counts them) asked of a
// noun: never the form that stands in the question as its headword. That
// is the nominative singular, so the genitive singular to the ablative
// plural are asked; of a noun used only in the plural, the nominative
// plural, so the genitive to the ablative plural.
constexpr std::size_t FirstPluralCase = 5;

// Gives 1 (genitive singular) for an ordinary noun and 6 (genitive plural) for a plural-only one.
// CasesAsked is therefore NounCaseCount - 1 or NounCaseCount - 6.
std::size_t FirstCaseAsked(const TVocabularyEntry& entry) {
    return (entry.PluralOnly ? FirstPluralCase : 0) + 1;
}

std::size_t CasesAsked(const TVocabularyEntry& entry) {
    return NounCaseCount - FirstCaseAsked(entry);
}

// The nominal forms a verb has, in the order of TNominalCell.
std::vector<std::pair<TNominalCell, std::string>>
NominalQuestionsOf(const TVocabularyEntry& entry) {
    std::vector<std::pair<TNominalCell, std::string>> asked;
    const TNominalForms forms = NominalFormsOf(VerbOf(entry), VerbKindOf(entry));
    // Cells holding NoLatinForm are skipped, so a nominal question's index counts only existing
    // forms. The constructor, Question and Practise all call this and rely on the same order.
    for (std::size_t cell = 0; cell < NominalCellCount; ++cell) {
        if (forms[cell] != NoLatinForm) {
            asked.emplace_back(static_cast<TNominalCell>(cell), forms[cell]);
        }
    }
    return asked;
}

// The answer a nominal form's question expects: the cell's first word
// group, with "esse" for an infinitive ("laudatum, -am, -um esse" ->
// "laudatum esse", "laudans, laudantis" -> "laudans").
std::string FirstWordGroup(const std::string& cell) {
    // Traces: "laudatum, -am, -um esse" has its comma at 8, giving "laudatum", and ends in "
    // esse", giving "laudatum esse". A cell without a comma is returned whole.
    const std::size_t comma = cell.find(',');
    if (comma == std::string::npos) {
        return cell;
    }
    std::string group = cell.substr(0, comma);
    if (cell.ends_with(" esse")) {
        group += " esse";
    }
    return group;
}

// The question number within the whole list: the word it falls into.
std::size_t WordOf(const std::vector<std::size_t>& ends, std::size_t number) {
    // Finds the first end greater than number. With Ends {12, 30}, number 11 gives word 0, and 12
    // or 29 give word 1. number must be below Ends.back().
    return static_cast<std::size_t>(std::upper_bound(ends.begin(), ends.end(), number) -
                                    ends.begin());
}

} // namespace

std::size_t TDrawWithoutRepetition::Next(TRandom& random) {
    // A full round is drawn, so the next starts from the untouched order, where every place holds
    // its own number.
    if (Drawn == Size) {
        Drawn = 0;
        Moved.clear();
    }
    // Moved maps a place to the number now standing there; a place not in it still holds its own
    // number.
    const auto at = [this](std::size_t place) {
        const auto found = Moved.find(place);
        return found == Moved.end() ? place : found->second;
    };
    // The place lies in the undrawn part from Drawn to Size - 1. With Size 5 and Drawn 2, only
    // places 2, 3 and 4 can come.
    std::size_t place = Drawn + Draw(random, static_cast<std::uint32_t>(Size - Drawn));
    // A new round does not begin with the question that ended the last.
    while (Drawn == 0 && Size > 1 && at(place) == Last) {
        place = Draw(random, static_cast<std::uint32_t>(Size));
    }
    const std::size_t number = at(place);
    Last = number;
    // The Fisher-Yates swap: the drawn place takes what stood at Drawn, the first undrawn place,
    // which is not drawn from again this round.
    Moved[place] = at(Drawn);
    ++Drawn;
    return number;
}

std::size_t NounGroupOf(TDeclClass declClass) {
    switch (declClass) {
    case aoFeminine:
    case aoMasculine:
    case aoMasculine2:
    case aoNeuter:
        return groupAO;
    case eDeclension:
        return groupE;
    case uMascFem:
    case uNeuter:
        return groupU;
    case kMascFem:
    case kMascFem2:
    case kNeuter:
        return groupConsonant;
    case mixedClass:
        return groupMixed;
    case iMascFem:
    case iNeuter:
        return groupI;
    // An undetermined class falls through to NounGroupCount, which the noun constructor drops.
    case undeterminedClass:
        break;
    }
    return NounGroupCount;
}

TVerbWordQuestions::TVerbWordQuestions(std::span<const TVocabularyEntry> entries,
                                       const TVerbQuizChoices& choices) {
    // For each of the eight lacks values, the ticked, existing and admitted cells are listed tense
    // by tense. A word's finite questions are its list times MaxPerson, with the person changing
    // fastest.
    for (std::uint8_t lacks = 0; lacks < Cells.size(); ++lacks) {
        for (std::uint8_t tense = 0; tense < VerbTenseCount; ++tense) {
            for (std::uint8_t cell = 0; cell < VerbCellCount; ++cell) {
                // A future tense has one active and one passive box, asked
                // under the indicative cells.
                const bool exists = !IsFutureTense(tense) || cell == cellActiveIndicative ||
                                    cell == cellPassiveIndicative;
                if (exists && choices.Cells[tense][cell] && Admits(lacks, tense, cell)) {
                    Cells[lacks].push_back({tense, cell});
                }
            }
        }
    }
    // Admits lets every cell through for lacks 0, so Cells[0] is empty only when no existing cell
    // is ticked; Shortage relies on this.
    AnyCell = !Cells[0].empty();
    NominalForms = choices.NominalForms;
    // The same word twice would ask the same questions twice.
    std::unordered_set<std::string_view> seen;
    std::size_t total = 0;
    for (const TVocabularyEntry& entry : entries) {
        if (entry.Kind != TVocabularyKind::Verb) {
            continue;
        }
        ++VerbCount;
        const bool admitted = entry.IrregularBase.has_value()
                                  ? choices.Irregular
                                  : ClassBoxOf(entry.Conjugation) < VerbClassCount &&
                                        choices.Classes[ClassBoxOf(entry.Conjugation)];
        // Only an admitted entry is entered in seen, so a refused duplicate never blocks a later
        // one. The views point into the entries' headwords, which must outlive this set.
        if (!admitted || !seen.insert(entry.Headword).second) {
            continue;
        }
        const std::uint8_t lacks = LacksOf(entry);
        // For example, a verb lacking the passive, with three active cells ticked, adds 3 *
        // MaxPerson. Ends keeps the running total, so each word owns the numbers from the previous
        // end up to its own.
        total += Cells[lacks].size() * MaxPerson;
        if (choices.NominalForms) {
            total += NominalQuestionsOf(entry).size();
        }
        Words.push_back(&entry);
        Kinds.push_back(lacks);
        Ends.push_back(total);
    }
    // A total of 0 leaves QuestionCount() at 0, which Next and Shortage check.
    Draws = TDrawWithoutRepetition(total);
}

std::string TVerbWordQuestions::Shortage() const {
    if (QuestionCount() > 0) {
        return {};
    }
    // The causes are checked from the widest: no verb at all, then none admitted by the class
    // boxes, then nothing ticked. Otherwise the ticked forms all need what these words lack.
    if (VerbCount == 0) {
        return "Die Liste enthält kein Verb, das sich abfragen lässt.";
    }
    if (Words.empty()) {
        return "Kein Verb der Liste gehört zu den angekreuzten Konjugationen.";
    }
    if (!AnyCell && !NominalForms) {
        return "Keine Zeit angekreuzt.";
    }
    return "Diese Verben haben keine der angekreuzten Formen (kein Passiv).";
}

std::unique_ptr<TQuizQuestion> TVerbWordQuestions::Next(TQuizQuestion* prev, TRandom& random) {
    // Keeps TDrawWithoutRepetition::Next from being called with no number to draw.
    if (QuestionCount() == 0) {
        return nullptr;
    }
    // Once Practise has run, its weighted draw replaces the even one.
    return Question(Weighted ? Weighted->Next(random) : Draws.Next(random), prev);
}

std::unique_ptr<TQuizQuestion> TVerbWordQuestions::Question(std::size_t number,
                                                            TQuizQuestion* prev) const {
    const std::size_t word = WordOf(Ends, number);
    // within is the place inside the word's range. With Ends {12, 30}, number 20 gives word 1 and
    // within 8.
    const std::size_t within = number - (word == 0 ? 0 : Ends[word - 1]);
    const TVocabularyEntry& entry = *Words[word];
    auto question = std::make_unique<TQuizQuestion>();
    question->Prev = prev;
    const std::size_t finite = Cells[Kinds[word]].size() * MaxPerson;
    // Finite forms come first in a word's range, and its nominal forms after them.
    if (within >= finite) {
        const auto [cell, form] = NominalQuestionsOf(entry)[within - finite];
        question->CorrectAnswer = CutToChars(FirstWordGroup(form), MaxQuizTextChars);
        // The full cell counts as right as well: "laudans, laudantis" expects "laudans" but
        // accepts the whole.
        if (form != question->CorrectAnswer) {
            question->AlsoRight = CutToChars(form, MaxQuizTextChars);
        }
        question->QuestionText = CutToChars(
            std::string(NominalCellCaption(cell)) + " von " + entry.Headword, MaxQuizTextChars);
        question->Word = entry.Headword;
        question->Form = NominalCellCaption(cell);
        return question;
    }
    // For example, within = 2 * MaxPerson + 1 gives the word's third cell and person 2, since the
    // person is counted from 1.
    const TCell& cell = Cells[Kinds[word]][within / MaxPerson];
    const auto person = static_cast<std::uint8_t>(within % MaxPerson + 1);
    question->CorrectAnswer = VerbAnswer(VerbOf(entry), cell.Tense, cell.Cell, person);
    question->QuestionText = VerbQuestionText(cell.Tense, cell.Cell, person, entry.Headword,
                                              entry.Voice == TVerbVoice::Ordinary);
    question->Word = entry.Headword;
    question->Form = VerbFormKind(cell.Tense, cell.Cell);
    return question;
}

void TVerbWordQuestions::Practise(const TLeitnerBoxes& boxes) {
    std::vector<std::uint64_t> weights;
    weights.reserve(QuestionCount());
    // The weights follow Question's numbering exactly, so weight i belongs to question i. Each
    // cell's single weight is repeated for every person, because the boxes key it by form kind
    // only.
    for (std::size_t word = 0; word < Words.size(); ++word) {
        const TVocabularyEntry& entry = *Words[word];
        for (const TCell& cell : Cells[Kinds[word]]) {
            const std::uint64_t weight =
                boxes.Weight(entry.Headword, VerbFormKind(cell.Tense, cell.Cell), {});
            weights.insert(weights.end(), MaxPerson, weight);
        }
        if (NominalForms) {
            for (const auto& [cell, form] : NominalQuestionsOf(entry)) {
                weights.push_back(
                    boxes.Weight(entry.Headword, std::string(NominalCellCaption(cell)), {}));
            }
        }
    }
    // A later call replaces the earlier weighted draw.
    Weighted.emplace(std::move(weights));
}

void TNounWordQuestions::Practise(const TLeitnerBoxes& boxes) {
    std::vector<std::uint64_t> weights;
    weights.reserve(QuestionCount());
    for (const TVocabularyEntry* entry : Words) {
        const std::string group(NounGroupName(NounGroupOf(entry->DeclClass)));
        // One weight per noun case, in the same order and from the same first case as Question.
        for (std::size_t caseNumber = FirstCaseAsked(*entry); caseNumber < NounCaseCount;
             ++caseNumber) {
            weights.push_back(boxes.Weight(entry->Headword, NounFormKind(caseNumber), group));
        }
    }
    Weighted.emplace(std::move(weights));
}

TNounWordQuestions::TNounWordQuestions(std::span<const TVocabularyEntry> entries,
                                       const TNounQuizChoices& choices) {
    std::unordered_set<std::string_view> seen;
    for (const TVocabularyEntry& entry : entries) {
        if (entry.Kind != TVocabularyKind::Noun) {
            continue;
        }
        ++NounCount;
        const std::size_t group = NounGroupOf(entry.DeclClass);
        // Nouns outside every group, in an unticked group, or repeating an earlier headword are
        // left out; still, each counts in NounCount.
        if (group < NounGroupCount && choices.Groups[group] && seen.insert(entry.Headword).second) {
            Words.push_back(&entry);
            Ends.push_back((Ends.empty() ? 0 : Ends.back()) + CasesAsked(entry));
        }
    }
    // Adjectives are collected whether or not Comparison is ticked, since pairing draws on them
    // too.
    std::unordered_set<std::string_view> adjectives;
    for (const TVocabularyEntry& entry : entries) {
        if (entry.Kind == TVocabularyKind::Adjective && adjectives.insert(entry.Headword).second) {
            Adjectives.push_back(&entry);
            if (choices.Comparison) {
                for (TAdjectiveQuestion& question : ComparisonQuestions(entry)) {
                    ComparisonAsked.push_back(std::move(question));
                }
            }
        }
    }
    WithAdjective = choices.WithAdjective;
    // Noun questions are numbered first; the numbers from Ends.back() onward index
    // ComparisonAsked.
    Draws = TDrawWithoutRepetition((Ends.empty() ? 0 : Ends.back()) + ComparisonAsked.size());
}

std::string TNounWordQuestions::Shortage() const {
    if (QuestionCount() > 0) {
        return {};
    }
    // The second line can only come when nouns exist but the group boxes left none, since
    // comparison questions alone would make QuestionCount() positive.
    if (NounCount == 0 && ComparisonAsked.empty()) {
        return "Die Liste enthält kein Substantiv, das sich abfragen lässt.";
    }
    return "Kein Substantiv der Liste gehört zu den angekreuzten Deklinationen.";
}

std::unique_ptr<TQuizQuestion> TNounWordQuestions::Next(TQuizQuestion* prev, TRandom& random) {
    if (QuestionCount() == 0) {
        return nullptr;
    }
    // Passing random lets the question be paired with an adjective; a call to Question without it
    // never pairs.
    return Question(Weighted ? Weighted->Next(random) : Draws.Next(random), prev, &random);
}

std::unique_ptr<TQuizQuestion> TNounWordQuestions::Question(std::size_t number, TQuizQuestion* prev,
                                                            TRandom* random) const {
    const std::size_t nounQuestions = Ends.empty() ? 0 : Ends.back();
    if (number >= nounQuestions) {
        const TAdjectiveQuestion& asked = ComparisonAsked[number - nounQuestions];
        auto question = std::make_unique<TQuizQuestion>();
        question->Prev = prev;
        question->QuestionText = asked.QuestionText;
        question->CorrectAnswer = asked.CorrectAnswer;
        question->AlsoRight = asked.AlsoRight;
        return question;
    }
    const std::size_t word = WordOf(Ends, number);
    const TVocabularyEntry& entry = *Words[word];
    const std::size_t within = number - (word == 0 ? 0 : Ends[word - 1]);
    const std::size_t caseNumber = FirstCaseAsked(entry) + within;
    TNoun noun = NounOf(entry);

    auto question = std::make_unique<TQuizQuestion>();
    question->Prev = prev;
    question->CorrectAnswer =
        CutToChars(GetNounForm(noun, static_cast<std::uint8_t>(caseNumber + 1)), MaxQuizTextChars);
    question->QuestionText = NounQuestionText(caseNumber, entry.Headword);
    question->Word = entry.Headword;
    question->Form = NounFormKind(caseNumber);
    question->Group = NounGroupName(NounGroupOf(entry.DeclClass));
    // Pairing replaces only text and answers; Word, Form and Group stay the noun's, so practice
    // weights still go by the noun's case.
    if (WithAdjective && random != nullptr) {
        PairWithAdjective(*question, entry, caseNumber, *random);
    }
    return question;
}

void TNounWordQuestions::PairWithAdjective(TQuizQuestion& question, const TVocabularyEntry& noun,
                                           std::size_t caseNumber, TRandom& random) const {
    if (Adjectives.empty()) {
        return;
    }
    // From a random start, the first adjective that has the noun's form.
    const std::size_t start = Draw(random, static_cast<std::uint32_t>(Adjectives.size()));
    // Each adjective is tried once, wrapping round from the start. With 4 adjectives and start 2,
    // the order is 2, 3, 0, 1. If none fits, the plain noun question stays.
    for (std::size_t i = 0; i < Adjectives.size(); ++i) {
        const TVocabularyEntry& adjective = *Adjectives[(start + i) % Adjectives.size()];
        if (auto pair = AgreementQuestion(noun, caseNumber, adjective)) {
            question.QuestionText = std::move(pair->QuestionText);
            question.CorrectAnswer = std::move(pair->CorrectAnswer);
            question.AlsoRight = std::move(pair->AlsoRight);
            return;
        }
    }
}

} // namespace sermora
