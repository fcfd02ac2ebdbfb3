// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The evaluation of a finished quiz run: how many questions, how many
// answered, how many right, the percentage right and the school grade.
// Both quizzes use it.

#include "quiz/Grading.h"
#include "quiz/QuizChain.h"
#include "quiz/QuizSheets.h"
#include "toolkit/FixedDialog.h"

#include <memory>
#include <vector>

namespace Ui {
class TAuswertungsForm;
}

namespace sermora {

struct TProgramWindows;
class TQuizControlWindow;

class TAuswertungsForm : public TFixedDialog {
    Q_OBJECT

public:
    explicit TAuswertungsForm(TProgramWindows& windows, QWidget* parent = nullptr);
    ~TAuswertungsForm() override;

    // "Fertig" of a quiz: scores the finished `run` and shows the window,
    // also when it is open already with the numbers of an earlier run. The
    // close button has the focus, so that Enter closes the window and never
    // starts a repeat.
    // "Falsche wiederholen" starts the repeat of its wrong questions in
    // `quiz`; without a quiz it stays disabled.
    void ShowFor(const TQuizRun& run, TQuizControlWindow* quiz = nullptr);

    // Runs whenever the window is hidden (its close button, its close box):
    // the main window comes back.
    void BitBtn1Click();

    // The evaluation sheet of what the window shows: its numbers and every
    // question of the run it scored last.
    QString SheetHtml() const;
    // The rows of the run the last evaluation scored, as the review list
    // shows them.
    const std::vector<TReviewRow>& ScoredRows() const { return Rows; }

    // "&Fragen ansehen...": the review list of the scored run.
    void FragenAnsehenClick();

    // "Falsche &wiederholen": a new run of the same quiz made of the
    // questions of the scored run that were answered wrongly or not at all;
    // this window hides. Disabled when every question was right.
    void WiederholenClick();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Escape closes the window, as its close button does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowNumbers(const TEvaluation& evaluation);
    void KeepRun(const TQuizRun& run, TQuizControlWindow* quiz);
    void LoadPictures();

    TProgramWindows& Windows;
    std::unique_ptr<Ui::TAuswertungsForm> Form;
    bool PicturesLoaded = false;
    // What the last evaluation scored, kept as it was then: a new run of
    // the same quiz does not change it.
    std::vector<TReviewRow> Rows;
    TQuizRun Repeat;
    TQuizControlWindow* RepeatIn = nullptr;
};

} // namespace sermora
