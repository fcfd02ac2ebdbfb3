// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainWindowNew.h"

#include "adjectives/Adjektivmodul.h"

#include "app/AboutWindow.h"
#include "app/HelpViewer.h"
#include "app/MenuImages.h"
#include "determination/FormBestimmen.h"
#include "grammar/Random.h"
#include "nouns/Nomenmodul.h"
#include "quiz/Lernstand.h"
#include "quiz/NomenQuiz.h"
#include "quiz/VerbenQuizWindow.h"
#include "toolkit/FixedDialog.h"
#include "toolkit/Installation.h"
#include "toolkit/OnDemand.h"
#include "toolkit/ProgramWindows.h"
#include "verbs/Verbenmodul.h"

#include "ui_MainWindowNew.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QToolButton>

namespace sermora {

namespace {

// The client area below the menu bar; the tool bar and the status bar lie
// inside it.
constexpr int ClientWidth = 358;
constexpr int ClientHeight = 261;
constexpr int ToolBarHeight = 33;
constexpr int ToolButtonWidth = 23;
constexpr int ToolButtonHeight = 22;
constexpr int FirstPanelWidth = 250;
constexpr int MainWindowHelpContext = 1;

// One place on the tool bar, left to right: either a gap of the given
// width or a button with its picture, hint and action.
struct TToolBarPlace {
    const char* Name;
    int GapWidth; // 0 for a button
    int Image;
    const char* Hint; // nullptr: no tool tip
    void (TMainWindowForm::*Action)();
};

constexpr TToolBarPlace ToolBarPlaces[] = {
    {"ToolButton2", 8, -1, nullptr, nullptr},
    {"ToolButton1", 0, 7, "Programm beenden", &TMainWindowForm::QuitProgram},
    {"ToolButton3", 8, -1, nullptr, nullptr},
    {"ToolButton11", 8, -1, nullptr, nullptr},
    {"ToolButton4", 0, 0, "Verbenmodul starten", &TMainWindowForm::StartVerbenmodul},
    {"ToolButton5", 0, 1, "Verben-Quiz starten", &TMainWindowForm::ShowVerbenQuiz},
    {"ToolButton6", 8, -1, nullptr, nullptr},
    {"ToolButton8", 8, -1, nullptr, nullptr},
    {"ToolButton7", 0, 2, "Substantivmodul starten...", &TMainWindowForm::StartNounmodul},
    {"ToolButton13", 0, 3, "Substantiv-Quit starten...", &TMainWindowForm::StartNounQuiz},
    {"ToolButton14", 0, 4, "Adjektive und Pronomen", &TMainWindowForm::StartAdjektivmodul},
    {"ToolButton15", 0, 12, "Form bestimmen", &TMainWindowForm::ShowFormBestimmen},
    {"ToolButton16", 0, 13, "Lernstand", &TMainWindowForm::ShowLernstand},
    // The wide gap pushes the two help buttons to the right end.
    {"ToolButton12", 76, -1, nullptr, nullptr},
    {"ToolButton9", 0, 10, nullptr, &TMainWindowForm::Inhalt1Click},
    {"ToolButton10", 0, 6, "Info anzeigen", &TMainWindowForm::ShowInfo},
};

// The font of the window and of every control that sets none of its own:
// "MS Sans Serif" with a character height of 11 pixels, which the program
// maps to an installed sans serif at start-up.
QFont ClassicFormFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    return font;
}

// The Latin half of a saying: everything before its first "=".
QString LatinHalf(const QString& saying) {
    return saying.left(saying.indexOf(QLatin1Char('=')));
}

// The German half: everything after the first "=".
QString GermanHalf(const QString& saying) {
    const qsizetype equals = saying.indexOf(QLatin1Char('='));
    return equals < 0 ? QString() : saying.mid(equals + 1);
}

// Shows a window without blocking. A window that is visible already is
// only brought to the front: nothing in it changes and no second one opens.
void ShowModeless(QWidget* window) {
    if (window == nullptr) {
        return;
    }
    if (!window->isVisible()) {
        window->show();
    }
    window->raise();
    window->activateWindow();
}

} // namespace

