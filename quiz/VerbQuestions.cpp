// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/VerbQuestions.h"

#include "grammar/LatVerb.h"
#include "grammar/Utf8.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace sermora {

namespace {

// One built-in verb as the three stems and the class that NewVerbQuestion hands to CreateVerb; the
// rows of QuizVerbs follow the order of the class boxes.
struct TQuizVerb {
    std::string_view PresentStem;
    std::string_view PerfectStem;
    std::string_view SupineStem;
    TConjugation Conjugation;
};

// One verb per class, indexed like the class boxes. audire and capere carry
// their real perfect and supine stems (audiv-, capt-), so that the quiz
// expects audivi and captus sum.
constexpr std::array<TQuizVerb, VerbClassCount> QuizVerbs = {{
    {"laud", "laudav", "laudat", cjA},
    {"terr", "terru", "territ", cjE},
    {"aud", "audiv", "audit", cjILong},
    {"cap", "cep", "capt", cjIShort},
    {"reg", "rex", "rect", cjConsonant},
}};

using TFormOperation = std::string (*)(const TVerb&, std::uint8_t, bool, bool);

// Indexed by tense in the order of TVerbQuizTense, the same order as the rows of CellTitles and
// TenseNames; VerbAnswer calls entry [tense] with the person and the passive and subjunctive flags
// taken from the cell.
constexpr std::array<TFormOperation, VerbTenseCount> TenseOperations = {
    &PresentForm, &ImperfektForm, &PerfektForm, &PluperfektForm, &Futur1Form, &Futur2Form,
};

// Titles by tense and cell. The futures name no mood: both of their active
// cells ask the one active box, both passive cells the passive box.
constexpr std::array<std::array<std::string_view, VerbCellCount>, VerbTenseCount> CellTitles = {{
    {"Indikativ Present Aktiv", "Konjunktiv Present Aktiv", "Indikativ Present Passiv",
     "Konjunktiv Present Passiv"},
    {"Indikativ Imperfekt Aktiv", "Konjunktiv Imperfekt Aktiv", "Indikativ Imperfekt Passiv",
     "Konjunktiv Imperfekt Passiv"},
    {"Indikativ Perfekt Aktiv", "Konjunktiv Perfekt Aktiv", "Indikativ Perfekt Passiv",
     "Konjunktiv Perfekt Passiv"},
    {"Indikativ Plusquamperfekt Aktiv", "Konjunktiv Plusquamperfekt Aktiv",
     "Indikativ Plusquamperfekt Passiv", "Konjunktiv Plusquamperfekt Passiv"},
    {"Futur I Aktiv", "Futur I Aktiv", "Futur I Passiv", "Futur I Passiv"},
    {"Futur II Aktiv", "Futur II Aktiv", "Futur II Passiv", "Futur II Passiv"},
}};

bool IsFuture(std::size_t tense) {
    return tense == tenseFutur1 || tense == tenseFutur2;
}

// The two right-hand columns of the grid, whatever the tense.
bool IsPassive(std::size_t cell) {
    return cell == cellPassiveIndicative || cell == cellPassiveSubjunctive;
}

// The futures are never subjunctive, so their subjunctive columns build an indicative form:
// tenseFutur1 with cellActiveSubjunctive gives false.
bool IsSubjunctive(std::size_t tense, std::size_t cell) {
    return !IsFuture(tense) && (cell == cellActiveSubjunctive || cell == cellPassiveSubjunctive);
}

// The settings box a drawn cell asks.
bool IsTicked(const TVerbQuizChoices& choices, std::size_t tense, std::size_t cell) {
    // A future's subjunctive column reads the indicative box of the same voice: tenseFutur2 with
    // cellPassiveSubjunctive reads Cells[tenseFutur2][cellPassiveIndicative]. A ticked future box
    // is therefore hit by two of the 24 drawable cells, each other box by one.
    if (IsFuture(tense)) {
        cell = IsPassive(cell) ? cellPassiveIndicative : cellActiveIndicative;
    }
    return choices.Cells[tense][cell];
}

bool AnyClassTicked(const TVerbQuizChoices& choices) {
    for (bool ticked : choices.Classes) {
        if (ticked) {
            return true;
        }
    }
    return false;
}

// Goes through IsTicked, so a ticked future subjunctive box does not count; the result is true
// only when some cell the draw can land on is accepted.
bool AnyCellTicked(const TVerbQuizChoices& choices) {
    for (std::size_t tense = 0; tense < VerbTenseCount; ++tense) {
        for (std::size_t cell = 0; cell < VerbCellCount; ++cell) {
            if (IsTicked(choices, tense, cell)) {
                return true;
            }
        }
    }
    return false;
}

// "2. Person ... Plural": persons 4 to 6 are the plural of 1 to 3.
std::string PersonText(std::uint8_t person) {
    // Person 5 is plural, and 5 - 3 = 2 gives "2. Person ".
    const bool plural = person > 3;
    return std::to_string(plural ? person - 3 : person) + ". Person ";
}

std::string_view NumberText(std::uint8_t person) {
    return person > 3 ? "Plural" : "Singular";
}

} // namespace

