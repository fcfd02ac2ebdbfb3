// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/NomenQuiz.h"

#include "grammar/BasicVocabulary.h"
#include "quiz/NomenQuizKontrolle.h"
#include "quiz/QuizSheets.h"
#include "quiz/SettingsControls.h"
#include "quiz/Wortliste.h"
#include "toolkit/ProgramWindows.h"

#include "ui_NomenQuiz.h"

namespace sermora {

namespace {

// Where the window appears on the screen.
constexpr QPoint StartPosition(293, 72);

} // namespace

TQuizEinstellungen::TQuizEinstellungen(TProgramWindows& windows, QWidget* parent)
    : TFixedDialog(parent, TStartPosition::Given, 34), Windows(windows),
      Form(std::make_unique<Ui::TQuizEinstellungen>()) {
    Form->setupUi(this);
    FixClientArea();
    setObjectName(QStringLiteral("TQuizEinstellungen"));
    move(StartPosition);
    GroupBoxes = {Form->ao, Form->e, Form->u, Form->k, Form->m, Form->i};
    Form->ao->setFocus();
    connect(Form->StartButton, &QPushButton::clicked, this, &TQuizEinstellungen::StartButtonClick);
    AddWorksheetMenu(*Form->Arbeitsblatt, QStringLiteral("Lateinische Substantive"),
                     QStringLiteral("Arbeitsblatt_Substantive.pdf"), [this](TQuizRun& run) {
                         return CanAsk(Choices()) && StartsRun(QuestionCountText()) &&
                                BuildRun(run);
                     });
    connect(Form->MarkAll, &QPushButton::clicked, this, &TQuizEinstellungen::MarkAllClick);
    connect(Form->ListeBearbeiten, &QPushButton::clicked, this, &TQuizEinstellungen::EditListClick);
    for (QRadioButton* button : {Form->Beispielwoerter, Form->Grundwortschatz, Form->EigeneListe}) {
        connect(button, &QRadioButton::toggled, Form->WoerterHinweis, &QLabel::clear);
    }
}

TWordSource TQuizEinstellungen::WordSource() const {
    if (Form->Grundwortschatz->isChecked()) {
        return TWordSource::BasicVocabulary;
    }
    return Form->EigeneListe->isChecked() ? TWordSource::OwnList : TWordSource::Examples;
}

std::span<const TVocabularyEntry> TQuizEinstellungen::WordEntries() const {
    if (WordSource() == TWordSource::BasicVocabulary) {
        return BasicNounEntries();
    }
    return Windows.NounWortliste->Entries();
}

void TQuizEinstellungen::EditListClick() {
    Windows.NounWortliste->show();
    Windows.NounWortliste->raise();
    Windows.NounWortliste->activateWindow();
}

TQuizEinstellungen::~TQuizEinstellungen() = default;

TNounQuizChoices TQuizEinstellungen::Choices() const {
    TNounQuizChoices choices;
    for (std::size_t group = 0; group < NounGroupCount; ++group) {
        choices.Groups[group] = GroupBoxes[group]->isChecked();
    }
    return choices;
}

std::string TQuizEinstellungen::QuestionCountText() const {
    return Form->NoOfQuestions->text().toStdString();
}

bool TQuizEinstellungen::BuildRun(TQuizRun& run) const {
    const TNounQuizChoices choices = Choices();
    TRandom& random = Windows.Random;
    const int count = QuestionCountFromText(QuestionCountText());
    const bool lenient = Form->Grosszuegig->isChecked();
    if (WordSource() == TWordSource::Examples) {
        return run.Start(
            count, [&](TQuizQuestion* prev) { return NewNounQuestion(prev, choices, random); },
            lenient);
    }
    TNounWordQuestions questions(WordEntries(), choices);
    return run.Start(
        count, [&](TQuizQuestion* prev) { return questions.Next(prev, random); }, lenient);
}

void TQuizEinstellungen::StartButtonClick() {
    // A run needs a group to draw from and at least one question; the
    // words of a list must hold a noun of a ticked group.
    Form->WoerterHinweis->clear();
    if (!StartsRun(QuestionCountText())) {
        return;
    }
    if (WordSource() == TWordSource::Examples) {
        if (!CanAsk(Choices())) {
            return;
        }
    } else {
        const std::string shortage = TNounWordQuestions(WordEntries(), Choices()).Shortage();
        if (!shortage.empty()) {
            Form->WoerterHinweis->setText(QString::fromStdString(shortage));
            return;
        }
    }
    // Its becoming visible builds the run, while this window still holds
    // the choices.
    Windows.NounQuizControl->show();
    Windows.NounQuizControl->raise();
    hide();
}

void TQuizEinstellungen::MarkAllClick() {
    ToggleGroup(GroupBoxes);
}

} // namespace sermora
