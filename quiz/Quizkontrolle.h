// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The control window of a quiz run: it takes the run its settings window
// built (or the repeat of a scored run), moves through the questions,
// tracks the answered and the correct share in two progress bars, and ends
// the run with or without an evaluation.
//
// Both quizzes use this one window; each has its own kind of it (the verb
// quiz TQuizcontrol here, the noun quiz TNounQuizControl) bound to its own
// run and question window.

#include "quiz/QuizChain.h"
#include "toolkit/FixedDialog.h"

#include <memory>

class QToolButton;
namespace Ui {
class TQuizcontrol;
}

namespace sermora {

struct TProgramWindows;
class TQuestionWindow;

// Makes the main window visible again, in front of the others and active.
void BringBackMainWindow(TProgramWindows& windows);

class TQuizControlWindow : public TFixedDialog {
    Q_OBJECT

public:
    ~TQuizControlWindow() override;

    // The run of this quiz; the question and evaluation windows read it.
    const TQuizRun& Run() const { return QuizRun; }

    // Begins `run`: shows the question window with question 1, the focus in
    // its answer field, and this window under it; the run this quiz had
    // before goes. While a run of this quiz is open, that one stays, `run`
    // is dropped and only the question window comes to the front. The
    // settings window's start and "Falsche wiederholen" both come here.
    void Start(TQuizRun run);

    // Navigation without wrap-around. Each hides the question window's
    // "Nächstes", moves and refreshes the question window.
    void ToBegin();
    void BackOne();
    void ForwardOne();
    void ToEnd();

    // The answered and the correct share of the run in bars and digits.
    // Does nothing while the question window is hidden.
    void RefreshBars();

    // Stores the text of the question window's answer field as the current
    // question's answer, judges it and refreshes the bars.
    bool CheckAnswer();

    // "Fertig": shows this run's evaluation, then hides this window and the
    // question window. The chain stays until the next run of this quiz.
    void FinishClick();

    // Ends the run without evaluation: the chain goes, the question window
    // hides and the main window comes back.
    void FormClose();

protected:
    TQuizControlWindow(TProgramWindows& windows, QWidget* parent);

    // The "Fertig" button, named by each kind of window.
    QToolButton* FinishButton() const;

    // The question window of this quiz.
    virtual TQuestionWindow& QuestionWindow() const = 0;

public:
    // Moves this window under the question window when that has grown over
    // it (a long verdict, the boxes of a determination).
    void KeepClearOfQuestionWindow();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    TProgramWindows& Windows;

private:
    template <class TMove> void Navigate(TMove move);
    void PlaceUnderQuestionWindow();
    void ActivateQuestionWindow();

    std::unique_ptr<Ui::TQuizcontrol> Form;
    TQuizRun QuizRun;
    bool Placed = false;
};

// The verb quiz's control window.
class TQuizcontrol : public TQuizControlWindow {
    Q_OBJECT

public:
    explicit TQuizcontrol(TProgramWindows& windows, QWidget* parent = nullptr);

protected:
    TQuestionWindow& QuestionWindow() const override;
};

} // namespace sermora
