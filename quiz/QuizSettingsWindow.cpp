// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/QuizSettingsWindow.h"

#include "quiz/QuizSheets.h"
#include "quiz/Quizkontrolle.h"
#include "quiz/TaskQuestions.h"
#include "quiz/Wortliste.h"
#include "toolkit/Record.h"
#include "toolkit/RunStore.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

#include <utility>

namespace sermora {

TQuizSettingsWindow::TQuizSettingsWindow(TProgramWindows& windows, TStartPosition start,
                                         int helpContext, QWidget* parent)
    : TFixedDialog(parent, start, helpContext), Windows(windows) {}

// The worksheet button's callback builds a run only when something is ticked and the count is 1 to
// 99; the `&&` chain never calls BuildRun otherwise.
void TQuizSettingsWindow::ConnectShared(const TSharedControls& controls, const QString& sheetTitle,
                                        const QString& sheetFile) {
    Shared = controls;
    connect(Shared.StartButton, &QPushButton::clicked, this,
            &TQuizSettingsWindow::StartButtonClick);
    AddWorksheetMenu(*Shared.Worksheet, sheetTitle, sheetFile, [this](TQuizRun& run) {
        return AnyQuestionTicked() && StartsRun(QuestionCountText()) && BuildRun(run);
    });
    connect(Shared.EditList, &QPushButton::clicked, this, &TQuizSettingsWindow::EditListClick);
    // Each of the three word-choice buttons calls the virtual WordSourceChanged, so a quiz's own
    // override runs as well.
    for (QRadioButton* button : {Shared.Examples, Shared.BasicVocabulary, Shared.OwnList}) {
        connect(button, &QRadioButton::toggled, this, [this] { WordSourceChanged(); });
    }
}

TWordSource TQuizSettingsWindow::WordSource() const {
    if (Shared.BasicVocabulary->isChecked()) {
        return TWordSource::BasicVocabulary;
    }
    // The example words are chosen when neither of the other two buttons is checked.
    return Shared.OwnList->isChecked() ? TWordSource::OwnList : TWordSource::Examples;
}

void TQuizSettingsWindow::WordSourceChanged() {
    Shared.Hint->clear();
    const bool words = WordSource() != TWordSource::Examples;
    for (QRadioButton* task : {Shared.DetermineTask, Shared.HeadwordTask}) {
        // With the example words, a checked determine or headword task moves to BuildTask before
        // both are disabled, so some task stays chosen.
        if (!words && task->isChecked()) {
            Shared.BuildTask->setChecked(true);
        }
        task->setEnabled(words);
    }
    EnablePractice();
}

TQuizTask TQuizSettingsWindow::Task() const {
    // A task counts only while its button is enabled, so a choice left over from a disabled button
    // falls back to building forms.
    if (Shared.DetermineTask->isEnabled() && Shared.DetermineTask->isChecked()) {
        return TQuizTask::DetermineForm;
    }
    if (Shared.HeadwordTask->isEnabled() && Shared.HeadwordTask->isChecked()) {
        return TQuizTask::NameHeadword;
    }
    return TQuizTask::BuildForm;
}

bool TQuizSettingsWindow::StartWordRun(TQuizRun& run, int count, bool lenient, std::size_t cells,
                                       const TQuestionGenerator& build) const {
    const TQuizTask task = Task();
    if (task == TQuizTask::BuildForm) {
        return run.Start(count, build, lenient);
    }
    // `questions` lives only for this call; Start calls the generator only while it runs and keeps
    // no copy, so the reference capture stays valid.
    TTaskQuestions questions(WordEntries(), task, cells);
    return run.Start(
        count, [&](TQuizQuestion* prev) { return questions.Next(prev, build); }, lenient);
}

void TQuizSettingsWindow::EnablePractice() {
    Shared.Practice->setEnabled(RecordHasRuns && WordSource() != TWordSource::Examples);
}

void TQuizSettingsWindow::showEvent(QShowEvent* event) {
    // Refreshes whether the record holds runs on each show, before the base class shows the
    // window.
    RecordHasRuns = RecordHoldsRuns();
    EnablePractice();
    TFixedDialog::showEvent(event);
}

bool TQuizSettingsWindow::Practising() const {
    return Shared.Practice->isEnabled() && Shared.Practice->isChecked();
}

TLeitnerBoxes TQuizSettingsWindow::PracticeBoxes() const {
    // Gives empty boxes when there is no record or it is not open.
    TRunStore* record = Record(const_cast<TQuizSettingsWindow*>(this));
    if (record == nullptr || !record->IsOpen()) {
        return {};
    }
    return TLeitnerBoxes::From(record->Runs(), QuizName());
}

std::span<const TVocabularyEntry> TQuizSettingsWindow::WordEntries() const {
    if (WordSource() == TWordSource::BasicVocabulary) {
        return BasicEntries();
    }
    return ListWindow().Entries();
}

void TQuizSettingsWindow::EditListClick() {
    TWortliste& list = ListWindow();
    list.show();
    list.raise();
    list.activateWindow();
}

std::string TQuizSettingsWindow::QuestionCountText() const {
    return Shared.Count->text().toStdString();
}

bool TQuizSettingsWindow::BuildRun(TQuizRun& run) const {
    if (!BuildQuestions(run, QuestionCountFromText(QuestionCountText()),
                        Shared.Lenient->isChecked())) {
        return false;
    }
    run.Label = RunLabel();
    return true;
}

TRunLabel TQuizSettingsWindow::RunLabel() const {
    TRunLabel label;
    label.Quiz = QuizName();
    label.Task = TaskText();
    // Uses the parsed count, so a field of "05" reads "5 Fragen".
    label.Settings = std::to_string(QuestionCountFromText(QuestionCountText())) + " Fragen";
    if (Shared.Lenient->isChecked()) {
        label.Settings += ", Schreibweise großzügig";
    }
    if (Practising()) {
        label.Settings += ", Schwächen üben";
    }
    switch (WordSource()) {
    case TWordSource::Examples:
        label.Source = "Beispielwörter";
        break;
    case TWordSource::BasicVocabulary:
        label.Source = "Grundwortschatz";
        break;
    case TWordSource::OwnList:
        label.Source = "eigene Liste";
        break;
    }
    return label;
}

void TQuizSettingsWindow::StartButtonClick() {
    // A run needs something ticked to draw from and at least one question;
    // the words of a list must leave a question to ask.
    Shared.Hint->clear();
    // Checks the count first, then what the word choice needs; every refusal keeps this window
    // open.
    if (!StartsRun(QuestionCountText())) {
        return;
    }
    if (WordSource() == TWordSource::Examples) {
        if (!AnyQuestionTicked()) {
            return;
        }
    } else {
        // Only the list words give a reason in the hint; the example words fail silently.
        const std::string shortage = WordShortage();
        if (!shortage.empty()) {
            Shared.Hint->setText(QString::fromStdString(shortage));
            return;
        }
    }
    TQuizRun run;
    if (!BuildRun(run)) {
        return;
    }
    // The window hides only after the built run has been handed to the control window.
    Control().Start(std::move(run));
    hide();
}

} // namespace sermora