TMainWindowForm::TMainWindowForm(TProgramWindows& windows, QWidget* parent)
    : QMainWindow(parent), Windows(windows), Form(std::make_unique<Ui::TMainWindowForm>()) {
    setFont(ClassicFormFont());
    Form->setupUi(this);
    setObjectName(QStringLiteral("TMainWindowForm"));
    setProperty("helpContext", MainWindowHelpContext);
    // The logo labels size themselves to their text.
    Form->Label1->adjustSize();
    Form->Label2->adjustSize();
    SetUpMenu();
    SetUpToolBar();
    SetUpStatusBar();
    FixClientArea();
    setWindowFlags(FixedWindowFlags(Qt::Window));
    CentreOnDesktop();
    FormCreate();
}

TMainWindowForm::~TMainWindowForm() = default;

void TMainWindowForm::SetUpMenu() {
    const QList<QAction*> actions = findChildren<QAction*>();
    for (QAction* action : actions) {
        const QVariant image = action->property("imageIndex");
        if (image.isValid()) {
            action->setIcon(MenuImage(image.toInt()));
        }
    }
    // The drop-down menus are windows of their own and do not take the
    // main window's font by themselves.
    const QList<QMenu*> menus = Form->MainMenu->findChildren<QMenu*>();
    for (QMenu* menu : menus) {
        menu->setFont(font());
    }
    connect(Form->Drucken1, &QAction::triggered, this, &TMainWindowForm::Drucken1Click);
    connect(Form->Beenden1, &QAction::triggered, this, &TMainWindowForm::QuitProgram);
    connect(Form->Verbenmodul1, &QAction::triggered, this, &TMainWindowForm::StartVerbenmodul);
    connect(Form->Substantivmodul1, &QAction::triggered, this, &TMainWindowForm::StartNounmodul);
    connect(Form->VerbenQuiz1, &QAction::triggered, this, &TMainWindowForm::ShowVerbenQuiz);
    connect(Form->SubstantivQuiz1, &QAction::triggered, this, &TMainWindowForm::StartNounQuiz);
    connect(Form->AdjektiveundPronomen1, &QAction::triggered, this,
            &TMainWindowForm::StartAdjektivmodul);
    connect(Form->FormBestimmen1, &QAction::triggered, this, &TMainWindowForm::ShowFormBestimmen);
    connect(Form->Lernstand1, &QAction::triggered, this, &TMainWindowForm::ShowLernstand);
    connect(Form->Index1, &QAction::triggered, this, &TMainWindowForm::Index1Click);
    connect(Form->Inhalt1, &QAction::triggered, this, &TMainWindowForm::Inhalt1Click);
    connect(Form->HilfezurHilfe1, &QAction::triggered, this, &TMainWindowForm::HilfezurHilfe1Click);
    connect(Form->Info1, &QAction::triggered, this, &TMainWindowForm::ShowInfo);
}

void TMainWindowForm::SetUpToolBar() {
    QToolBar* bar = Form->ToolBar1;
    bar->setFixedHeight(ToolBarHeight);
    // An etched edge on all four sides, and the buttons packed without
    // spacing so that the gaps alone place them.
    bar->setStyleSheet(QStringLiteral(
        "QToolBar#ToolBar1 { border: 2px groove palette(dark); spacing: 0px; padding: 0px; }"));
    for (const TToolBarPlace& place : ToolBarPlaces) {
        QWidget* widget = nullptr;
        if (place.GapWidth > 0) {
            widget = new QWidget(bar);
            widget->setFixedSize(place.GapWidth, ToolButtonHeight);
        } else {
            auto* button = new QToolButton(bar);
            button->setIcon(MenuImage(place.Image));
            button->setIconSize(QSize(16, 16));
            button->setAutoRaise(true);
            button->setFocusPolicy(Qt::NoFocus);
            button->setFixedSize(ToolButtonWidth, ToolButtonHeight);
            if (place.Hint != nullptr) {
                button->setToolTip(QString::fromUtf8(place.Hint));
            }
            connect(button, &QToolButton::clicked, this, place.Action);
            widget = button;
        }
        widget->setObjectName(QString::fromLatin1(place.Name));
        bar->addWidget(widget);
    }
}

