// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/NomenQuiz.h"

#include "grammar/BasicVocabulary.h"
#include "quiz/NomenQuizKontrolle.h"
#include "quiz/SettingsControls.h"
#include "quiz/Wortliste.h"
#include "toolkit/ProgramWindows.h"

#include "ui_NomenQuiz.h"

namespace sermora {

namespace {

// Where the window appears on the screen.
constexpr QPoint StartPosition(293, 72);

} // namespace

// The window is moved to StartPosition after setupUi. ConnectShared wires the controls shared by
// the quizzes, together with this quiz's record name and the PDF name of its worksheet.
TQuizEinstellungen::TQuizEinstellungen(TProgramWindows& windows, QWidget* parent)
    : TQuizSettingsWindow(windows, TStartPosition::Given, 34, parent),
      Form(std::make_unique<Ui::TQuizEinstellungen>()) {
    Form->setupUi(this);
    FixClientArea();
    setObjectName(QStringLiteral("TQuizEinstellungen"));
    move(StartPosition);
    // This order must match TNounQuizGroup: Choices copies box n into Groups[n], so a swapped box
    // would tick the wrong declension.
    GroupBoxes = {Form->ao, Form->e, Form->u, Form->k, Form->m, Form->i};
    Form->ao->setFocus();
    ConnectShared({Form->StartButton, Form->Arbeitsblatt, Form->ListeBearbeiten,
                   Form->Beispielwoerter, Form->Grundwortschatz, Form->EigeneListe,
                   Form->WoerterHinweis, Form->NoOfQuestions, Form->Grosszuegig, Form->FormenBilden,
                   Form->FormenBestimmen, Form->GrundformNennen, Form->Schwaechen},
                  QStringLiteral("Lateinische Substantive"),
                  QStringLiteral("Arbeitsblatt_Substantive.pdf"));
    connect(Form->MarkAll, &QPushButton::clicked, this, &TQuizEinstellungen::MarkAllClick);
    // The adjectives come from the words only.
    for (QRadioButton* source : {Form->Beispielwoerter, Form->Grundwortschatz, Form->EigeneListe}) {
        connect(source, &QRadioButton::toggled, this, &TQuizEinstellungen::EnableAdjectiveBoxes);
    }
    EnableAdjectiveBoxes();
}

void TQuizEinstellungen::EnableAdjectiveBoxes() {
    // Only the example nouns disable the two adjective boxes; either word source enables them.
    const bool words = WordSource() != TWordSource::Examples;
    Form->MitAdjektiv->setEnabled(words);
    Form->Steigerung->setEnabled(words);
}

TQuizEinstellungen::~TQuizEinstellungen() = default;

std::span<const TVocabularyEntry> TQuizEinstellungen::BasicEntries() const {
    return BasicNounAndAdjectiveEntries();
}

TWortliste& TQuizEinstellungen::ListWindow() const {
    return *Windows.NounWortliste;
}

TQuizControlWindow& TQuizEinstellungen::Control() const {
    return *Windows.NounQuizControl;
}

TNounQuizChoices TQuizEinstellungen::Choices() const {
    TNounQuizChoices choices;
    for (std::size_t group = 0; group < NounGroupCount; ++group) {
        choices.Groups[group] = GroupBoxes[group]->isChecked();
    }
    // A disabled box counts as unticked even if it still shows a check mark. Switching to the
    // example nouns therefore drops adjective questions without clearing the box.
    choices.WithAdjective = Form->MitAdjektiv->isEnabled() && Form->MitAdjektiv->isChecked();
    choices.Comparison = Form->Steigerung->isEnabled() && Form->Steigerung->isChecked();
    return choices;
}

bool TQuizEinstellungen::AnyQuestionTicked() const {
    return CanAsk(Choices());
}

std::string TQuizEinstellungen::WordShortage() const {
    return TNounWordQuestions(WordEntries(), Choices()).Shortage();
}

// Example nouns are drawn one question at a time by NewNounQuestion. Word sources build a
// TNounWordQuestions once, bias it by PracticeBoxes when practising, and hand its question count
// to StartWordRun.
bool TQuizEinstellungen::BuildQuestions(TQuizRun& run, int count, bool lenient) const {
    const TNounQuizChoices choices = Choices();
    TRandom& random = Windows.Random;
    if (WordSource() == TWordSource::Examples) {
        return run.Start(
            count, [&](TQuizQuestion* prev) { return NewNounQuestion(prev, choices, random); },
            lenient);
    }
    TNounWordQuestions questions(WordEntries(), choices);
    if (Practising()) {
        questions.Practise(PracticeBoxes());
    }
    return StartWordRun(run, count, lenient, questions.QuestionCount(),
                        [&](TQuizQuestion* prev) { return questions.Next(prev, random); });
}

// ToggleGroup gets all six boxes in group order.
void TQuizEinstellungen::MarkAllClick() {
    ToggleGroup(GroupBoxes);
}

std::string TQuizEinstellungen::QuizName() const {
    return "Substantiv-Quiz";
}

std::string TQuizEinstellungen::TaskText() const {
    return NounTaskText(Choices());
}

} // namespace sermora