// A class box is always required; the nominal-forms box can stand in for the grid.
bool CanAsk(const TVerbQuizChoices& choices) {
    return AnyClassTicked(choices) && (AnyCellTicked(choices) || choices.NominalForms);
}

std::string VerbQuestionText(std::size_t tense, std::size_t cell, std::uint8_t person,
                             std::string_view infinitive, bool withVoice) {
    std::string text = PersonText(person);
    std::string_view title = CellTitles[tense][cell];
    if (!withVoice) {
        // "Indikativ Present Aktiv" is cut at its last blank to "Indikativ Present"; AskedVerbForm
        // rejects a text in this shorter form.
        title = title.substr(0, title.rfind(' ')); // "... Aktiv" without its voice
    }
    text += title;
    text += ' ';
    text += NumberText(person);
    text += " von ";
    text += infinitive;
    return CutToChars(text, MaxQuizTextChars);
}

std::string VerbAnswer(const TVerb& verb, std::size_t tense, std::size_t cell,
                       std::uint8_t person) {
    // The tense chooses the operation, and the cell gives voice and mood; a future's subjunctive
    // cell yields the indicative form.
    return CutToChars(
        TenseOperations[tense](verb, person, IsPassive(cell), IsSubjunctive(tense, cell)),
        MaxQuizTextChars);
}

std::unique_ptr<TQuizQuestion> NewVerbQuestion(TQuizQuestion* prev, const TVerbQuizChoices& choices,
                                               TRandom& random) {
    // Without this check the loops below could never end, since neither draw would ever be
    // accepted.
    if (!CanAsk(choices)) {
        return nullptr;
    }
    auto question = std::make_unique<TQuizQuestion>();
    question->Prev = prev;

    std::size_t verbIndex = 0;
    // Draws again until the class box of the drawn verb is ticked; CanAsk has ensured that at
    // least one is.
    do {
        verbIndex = Draw(random, VerbClassCount);
    } while (!choices.Classes[verbIndex]);
    const TQuizVerb& row = QuizVerbs[verbIndex];
    const TVerb verb =
        CreateVerb(row.PresentStem, row.PerfectStem, row.SupineStem, row.Conjugation);

    std::size_t tense = 0;
    std::size_t cell = 0;
    std::uint8_t person = 0;
    // Tense, cell and person are drawn afresh together until IsTicked accepts the pair; the person
    // is one more than Draw's result.
    do {
        tense = Draw(random, VerbTenseCount);
        cell = Draw(random, VerbCellCount);
        person = static_cast<std::uint8_t>(Draw(random, MaxPerson) + 1);
    } while (!IsTicked(choices, tense, cell));

    question->CorrectAnswer = VerbAnswer(verb, tense, cell, person);
    // PresentForm with person 0, active and indicative gives the word named after "von"; the same
    // call fills Word.
    question->QuestionText =
        VerbQuestionText(tense, cell, person, PresentForm(verb, 0, false, false));
    question->Word = PresentForm(verb, 0, false, false);
    question->Form = VerbFormKind(tense, cell);
    return question;
}

namespace {

// Tense names for the record, in the order of TVerbQuizTense; "Präsens" here, while the question
// texts say "Present", which AskedVerbForm parses.
constexpr std::array<std::string_view, VerbTenseCount> TenseNames = {
    "Präsens", "Imperfekt", "Perfekt", "Plusquamperfekt", "Futur I", "Futur II"};

// The separator goes only between parts: an empty text takes the part alone.
void Append(std::string& text, std::string_view part, std::string_view separator) {
    if (!text.empty()) {
        text += separator;
    }
    text += part;
}

} // namespace

