// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/NomenQuiz.h"

#include "app/ProgramWindows.h"
#include "quiz/NomenQuizKontrolle.h"
#include "quiz/SettingsControls.h"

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
    connect(Form->MarkAll, &QPushButton::clicked, this, &TQuizEinstellungen::MarkAllClick);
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
    return run.Start(
        QuestionCountFromText(QuestionCountText()),
        [&](TQuizQuestion* prev) { return NewNounQuestion(prev, choices, random); },
        Form->Grosszuegig->isChecked());
}

void TQuizEinstellungen::StartButtonClick() {
    // A run needs a group to draw from and at least one question.
    if (!CanAsk(Choices()) || !StartsRun(QuestionCountText())) {
        return;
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
