// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/NounQuestions.h"

#include "grammar/LatNomen.h"
#include "grammar/Utf8.h"

#include <string>
#include <string_view>

namespace sermora {

namespace {

// The arguments of CreateNoun for one example noun; an empty nominative
// marks a cell without a noun.
struct TQuizNoun {
    std::string_view Nominative;
    std::string_view Genitive;
    TNounGender Gender;
    TDeclClass DeclClass;

    bool IsFilled() const { return !Nominative.empty(); }
};

// NoNoun fills the i group's first variant. IsFilled is false for it, so the draw loop rejects it.
constexpr TQuizNoun NoNoun = {"", "", genderUndetermined, undeterminedClass};

// Nouns by group and variant. A group with fewer nouns repeats one, which
// makes it come up more often when several groups are ticked; the gender
// codes are passed as listed (the ending tables do not read them).
constexpr std::array<std::array<TQuizNoun, NounVariantCount>, NounGroupCount> QuizNouns = {{
    {{{"servus", "servi", genderMasculine, aoMasculine},
      {"serva", "servae", genderFeminine, aoFeminine},
      {"tectum", "tecti", genderNeuter, aoNeuter}}},
    {{{"res", "rei", genderMasculine, eDeclension},
      {"res", "rei", genderMasculine, eDeclension},
      {"res", "rei", genderMasculine, eDeclension}}},
    {{{"fructus", "fructus", genderMasculine, uMascFem},
      {"fructus", "fructus", genderMasculine, uMascFem},
      {"genu", "genus", genderNeuter, uNeuter}}},
    {{{"consul", "consulis", genderMasculine, kMascFem},
      {"vox", "vocis", genderFeminine, kMascFem2},
      {"nomen", "nominis", genderNeuter, kNeuter}}},
    {{{"gens", "gentis", genderMasculine, mixedClass},
      {"gens", "gentis", genderMasculine, mixedClass},
      {"gens", "gentis", genderMasculine, mixedClass}}},
    {{NoNoun,
      {"turris", "turris", genderFeminine, iMascFem},
      {"mare", "maris", genderNeuter, iNeuter}}},
}};

// Case number c asks for form number c + 1 of the engine.
constexpr std::array<std::string_view, NounCaseCount> CaseTitles = {
    "Nominativ Singular", "Genitiv Singular", "Dativ Singular", "Akkusativ Singular",
    "Ablativ Singular",   "Nominativ Plural", "Genitiv Plural", "Dativ Plural",
    "Akkusativ Plural",   "Ablativ Plural",
};

} // namespace

// The first ticked group decides; with none ticked the result is false. Every group holds at least
// one filled cell, so one ticked group is enough for NewNounQuestion's draw loop to end.
bool CanAsk(const TNounQuizChoices& choices) {
    for (bool ticked : choices.Groups) {
        if (ticked) {
            return true;
        }
    }
    return false;
}

// Case 7 with "turris" gives "Dativ Plural von turris?". caseNumber must be 0 to 9, because
// CaseTitles is indexed without a check.
std::string NounQuestionText(std::size_t caseNumber, std::string_view nominative) {
    std::string text(CaseTitles[caseNumber]);
    text += " von ";
    text += nominative;
    text += '?';
    return CutToChars(text, MaxQuizTextChars);
}

std::unique_ptr<TQuizQuestion> NewNounQuestion(TQuizQuestion* prev, const TNounQuizChoices& choices,
                                               TRandom& random) {
    // This check is needed: with no group ticked, the draw loop below would never end.
    if (!CanAsk(choices)) {
        return nullptr;
    }
    auto question = std::make_unique<TQuizQuestion>();
    question->Prev = prev;

    const TQuizNoun* cell = nullptr;
    std::size_t group = 0;
    // A cell is drawn by rejection, so every filled cell of the ticked groups is equally likely.
    // With e and i ticked, res fills three cells and i only two, so an e noun comes up 3 times in
    // 5.
    do {
        const std::size_t variant = Draw(random, NounVariantCount);
        group = Draw(random, NounGroupCount);
        cell = choices.Groups[group] ? &QuizNouns[group][variant] : nullptr;
    } while (cell == nullptr || !cell->IsFilled());

    TNoun noun = CreateNoun(cell->Nominative, cell->Genitive, cell->Gender, cell->DeclClass);
    // Engine form 1 is the nominative singular. Case 0 maps to form 1 and case 9 to form 10, and
    // form 1 also supplies the question text and Word.
    const std::size_t caseNumber = Draw(random, NounCaseCount);
    question->CorrectAnswer =
        CutToChars(GetNounForm(noun, static_cast<std::uint8_t>(caseNumber + 1)), MaxQuizTextChars);

    question->QuestionText = NounQuestionText(caseNumber, GetNounForm(noun, 1));
    question->Word = GetNounForm(noun, 1);
    // Word, Form and Group are the parts the record counts the question by. TLeitnerBoxes::From
    // reads them back from stored runs.
    question->Form = NounFormKind(caseNumber);
    question->Group = NounGroupName(group);
    return question;
}

// Only the first blank is replaced, so "Dativ Plural" becomes "Dativ, Plural". Every title
// contains a blank, so find always succeeds.
std::string NounFormKind(std::size_t caseNumber) {
    std::string kind(CaseTitles[caseNumber]);
    const std::size_t blank = kind.find(' ');
    return kind.replace(blank, 1, ", ");
}

// With a-/o- and e ticked the text is "a-/o-Deklination, e-Deklination". With nothing ticked it is
// empty.
std::string NounTaskText(const TNounQuizChoices& choices) {
    std::string text;
    for (std::size_t group = 0; group < NounGroupCount; ++group) {
        if (choices.Groups[group]) {
            text += text.empty() ? "" : ", ";
            text += NounGroupName(group);
        }
    }
    return text;
}

std::string_view NounGroupName(std::size_t group) {
    static constexpr std::array<std::string_view, NounGroupCount> names = {
        "a-/o-Deklination",           "e-Deklination", "u-Deklination",
        "konsonantische Deklination", "Mischklasse",   "i-Deklination"};
    // A group number out of range gives an empty view.
    return group < NounGroupCount ? names[group] : std::string_view();
}

} // namespace sermora
