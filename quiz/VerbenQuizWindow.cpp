// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/VerbenQuizWindow.h"

#include "grammar/BasicVocabulary.h"
#include "quiz/Quizkontrolle.h"
#include "quiz/SettingsControls.h"
#include "quiz/Wortliste.h"
#include "toolkit/ProgramWindows.h"

#include "ui_VerbenQuizWindow.h"

namespace sermora {

namespace {

// Object names of the grid's row and column parts. The box of tense t and
// cell c is named TensePrefixes[t] + CellSuffixes[c], except for the four
// future subjunctive places, which keep the names of their disabled boxes.
constexpr std::array<const char*, VerbTenseCount> TensePrefixes = {
    "Present", "Imperfekt", "Perfekt", "Pluperfekt", "Futur1", "Futur2"};
// Tense 1 with cell 3 gives the name "ImperfektPassivKonjunktiv".
constexpr std::array<const char*, VerbCellCount> CellSuffixes = {
    "AktivIndikativ", "AktivKonjunktiv", "PassivIndikativ", "PassivKonjunktiv"};

// A grid place whose box has its own object name instead of the composed one.
struct TDisabledBox {
    std::size_t Tense;
    std::size_t Cell;
    const char* Name;
};

// The future has no subjunctive.
constexpr std::array<TDisabledBox, 4> DisabledBoxes = {{
    {tenseFutur1, cellActiveSubjunctive, "CheckBox7"},
    {tenseFutur2, cellActiveSubjunctive, "CheckBox8"},
    {tenseFutur1, cellPassiveSubjunctive, "CheckBox19"},
    {tenseFutur2, cellPassiveSubjunctive, "CheckBox20"},
}};

// tenseFutur1 with cellPassiveSubjunctive gives "CheckBox19"; every other place gets
// TensePrefixes[tense] + CellSuffixes[cell].
QString BoxName(std::size_t tense, std::size_t cell) {
    for (const TDisabledBox& box : DisabledBoxes) {
        if (box.Tense == tense && box.Cell == cell) {
            return QString::fromLatin1(box.Name);
        }
    }
    return QString::fromLatin1(TensePrefixes[tense]) + QString::fromLatin1(CellSuffixes[cell]);
}

// The boxes of a group that the pupil can tick.
std::vector<QCheckBox*> Tickable(std::initializer_list<QCheckBox*> boxes) {
    // Keeping only enabled boxes means ToggleGroup's test "every box checked" ignores the disabled
    // future subjunctive boxes, which could otherwise keep a group from ever counting as full.
    std::vector<QCheckBox*> tickable;
    for (QCheckBox* box : boxes) {
        if (box->isEnabled()) {
            tickable.push_back(box);
        }
    }
    return tickable;
}

} // namespace

TVerbenQuiz::TVerbenQuiz(TProgramWindows& windows, QWidget* parent)
    : TQuizSettingsWindow(windows, TStartPosition::DesktopCentre, 32, parent),
      Form(std::make_unique<Ui::TVerbenQuiz>()) {
    Form->setupUi(this);
    FixClientArea();
    setObjectName(QStringLiteral("TVerbenQuiz"));
    for (std::size_t tense = 0; tense < VerbTenseCount; ++tense) {
        for (std::size_t cell = 0; cell < VerbCellCount; ++cell) {
            // The boxes are looked up by object name under Form->Zeiten; the assertion fires only
            // in debug builds, and a missing box would leave a null in Grid for Choices and the
            // toggles to use.
            Grid[tense][cell] = Form->Zeiten->findChild<QCheckBox*>(BoxName(tense, cell));
            Q_ASSERT(Grid[tense][cell] != nullptr);
        }
    }
    // Same order as Classes in TVerbQuizChoices and the rows of QuizVerbs, since Choices copies
    // them by index.
    ClassBoxes = {Form->aKonjugation, Form->eKonjugation, Form->iKonjugationLang,
                  Form->iKonjugationKurz, Form->KonsKonjugation};
    Form->TotalAll->setFocus();
    ConnectGroupButtons();
}

TVerbenQuiz::~TVerbenQuiz() = default;

void TVerbenQuiz::ConnectGroupButtons() {
    const std::array<QPushButton*, VerbTenseCount> tenseButtons = {
        Form->AllPresent,    Form->AllImperfekt, Form->AllPerfekt,
        Form->AllPluperfekt, Form->AllFutur1,    Form->AllFutur2};
    for (std::size_t tense = 0; tense < VerbTenseCount; ++tense) {
        // Each button gets its own row index, captured by value.
        connect(tenseButtons[tense], &QPushButton::clicked, this,
                [this, tense] { ToggleTense(tense); });
    }
    const std::array<QPushButton*, VerbCellCount> columnButtons = {
        Form->AllAktivIndikativ, Form->AllAktivKonjunktiv, Form->AllPassivIndikativ,
        Form->AllPassivKonjunktiv};
    for (std::size_t cell = 0; cell < VerbCellCount; ++cell) {
        connect(columnButtons[cell], &QPushButton::clicked, this,
                [this, cell] { ToggleColumn(cell); });
    }
    // TotalAll toggles the whole grid, Button1 the verb classes, MarkAll both.
    connect(Form->TotalAll, &QPushButton::clicked, this, &TVerbenQuiz::AllTimesClick);
    connect(Form->Button1, &QPushButton::clicked, this, &TVerbenQuiz::AllKonj);
    connect(Form->MarkAll, &QPushButton::clicked, this, &TVerbenQuiz::TotalAllClick);
    ConnectShared({Form->StartButton, Form->Arbeitsblatt, Form->ListeBearbeiten,
                   Form->Beispielwoerter, Form->Grundwortschatz, Form->EigeneListe,
                   Form->WoerterHinweis, Form->NoOfQuestions, Form->Grosszuegig, Form->FormenBilden,
                   Form->FormenBestimmen, Form->GrundformNennen, Form->Schwaechen},
                  QStringLiteral("Lateinische Verben"), QStringLiteral("Arbeitsblatt_Verben.pdf"));
}

void TVerbenQuiz::WordSourceChanged() {
    TQuizSettingsWindow::WordSourceChanged();
    // With the example words, both boxes are disabled, and Choices then reads them as false,
    // whatever their check state.
    Form->Unregelmaessig->setEnabled(WordSource() != TWordSource::Examples);
    Form->Nominalformen->setEnabled(WordSource() != TWordSource::Examples);
}

std::span<const TVocabularyEntry> TVerbenQuiz::BasicEntries() const {
    return BasicVerbEntries();
}

TWortliste& TVerbenQuiz::ListWindow() const {
    return *Windows.VerbWortliste;
}

TQuizControlWindow& TVerbenQuiz::Control() const {
    return *Windows.Quizcontrol;
}

TVerbQuizChoices TVerbenQuiz::Choices() const {
    TVerbQuizChoices choices;
    for (std::size_t verb = 0; verb < VerbClassCount; ++verb) {
        choices.Classes[verb] = ClassBoxes[verb]->isChecked();
    }
    for (std::size_t tense = 0; tense < VerbTenseCount; ++tense) {
        for (std::size_t cell = 0; cell < VerbCellCount; ++cell) {
            const QCheckBox* box = Grid[tense][cell];
            // A disabled box counts as unticked even if it is checked, so the future subjunctive
            // places never reach the choices.
            choices.Cells[tense][cell] = box->isEnabled() && box->isChecked();
        }
    }
    choices.Irregular = Form->Unregelmaessig->isEnabled() && Form->Unregelmaessig->isChecked();
    // The answer boxes of a determination name finite forms only.
    choices.NominalForms = Form->Nominalformen->isEnabled() && Form->Nominalformen->isChecked() &&
                           Task() != TQuizTask::DetermineForm;
    return choices;
}

bool TVerbenQuiz::AnyQuestionTicked() const {
    return CanAsk(Choices());
}

std::string TVerbenQuiz::WordShortage() const {
    // Builds the word questions from the current choices only to report what they lack.
    return TVerbWordQuestions(WordEntries(), Choices()).Shortage();
}

bool TVerbenQuiz::BuildQuestions(TQuizRun& run, int count, bool lenient) const {
    const TVerbQuizChoices choices = Choices();
    TRandom& random = Windows.Random;
    // The example words use the five built-in verbs and draw afresh for each question.
    if (WordSource() == TWordSource::Examples) {
        return run.Start(
            count, [&](TQuizQuestion* prev) { return NewVerbQuestion(prev, choices, random); },
            lenient);
    }
    // Otherwise the questions come from the chosen word list, limited to the practice boxes while
    // practising.
    TVerbWordQuestions questions(WordEntries(), choices);
    if (Practising()) {
        questions.Practise(PracticeBoxes());
    }
    return StartWordRun(run, count, lenient, questions.QuestionCount(),
                        [&](TQuizQuestion* prev) { return questions.Next(prev, random); });
}

void TVerbenQuiz::ToggleTense(std::size_t tense) {
    const auto& row = Grid[tense];
    // In a future row only the two indicative boxes are enabled, so only those two decide and
    // change.
    ToggleGroup(Tickable({row[0], row[1], row[2], row[3]}));
}

void TVerbenQuiz::ToggleColumn(std::size_t cell) {
    // A subjunctive column has four tickable boxes, because its two future boxes are disabled.
    ToggleGroup(Tickable({Grid[0][cell], Grid[1][cell], Grid[2][cell], Grid[3][cell], Grid[4][cell],
                          Grid[5][cell]}));
}

void TVerbenQuiz::AllTimesClick() {
    // Each column decides on its own: a full column is cleared while a partly ticked one is
    // filled, so the grid need not end up uniform.
    for (std::size_t cell = 0; cell < VerbCellCount; ++cell) {
        ToggleColumn(cell);
    }
}

void TVerbenQuiz::AllKonj() {
    // The irregular-verbs box joins the group only while it is enabled, that is, not with the
    // example words.
    std::vector<QCheckBox*> boxes(ClassBoxes.begin(), ClassBoxes.end());
    if (Form->Unregelmaessig->isEnabled()) {
        boxes.push_back(Form->Unregelmaessig);
    }
    ToggleGroup(boxes);
}

void TVerbenQuiz::TotalAllClick() {
    // Grid columns first, then the class group; each group follows its own all-checked test.
    AllTimesClick();
    AllKonj();
}

std::string TVerbenQuiz::QuizName() const {
    return "Verben-Quiz";
}

std::string TVerbenQuiz::TaskText() const {
    return VerbTaskText(Choices());
}

} // namespace sermora
