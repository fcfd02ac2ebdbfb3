// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the two quiz settings windows share: the word choice
// ("Übungswörter": example words, basic vocabulary, own list), the list
// button, the count of questions, "Schreibweise großzügig prüfen", the
// start of a run and the worksheet. Each quiz's window adds its own boxes
// and builds its questions.

#include "grammar/Vocabulary.h"
#include "quiz/QuizChain.h"
#include "quiz/WordQuestions.h"
#include "toolkit/FixedDialog.h"

#include <span>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace sermora {

struct TProgramWindows;
class TQuizControlWindow;
class TWortliste;

class TQuizSettingsWindow : public TFixedDialog {
    Q_OBJECT

public:
    // The "Übungswörter" choice.
    TWordSource WordSource() const;
    // The "Aufgabe" choice: building forms, unless the words of the basic
    // vocabulary or the own list are asked to be determined or named.
    TQuizTask Task() const;

    // The text of the count field, as UTF-8.
    std::string QuestionCountText() const;

    // Builds in `run` as many questions as the count field says, from the
    // current choices and words and with the program's random generator: a
    // quiz run and a worksheet are made the same way. The run checks
    // leniently when "Schreibweise großzügig prüfen" is ticked. False when
    // no run can be built.
    bool BuildRun(TQuizRun& run) const;

    // What a run started now asks, in words, for the record.
    TRunLabel RunLabel() const;

    // "&Los geht's!": builds a run and starts it in the quiz's control
    // window, and hides this window. With the example words it does
    // nothing, silently, while the boxes leave nothing to ask; with the
    // basic vocabulary or the own list it does nothing but say why in one
    // line when the choices leave no question. A count of 0 does nothing.
    void StartButtonClick();

    // "Lis&te...": shows the quiz's own list.
    void EditListClick();

protected:
    // The controls both forms have, under the same names.
    struct TSharedControls {
        QPushButton* StartButton;
        QPushButton* Worksheet;
        QPushButton* EditList;
        QRadioButton* Examples;
        QRadioButton* BasicVocabulary;
        QRadioButton* OwnList;
        QLabel* Hint;
        QLineEdit* Count;
        QCheckBox* Lenient;
        QRadioButton* BuildTask;
        QRadioButton* DetermineTask;
        QRadioButton* HeadwordTask;
        QCheckBox* Practice;
    };

    TQuizSettingsWindow(TProgramWindows& windows, TStartPosition start, int helpContext,
                        QWidget* parent);

    // Binds the shared controls of the form, set up by the quiz's window;
    // the worksheet gets `sheetTitle` and the file name `sheetFile`.
    void ConnectShared(const TSharedControls& controls, const QString& sheetTitle,
                       const QString& sheetFile);

    // The words of the basic vocabulary or the own list.
    std::span<const TVocabularyEntry> WordEntries() const;

    // Called whenever another word choice is made: the hint goes.
    virtual void WordSourceChanged();

    // "Schwächen üben" is ticked and may be used (with the basic
    // vocabulary or the own list, once the record holds runs).
    bool Practising() const;
    // The Leitner boxes of this quiz from the record (quiz/Practice.h);
    // opens the record.
    TLeitnerBoxes PracticeBoxes() const;

    // "Schwächen üben" can be used once the record holds runs: asked each
    // time the window is shown, without opening the record at start-up.
    void showEvent(QShowEvent* event) override;

    // The quiz's name ("Verben-Quiz") and what its boxes ask, in words,
    // for the record of the runs.
    virtual std::string QuizName() const = 0;
    virtual std::string TaskText() const = 0;

    // Whether the boxes leave something to ask of the example words.
    virtual bool AnyQuestionTicked() const = 0;
    // Empty when the words of the basic vocabulary or the own list leave a
    // question to ask; otherwise one German line that says why not.
    virtual std::string WordShortage() const = 0;
    // Fills `run` with `count` questions of the current choices.
    virtual bool BuildQuestions(TQuizRun& run, int count, bool lenient) const = 0;
    // Starts `run` with `count` questions of the chosen task over the
    // words of the basic vocabulary or the own list; `build` draws the
    // building task's questions, whose forms the other tasks ask.
    // `cells` is the number of the building task's questions.
    bool StartWordRun(TQuizRun& run, int count, bool lenient, std::size_t cells,
                      const TQuestionGenerator& build) const;
    // The quiz's basic vocabulary, its list window and its control window.
    virtual std::span<const TVocabularyEntry> BasicEntries() const = 0;
    virtual TWortliste& ListWindow() const = 0;
    virtual TQuizControlWindow& Control() const = 0;

    TProgramWindows& Windows;

private:
    void EnablePractice();

    TSharedControls Shared{};
    bool RecordHasRuns = false;
};

} // namespace sermora