std::string VerbTaskText(const TVerbQuizChoices& choices) {
    static constexpr std::array<std::string_view, VerbClassCount> classes = {
        "a-Konj.", "e-Konj.", "i-Konj. (lang)", "i-Konj. (kurz)", "kons. Konj."};
    std::string tenses;
    for (std::size_t tense = 0; tense < VerbTenseCount; ++tense) {
        const auto& row = choices.Cells[tense];
        // A future row counts only its two indicative columns, as IsTicked does.
        const bool ticked = IsFuture(tense)
                                ? row[cellActiveIndicative] || row[cellPassiveIndicative]
                                : std::find(row.begin(), row.end(), true) != row.end();
        if (ticked) {
            Append(tenses, TenseNames[tense], ", ");
        }
    }
    std::string words;
    for (std::size_t verb = 0; verb < VerbClassCount; ++verb) {
        if (choices.Classes[verb]) {
            Append(words, classes[verb], ", ");
        }
    }
    if (choices.Irregular) {
        Append(words, "unregelmäßige Verben", ", ");
    }
    // Tenses "Präsens, Perfekt" and classes "a-Konj." give "Präsens, Perfekt; a-Konj.".
    std::string text = tenses;
    Append(text, words, "; ");
    if (choices.NominalForms) {
        Append(text, "Nominalformen", "; ");
    }
    return text;
}

// tenseFutur1 with cellPassiveSubjunctive gives "Futur I, Indikativ, Passiv", because
// IsSubjunctive is false for the futures.
std::string VerbFormKind(std::size_t tense, std::size_t cell) {
    std::string kind(TenseNames[tense]);
    kind += IsSubjunctive(tense, cell) ? ", Konjunktiv" : ", Indikativ";
    kind += IsPassive(cell) ? ", Passiv" : ", Aktiv";
    return kind;
}

TAskedVerbForm AskedVerbForm(std::string_view questionText) {
    // "<n>. Person <mood> <tense> <voice> <number> von <infinitive>"; the
    // futures name no mood and have two words for the tense.
    std::vector<std::string_view> words;
    // Splits at single blanks; two blanks in a row give an empty word, which then fails the checks
    // below.
    for (std::size_t pos = 0; pos < questionText.size();) {
        const std::size_t blank = std::min(questionText.find(' ', pos), questionText.size());
        words.push_back(questionText.substr(pos, blank - pos));
        pos = blank + 1;
    }
    TAskedVerbForm form;
    // Seven words are the least that keep the indices below in range; the person must be "1." to
    // "3.", and the second-to-last word must be "von".
    if (words.size() < 7 || words[1] != "Person" || words[0].size() != 2 || words[0][1] != '.' ||
        words[0][0] < '1' || words[0][0] > '3' || words[words.size() - 2] != "von") {
        return form;
    }
    const std::size_t last = words.size() - 1;
    // Read from the end: the infinitive, "von", the number, the voice. A text without a voice
    // fails here, because a tense word stands where the voice should.
    const std::string_view number = words[last - 2];
    const std::string_view voice = words[last - 3];
    if ((number != "Singular" && number != "Plural") || (voice != "Aktiv" && voice != "Passiv")) {
        return form;
    }
    const std::string_view first = words[2];
    const std::string_view second = words[3];
    // A future has the two-word tense "Futur I" or "Futur II" and no mood, so Subjunctive keeps
    // its default.
    if (first == "Futur" && (second == "I" || second == "II")) {
        form.Tense = second == "I" ? TAskedTense::Future1 : TAskedTense::Future2;
    } else if (first == "Indikativ" || first == "Konjunktiv") {
        form.Subjunctive = first == "Konjunktiv";
        if (second == "Present") {
            form.Tense = TAskedTense::Present;
        } else if (second == "Imperfekt") {
            form.Tense = TAskedTense::Imperfect;
        } else if (second == "Perfekt") {
            form.Tense = TAskedTense::Perfect;
        } else if (second == "Plusquamperfekt") {
            form.Tense = TAskedTense::Pluperfect;
        } else {
            return form;
        }
    } else {
        return form;
    }
    form.IsVerbForm = true;
    // The inverse of PersonText: "2." with "Plural" gives 2 + 3 = 5.
    form.Person = (words[0][0] - '0') + (number == "Plural" ? 3 : 0);
    form.Passive = voice == "Passiv";
    form.Infinitive = std::string(words[last]);
    return form;
}

} // namespace sermora
