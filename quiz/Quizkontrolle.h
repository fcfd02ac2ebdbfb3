// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The control window of a quiz run: it builds the run when it is shown,
// moves through the questions, tracks the answered and the correct share in
// two progress bars, and ends the run with or without an evaluation.
//
// Both quizzes use this one window; each has its own kind of it (the verb
// quiz TQuizcontrol here, the noun quiz TNounQuizControl) bound to its own
// run, question generator, settings window and question window.

#include "quiz/QuizChain.h"
#include "toolkit/FixedDialog.h"

#include <memory>
#include <string>
#include <vector>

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

    // Shows the question window, builds a new run from the settings window's
    // choices (the previous chain of this quiz goes) and shows question 1,
    // with the question window active and the focus in its answer field.
    // Runs whenever the window becomes visible.
    void StartQuiz();

    // "Falsche wiederholen": shows this window with a run made of
    // `questions` instead of one built from the settings. While a run of
    // this quiz is open it stays, and only its question window comes to
    // the front.
    void StartRepeat(std::vector<TQuizQuestion> questions, bool lenient);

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

    // The choices and the count text of this quiz's settings window, turned
    // into a run by the quiz's generator. False when no run could be built.
    virtual bool BuildRun(TQuizRun& run) const = 0;

    void showEvent(QShowEvent* event) override;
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
    // Set by StartRepeat for the start its show causes.
    bool RepeatPending = false;
    bool RepeatLenient = false;
    std::vector<TQuizQuestion> RepeatQuestions;
};

// The verb quiz's control window.
class TQuizcontrol : public TQuizControlWindow {
    Q_OBJECT

public:
    explicit TQuizcontrol(TProgramWindows& windows, QWidget* parent = nullptr);

protected:
    TQuestionWindow& QuestionWindow() const override;
    bool BuildRun(TQuizRun& run) const override;
};

} // namespace sermora
