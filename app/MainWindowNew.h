// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QString>

#include <cstdint>
#include <memory>

namespace Ui {
class TMainWindowForm;
}

namespace sermora {

struct TProgramWindows;

// The main window: menu, tool bar and status bar to open the modules, the
// help and the About box, the logo and a Latin saying drawn at random.
class TMainWindowForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TMainWindowForm(TProgramWindows& windows, QWidget* parent = nullptr);
    ~TMainWindowForm() override;

    // The help collection that every help request opens. The program sets
    // it once at start-up, before any help is asked for.
    void SetHelpFile(const QString& helpFile);
    const QString& HelpFile() const { return HelpFileName; }

    // The one way into the help for every window of the program: a help
    // command (HELP_CONTEXT, HELP_CONTENTS, HELP_HELPONHELP or HELP_FINDER
    // of app/HelpViewer.h) with its data, the help number for HELP_CONTEXT
    // and 0 otherwise. The help viewer is created on the first request (its
    // library is loaded then, toolkit/OnDemand.h); when it cannot be, a message
    // says why.
    void ShowHelp(int command, int data);

    // Shows the help topic of `window`, whose help number is its dynamic
    // property "helpContext"; a window without one (or with 0) gets none.
    void ShowWindowHelp(const QWidget* window);

    // Position of the saying shown, 0-based in the saying list.
    std::uint8_t SayingIndex() const { return ChosenSaying; }

public Q_SLOTS:
    void QuitProgram();
    void StartVerbenmodul();
    void StartNounmodul();
    void StartAdjektivmodul();
    void ShowVerbenQuiz();
    void StartNounQuiz();
    void ShowFormBestimmen();
    // The progress window, made the first time it is opened.
    void ShowLernstand();
    void ShowInfo();
    void Index1Click();
    void Inhalt1Click();
    void HilfezurHilfe1Click();
    void Drucken1Click();

protected:
    // Closing the main window ends the program, also while windows of their
    // own (modules, tables, quizzes) are still open.
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void SetUpMenu();
    void SetUpToolBar();
    void SetUpStatusBar();
    void FixClientArea();
    void CentreOnDesktop();

    TProgramWindows& Windows;
    std::unique_ptr<Ui::TMainWindowForm> Form;
    QString HelpFileName;
    QWidget* Help = nullptr;
    std::uint8_t ChosenSaying = 0;
};

} // namespace sermora