void TMainWindowForm::SetUpStatusBar() {
    auto* first = new QLabel(Form->StatusBar);
    first->setObjectName(QStringLiteral("StatusPanel1"));
    first->setFixedWidth(FirstPanelWidth);
    auto* second =
        new QLabel(QStringLiteral("Sermora! v%1  ").arg(ProgramVersion()), Form->StatusBar);
    second->setObjectName(QStringLiteral("StatusPanel2"));
    second->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel* panel : {first, second}) {
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
    // A right-aligned label drops the trailing blanks of its text when it
    // draws it; an indent of their width keeps the gap they stand for.
    const QString text = second->text();
    const QString blanks = text.mid(text.trimmed().size());
    second->setIndent(second->fontMetrics().horizontalAdvance(blanks));
    Form->StatusBar->addWidget(first);
    Form->StatusBar->addWidget(second, 1);
    // Room for the right edge of the last panel.
    Form->StatusBar->setContentsMargins(0, 0, 2, 0);
}

void TMainWindowForm::FixClientArea() {
    // The menu bar lies above the client area.
    const int menuHeight = Form->MainMenu->sizeHint().height();
    setFixedSize(ClientWidth, menuHeight + ClientHeight);
}

void TMainWindowForm::CentreOnDesktop() {
    const QRect desktop = screen()->availableGeometry();
    move(desktop.x() + (desktop.width() - width()) / 2,
         desktop.y() + (desktop.height() - height()) / 2);
}

void TMainWindowForm::FormCreate() {
    QListWidget* sayings = Form->Weisheiten;
    const auto count = static_cast<std::uint32_t>(sayings->count());
    ChosenSaying = static_cast<std::uint8_t>(Draw(Windows.Random, count));
    const QString latin = LatinHalf(sayings->item(ChosenSaying)->text());
    Form->Weisheit->setText(latin);
    // The translation is looked up by the Latin half: the first entry
    // with that Latin half gives it.
    for (int row = 0; row < sayings->count(); ++row) {
        const QString saying = sayings->item(row)->text();
        if (LatinHalf(saying) == latin) {
            Form->Weisheit->setToolTip(GermanHalf(saying));
            break;
        }
    }
}

void TMainWindowForm::SetHelpFile(const QString& helpFile) {
    HelpFileName = helpFile;
}

void TMainWindowForm::ShowHelp(int command, int data) {
    if (Help == nullptr) {
        QString error;
        Help = CreateHelpViewer(HelpFileName, this, error);
        if (Help == nullptr) {
            auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Hilfe"), error,
                                        QMessageBox::Ok, this);
            box->setObjectName(QStringLiteral("HelpNotLoadedMessage"));
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->open();
            return;
        }
    }
    QMetaObject::invokeMethod(Help, "Execute", Q_ARG(int, command), Q_ARG(int, data));
}

void TMainWindowForm::ShowWindowHelp(const QWidget* window) {
    const int context = window == nullptr ? 0 : window->property("helpContext").toInt();
    if (context != 0) {
        ShowHelp(HELP_CONTEXT, context);
    }
}

void TMainWindowForm::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    QCoreApplication::exit(0);
}

void TMainWindowForm::QuitProgram() {
    // Ends the event loop at once: no window is asked or closed first.
    QCoreApplication::exit(0);
}

void TMainWindowForm::StartVerbenmodul() {
    ShowModeless(Windows.Verbmodul);
}

void TMainWindowForm::StartNounmodul() {
    ShowModeless(Windows.Nomenmodulform);
}

void TMainWindowForm::StartAdjektivmodul() {
    ShowModeless(Windows.Adjektivmodul);
}

void TMainWindowForm::ShowVerbenQuiz() {
    ShowModeless(Windows.VerbenQuiz);
}

void TMainWindowForm::StartNounQuiz() {
    ShowModeless(Windows.QuizEinstellungen);
}

void TMainWindowForm::ShowFormBestimmen() {
    ShowModeless(Windows.FormBestimmen);
}

void TMainWindowForm::ShowLernstand() {
    if (Windows.Lernstand == nullptr) {
        Windows.Lernstand = new TLernstand(Windows, this);
    }
    ShowModeless(Windows.Lernstand);
}

void TMainWindowForm::ShowInfo() {
    ShowModeless(Windows.AboutBox);
}

void TMainWindowForm::Index1Click() {
    ShowHelp(HELP_CONTENTS, 0);
}

void TMainWindowForm::Inhalt1Click() {
    ShowHelp(HELP_FINDER, 0);
}

void TMainWindowForm::HilfezurHilfe1Click() {
    ShowHelp(HELP_HELPONHELP, 0);
}

void TMainWindowForm::Drucken1Click() {
    // Printing is explained in help topic 41; nothing is printed here.
    ShowHelp(HELP_CONTEXT, 41);
}

} // namespace sermora
