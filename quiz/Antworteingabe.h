// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The question window of a quiz run: it shows the current question, takes
// the answer, tells at once whether it is right and moves on.
//
// Both quizzes use this one window; each has its own kind of it (the verb
// quiz TFrageform here, the noun quiz TFrageform2) bound to its own control
// window.

#include "toolkit/FixedDialog.h"

#include <memory>
#include <string>
#include <vector>

class QComboBox;

namespace Ui {
class TFrageform;
class TBestimmungsfelder;
} // namespace Ui

namespace sermora {

struct TProgramWindows;
class TQuizControlWindow;

class TQuestionWindow : public TFixedDialog {
    Q_OBJECT

public:
    ~TQuestionWindow() override;

    // Shows the run's current question. An answered question comes with its
    // stored answer, greyed out, and its verdict.
    void Refresh();

    // "OK": an empty answer skips to the next question; any other is judged
    // and its verdict shown, and "Nächstes" takes the focus.
    void SubmitButtonClick();

    // "Nächstes": moves to the next question and, unless that is the last,
    // puts the focus into the answer field when it takes answers.
    void NextButtonClick();

    // Closing the window ends the run, as closing the control window does.
    void FormClose();

    // The text in the answer field, as UTF-8.
    std::string AnswerText() const;

    void HideNextButton();

    // Gives the answer field the focus, if it takes answers.
    void FocusAnswer();

    // Which boxes a determination is given in: person, number, mood, tense
    // and voice of a verb form; case and number (and gender) of a noun's.
    enum class TAnswerBoxes { Verb, Noun };

protected:
    explicit TQuestionWindow(QWidget* parent, TAnswerBoxes boxes,
                             TStartPosition start = TStartPosition::DesktopCentre);

    // The control window of this quiz.
    virtual TQuizControlWindow& Control() const = 0;

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // While "Nächstes" has the focus after a verdict, what the pupil types
    // is a new try: a printable key (a blank too) goes into the answer
    // field, replacing its text, instead of pressing the button. Enter
    // still presses it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowVerdict(bool right);
    // Makes the verdict label as tall as its text needs, and the window
    // taller by as much; a short verdict gets the designed sizes back.
    void FitVerdict();
    void LoadPictures();
    void BuildQuestion();
    // The boxes of the determination: shown below the other controls for a
    // question of the task "Formen bestimmen", each empty at first; what
    // they say stands in the answer field, which takes no typing then.
    // They are made for the first such question.
    void SetUpBoxes();
    void ShowBoxes(bool shown, bool enabled, bool withGender);
    QString ComposedDetermination() const;

    std::unique_ptr<Ui::TFrageform> Form;
    bool PicturesLoaded = false;
    QSize DesignedSize;
    int DesignedVerdictHeight = 0;
    TAnswerBoxes BoxKind;
    std::unique_ptr<Ui::TBestimmungsfelder> BoxesForm;
    QWidget* BoxesPanel = nullptr;
    std::vector<QComboBox*> Boxes; // in the order a determination names them
    int BoxesHeight = 0;
    bool Determining = false;
};

// The verb quiz's question window.
class TFrageform : public TQuestionWindow {
    Q_OBJECT

public:
    explicit TFrageform(TProgramWindows& windows, QWidget* parent = nullptr);

protected:
    TQuizControlWindow& Control() const override;

private:
    TProgramWindows& Windows;
};

} // namespace sermora
