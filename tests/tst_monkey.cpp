// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded random walk through the whole program, as a pupil (or a cat on
// the keyboard) might drive it: clicks on every kind of button and menu
// item, random texts in every edit field, Enter, Escape, Tab and the
// program-wide shortcuts, windows closed and opened again, both quizzes
// started, answered, navigated and finished in any order. After every step
// the walk checks what must always hold, whatever was done before.
//
// SERMORA_MONKEY_STEPS (default 3000) and SERMORA_MONKEY_SEED (default 1)
// choose the length and the seed of the walk; the same seed replays the
// same walk. A failure names the seed, the step and the last actions.

#include "app/Program.h"
#include "grammar/AnswerCheck.h"
#include "grammar/BasicVocabulary.h"
#include "grammar/FormAnalysis.h"
#include "grammar/Utf8.h"
#include "quiz/Auswertung.h"
#include "quiz/NomenQuiz.h"
#include "quiz/NomenQuizKontrolle.h"
#include "quiz/QuizChain.h"
#include "quiz/Quizkontrolle.h"
#include "quiz/TaskQuestions.h"
#include "quiz/VerbenQuizWindow.h"
#include "quiz/WordQuestions.h"
#include "quiz/Wortliste.h"
#include "tests/WindowLookup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string_view>

using namespace sermora;
using testing::Window;

namespace {

// ---------------------------------------------------------------------------
// Messages of Qt during the walk

QtMessageHandler TestLibHandler = nullptr;
QStringList UnexpectedMessages;

// The headless platform cannot raise windows or grab the keyboard for a
// menu; those complaints say nothing about the program. Any other warning
// during the walk is a finding.
void WatchMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) {
        return;
    }
    if (type != QtDebugMsg && type != QtInfoMsg) {
        UnexpectedMessages << message;
    }
    TestLibHandler(type, context, message);
}

// ---------------------------------------------------------------------------
// Which actions may show which windows

const QString MainWindowName = QStringLiteral("TMainWindowForm");
const QString HelpViewerName = QStringLiteral("HelpViewer");

// A control (a button, a menu action) and the windows it may make visible.
struct TShowRule {
    const char* Window;
    const char* Control;
    std::initializer_list<const char*> Shows;
};

const TShowRule ShowRules[] = {
    {"TMainWindowForm", "ToolButton4", {"TVerbmodul"}},
    {"TMainWindowForm", "ToolButton5", {"TVerbenQuiz"}},
    {"TMainWindowForm", "ToolButton7", {"TNomenmodulform"}},
    {"TMainWindowForm", "ToolButton13", {"TQuizEinstellungen"}},
    {"TMainWindowForm", "ToolButton9", {"HelpViewer"}},
    {"TMainWindowForm", "ToolButton10", {"TAboutBox"}},
    {"TMainWindowForm", "ToolButton16", {"TLernstand"}},
    {"TMainWindowForm", "Lernstand1", {"TLernstand"}},
    {"TLernstand", "Runden", {"TFragenliste"}},
    {"TMainWindowForm", "Drucken1", {"HelpViewer"}},
    {"TMainWindowForm", "Verbenmodul1", {"TVerbmodul"}},
    {"TMainWindowForm", "Substantivmodul1", {"TNomenmodulform"}},
    {"TMainWindowForm", "VerbenQuiz1", {"TVerbenQuiz"}},
    {"TMainWindowForm", "SubstantivQuiz1", {"TQuizEinstellungen"}},
    {"TMainWindowForm", "Index1", {"HelpViewer"}},
    {"TMainWindowForm", "Inhalt1", {"HelpViewer"}},
    {"TMainWindowForm", "HilfezurHilfe1", {"HelpViewer"}},
    {"TMainWindowForm", "Info1", {"TAboutBox"}},
    {"TMainWindowForm", "ToolButton14", {"TAdjektivmodul"}},
    {"TMainWindowForm", "AdjektiveundPronomen1", {"TAdjektivmodul"}},
    {"TAdjektivmodul", "VokabelButton", {"TAusgabeAdjektiv"}},
    {"TAdjektivmodul", "Pronomen", {"TAusgabeAdjektiv"}},
    {"TMainWindowForm", "ToolButton15", {"TFormBestimmen"}},
    {"TMainWindowForm", "FormBestimmen1", {"TFormBestimmen"}},
    {"TVerbmodul", "Button1", {"TAusgabeAktiv", "TAusgabePassiv"}},
    {"TVerbmodul", "VokabelButton", {"TAusgabeAktiv", "TAusgabePassiv"}},
    {"TVerbmodul", "WeitereFormen", {"TNominalformen"}},
    {"TNomenmodulform", "DeclineNoun", {"TAusgabeDeklination"}},
    {"TNomenmodulform", "VokabelButton", {"TAusgabeDeklination"}},
    {"TVerbenQuiz", "StartButton", {"TQuizcontrol", "TFrageform"}},
    {"TQuizEinstellungen", "StartButton", {"TNounQuizControl", "TFrageform2"}},
    {"TQuizcontrol", "Finish", {"TAuswertungsForm"}},
    {"TNounQuizControl", "Finish2", {"TAuswertungsForm"}},
    {"TVerbenQuiz", "ListeBearbeiten", {"TWortliste (Verben)"}},
    {"TQuizEinstellungen", "ListeBearbeiten", {"TWortliste (Substantive)"}},
    {"TAuswertungsForm", "FragenAnsehen", {"TFragenliste"}},
    {"TAuswertungsForm",
     "Wiederholen",
     {"TQuizcontrol", "TFrageform", "TNounQuizControl", "TFrageform2"}},
};

// The program's twenty-one windows, in the order of their creation. The two
// list windows share their object name; the walk tells them apart by the
// quiz they serve.
const char* const WindowNames[] = {
    "TMainWindowForm",  "TVerbenQuiz",         "TNomenmodulform",     "TAboutBox",
    "TVerbmodul",       "TAusgabePassiv",      "TAusgabeAktiv",       "TFrageform",
    "TQuizcontrol",     "TAusgabeDeklination", "TAuswertungsForm",    "TQuizEinstellungen",
    "TNounQuizControl", "TFrageform2",         "TWortliste (Verben)", "TWortliste (Substantive)",
    "TFragenliste",     "TNominalformen",      "TAdjektivmodul",      "TAusgabeAdjektiv",
    "TFormBestimmen"};

// The name the walk knows a window by: its object name, and for a list
// window also its quiz.
QString NameOf(const QWidget* window) {
    if (const auto* list = qobject_cast<const TWortliste*>(window)) {
        return list->Kind() == TVocabularyKind::Verb ? QStringLiteral("TWortliste (Verben)")
                                                     : QStringLiteral("TWortliste (Substantive)");
    }
    return window->objectName();
}

// What the program-wide shortcuts (F1, Alt+V, Alt+S) may show from anywhere.
const std::initializer_list<const char*> ShortcutShows = {"HelpViewer", "TVerbmodul",
                                                          "TNomenmodulform"};

// The two things that must never be clicked or pressed: they end the
// program.
bool EndsProgram(const QString& name) {
    return name == QLatin1String("ToolButton1") || name == QLatin1String("Beenden1");
}

// ---------------------------------------------------------------------------
// Random texts

// Pieces a pupil might type, and pieces nobody should: umlauts, macrons
// (outside Latin-1), emoji (outside the 16-bit range), combining marks,
// direction marks, control characters and NUL.
const QStringList LatinWords = {
    "laud", "laudav", "laudat", "mon",    "monu",  "monit",  "aud",     "audiv", "audit",   "cap",
    "cep",  "capt",   "reg",    "rex",    "regis", "servus", "servi",   "nomen", "nominis", "res",
    "rei",  "gens",   "gentis", "turris", "mare",  "maris",  "fructus", "genu",  "x",       " "};
const QString Umlauts = QStringLiteral("äöüÄÖÜßéè");
const QString Macrons = QStringLiteral("āēīōūȳĀĒĪŌŪ");
const QStringList Oddities = {
    QStringLiteral("😀"),       QStringLiteral("🦉"),   QStringLiteral("👍🏽"),
    QStringLiteral("a\u0304"), QStringLiteral("\u200b"), QStringLiteral("\u202e"),
    QStringLiteral("\t"),      QStringLiteral("\r"),     QStringLiteral("\n"),
    QString(QChar(0x01)),      QString(QChar(0x1b)),     QString(QChar(0x7f)),
    QString(QChar(u'\0')),     QStringLiteral("\u00a0"), QStringLiteral("\U0001D11E")};

// Lines of a word list for the "Vokabel" fields: verbs and nouns, regular
// and irregular, with and without length marks and meanings, in the wrong
// window, and lines the reader refuses.
// clang-format off
const QStringList VocabularyLines = {
    "laudare, laudo, laudavi, laudatum", "laudāre, laudō, laudāvī, laudātum: loben",
    "moneo, monēre, monui, monitum", "capere, capio, cepi, captum", "ferre, fero, tuli, latum",
    "esse, sum, fui, futurus", "posse, possum, potui", "īre, eō, iī, itum", "velle, volo, volui, —",
    "facere, facio, feci, factum", "urbs, urbis f.: Stadt", "agricola, agricolae m.",
    "humus, humi f.", "mare, maris n.", "virgō, virginis f.", "cornū, cornūs n.",
    "hortari, hortor, hortatus sum", "regere", "xyz, abc, def", "-is", ", , ,", "urbs, urbis",
    "ama\u0304re, amo\u0304"};
// clang-format on

// Lines for the list windows: good ones (with and without length marks),
// lines of the other kind, lines the reader refuses.
const QStringList ListLines = {
    QStringLiteral("laudare, laudo, laudavi, laudatum: loben"),
    QStringLiteral("esse, sum, fui"),
    QStringLiteral("monēre, moneō, monuī, monitum"),
    QStringLiteral("timere, timeo, timui, —"),
    QStringLiteral("ferre, fero, tuli, latum"),
    QStringLiteral("urbs, urbis f.: Stadt"),
    QStringLiteral("mare, maris n."),
    QStringLiteral("rēs, reī f."),
    QStringLiteral("hortari, hortor, hortatus sum"),
    QStringLiteral("laud"),
    QString(),
};
// The long paste of a pupil who leaned on the keyboard.
constexpr int LongTextChars = 5000;

// ---------------------------------------------------------------------------
// The walk

// What one step of the walk does.
enum class TAction {
    ClickButton,
    ClickMenuItem,
    TypeText,
    PressKey,
    CloseWindow,
    ReopenWindow,
    StartQuiz,
    AnswerQuestion,
    NavigateQuiz,
    FinishQuiz,
    ActivateWindow,
    Sheet,
    EditList,
};

struct TActionKind {
    TAction Action;
    const char* Name;
    int Weight;
};

// How often each action comes up. The quiz actions are there because
// random clicks alone would hardly ever tick a tense and a class and press
// start.
constexpr TActionKind ActionKinds[] = {
    {TAction::ClickButton, "click", 30},      {TAction::ClickMenuItem, "menu", 8},
    {TAction::TypeText, "type", 20},          {TAction::PressKey, "key", 16},
    {TAction::CloseWindow, "close", 5},       {TAction::ReopenWindow, "reopen", 6},
    {TAction::StartQuiz, "start quiz", 4},    {TAction::AnswerQuestion, "answer", 14},
    {TAction::NavigateQuiz, "navigate", 6},   {TAction::FinishQuiz, "finish", 2},
    {TAction::ActivateWindow, "activate", 3}, {TAction::Sheet, "sheet", 4},
    {TAction::EditList, "edit list", 4},
};

// The windows of one quiz.
struct TQuiz {
    const char* Name;
    const char* Settings;
    const char* Control;
    const char* Question;
    const char* Finish;
};

constexpr std::array<TQuiz, 2> Quizzes = {{
    {"verb", "TVerbenQuiz", "TQuizcontrol", "TFrageform", "Finish"},
    {"noun", "TQuizEinstellungen", "TNounQuizControl", "TFrageform2", "Finish2"},
}};

// What the walk counts, for its summary and to prove it got everywhere.
struct TCoverage {
    std::map<QString, int> Actions;
    std::set<QString> WindowsSeen;
    int RunsStarted = 0;
    // Runs over the basic vocabulary or an own list.
    int WordRuns = 0;
    int Answers = 0;
    int Evaluations = 0;
    // Presses of the two "Übernehmen" buttons, by click, Enter or Alt+B.
    int LinesTaken = 0;
    int Reviews = 0;
    int Repeats = 0;
    // Menu items that had to be triggered because their menu did not open.
    int MenusNotOpened = 0;
    std::map<QString, int> MessageBoxes;
};

class TMonkey {
public:
    // Walks the program that is running now (its windows are found by
    // name); the walk's own choices come from `seed`.
    explicit TMonkey(std::uint32_t seed) : Rng(seed ^ 0x5eed5eedU) {
        for (const char* name : WindowNames) {
            ProgramWindows.push_back(Win(name));
        }
        FindCells();
        for (const char* window : {"TVerbmodul", "TNomenmodulform"}) {
            QObject::connect(Ctl<QPushButton>(window, "VokabelButton"), &QPushButton::clicked,
                             [this] { Seen.LinesTaken += 1; });
        }
    }

    // One random action; returns what it did.
    QString Step();

    // Everything that must hold now; each entry names one violation.
    QStringList Check();

    // Starts the next step: the windows visible now are the baseline of the
    // check that nothing shows a window it may not show.
    void BeginStep();

    // Closes any message box that popped up, as a pupil would, and counts it;
    // print dialogs, file dialogs and popup menus are cancelled first.
    // Returns the message boxes the program should never show.
    QStringList CloseMessageBoxes();

    const TCoverage& Coverage() const { return Seen; }

    // The primitives a step is made of; the scripted session uses them too.
    void Click(QAbstractButton* button);
    void ClickMenuItem(QAction* item);
    void Type(QLineEdit* edit, const QString& text, bool replace);
    void Key(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void CloseWindow(QWidget* window);
    void Activate(QWidget* window);
    void Settle();

    // A window by object name, and a control of a window; both looked up
    // once (the help viewer only exists after the first help request).
    QWidget* Win(const char* name) const;
    template <class T> T* Ctl(const char* window, const char* name) const {
        const QString key = QString::fromLatin1(window) + '/' + QString::fromLatin1(name);
        auto found = Controls.find(key);
        if (found == Controls.end()) {
            QWidget* w = Win(window);
            QWidget* control = w ? w->findChild<QWidget*>(QString::fromLatin1(name)) : nullptr;
            if (control == nullptr) {
                return nullptr;
            }
            found = Controls.emplace(key, control).first;
        }
        return qobject_cast<T*>(found->second);
    }
    const TQuizRun& RunOf(const TQuiz& quiz) const {
        return static_cast<TQuizControlWindow*>(Win(quiz.Control))->Run();
    }

    // Targeted steps that random clicks would rarely reach.
    void StartQuiz(const TQuiz& quiz);
    void AnswerQuestion(const TQuiz& quiz, int how);
    void ChooseDetermination(QWidget* window, const TQuizQuestion& question, int how);
    void FinishQuiz(const TQuiz& quiz);
    void EditList(const TQuiz& quiz);

private:
    void FindCells();
    std::vector<QWidget*> TrackedWindows() const;
    std::vector<QWidget*> VisibleWindows() const;
    QWidget* RandomVisibleWindow();
    void Allow(const QString& window, const QString& control);
    void AllowAllOf(const QString& window);

    QString ClickRandomButton();
    QString ClickRandomMenuItem();
    QString TypeRandomText();
    QString PressRandomKey();
    QString CloseRandomWindow();
    QString ReopenRandomWindow();
    QString StartRandomQuiz();
    QString AnswerRandomQuestion();
    QString NavigateRandomQuiz();
    QString FinishRandomQuiz();
    QString RandomSheetAction();
    QString ActivateRandomWindow();
    QString EditRandomList();
    void CheckNewRun(const TQuiz& quiz);

    QString RandomText();
    QString RandomPiece();
    void TypeByKeys(QLineEdit* edit, const QString& text);

    void CheckBars(QStringList& faults) const;
    void CheckQuestions(QStringList& faults) const;
    void CheckCells(QStringList& faults) const;
    void CheckShown(QStringList& faults) const;
    void CheckSettings(QStringList& faults) const;
    void CheckEvaluation(QStringList& faults) const;
    void CheckHints(QStringList& faults) const;
    void CheckLists(QStringList& faults) const;
    void CheckReview(QStringList& faults) const;

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(Rng); }
    bool Chance(int percent) { return Pick(100) < percent; }
    template <class T> T& PickOf(std::vector<T>& items) {
        return items[static_cast<std::size_t>(Pick(static_cast<int>(items.size())))];
    }

    std::mt19937 Rng;
    std::vector<QWidget*> ProgramWindows;
    mutable std::map<QString, QWidget*> WindowCache;
    mutable std::map<QString, QWidget*> Controls;
    // Conjugation and declension cells, found once: "table/cell" and label.
    std::vector<std::pair<QString, QLabel*>> Cells;
    std::set<QString> VisibleBefore;
    // What the windows hidden at the start of the step showed then.
    std::map<QString, QStringList> HiddenContents;
    std::set<QString> MayShow;
    TCoverage Seen;
    // Faults found while a step ran (a run that repeats a question too
    // early), reported by the next check.
    QStringList StepFaults;
    // Found by a click on "Falsche wiederholen", reported by the next Check.
    QStringList RepeatFaults;
};

// ---------------------------------------------------------------------------
// Primitives

QWidget* TMonkey::Win(const char* name) const {
    const QString key = QString::fromLatin1(name);
    auto found = WindowCache.find(key);
    if (found != WindowCache.end()) {
        return found->second;
    }
    QWidget* window = Window(key);
    if (key.startsWith(QLatin1String("TWortliste"))) {
        window = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (NameOf(widget) == key) {
                window = widget;
                static_cast<TWortliste*>(widget)->EnsureControls();
            }
        }
    }
    if (window != nullptr) {
        WindowCache.emplace(key, window);
    }
    return window;
}

void TMonkey::Settle() {
    // Twice: the first round delivers what the action posted (zero timers,
    // activations), the second what those in turn posted.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void TMonkey::Allow(const QString& window, const QString& control) {
    for (const TShowRule& rule : ShowRules) {
        if (window == QLatin1String(rule.Window) && control == QLatin1String(rule.Control)) {
            for (const char* shown : rule.Shows) {
                MayShow.insert(QString::fromLatin1(shown));
            }
        }
    }
}

// Keys and typed texts (Enter, access keys, a Tab that lands on a button)
// may do whatever some control of the window does, and the program-wide
// shortcuts act everywhere.
void TMonkey::AllowAllOf(const QString& window) {
    for (const TShowRule& rule : ShowRules) {
        if (window == QLatin1String(rule.Window)) {
            for (const char* shown : rule.Shows) {
                MayShow.insert(QString::fromLatin1(shown));
            }
        }
    }
    for (const char* shown : ShortcutShows) {
        MayShow.insert(QString::fromLatin1(shown));
    }
}

void TMonkey::Activate(QWidget* window) {
    window->activateWindow();
    Settle();
}

void TMonkey::Click(QAbstractButton* button) {
    if (button == nullptr || !button->isVisible() || EndsProgram(button->objectName())) {
        return;
    }
    Allow(NameOf(button->window()), button->objectName());
    // A click activates the window first.
    Activate(button->window());
    // Check boxes and radio buttons react to their indicator and caption;
    // their middle may lie right of both.
    const bool indicator = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
    const QPoint where = indicator ? QPoint(6, button->height() / 2) : button->rect().center();
    // "Falsche wiederholen" starts a run of exactly the questions of the
    // scored run that were not right, in their order.
    const bool repeat = button->objectName() == QLatin1String("Wiederholen") && button->isEnabled();
    QStringList toRepeat;
    std::vector<bool> running;
    if (repeat) {
        for (const TReviewRow& row :
             static_cast<TAuswertungsForm*>(Win("TAuswertungsForm"))->ScoredRows()) {
            if (row.Verdict != TReviewVerdict::Right) {
                toRepeat << QString::fromStdString(row.Question);
            }
        }
        for (const TQuiz& quiz : Quizzes) {
            running.push_back(Win(quiz.Control)->isVisible());
        }
    }
    QTest::mouseClick(button, Qt::LeftButton, {}, where);
    Settle();
    for (std::size_t i = 0; i < running.size(); ++i) {
        if (running[i] || !Win(Quizzes[i].Control)->isVisible()) {
            continue;
        }
        Seen.Repeats += 1;
        QStringList asked;
        for (const TQuizQuestion* q = RunOf(Quizzes[i]).FirstQuestion(); q != nullptr;
             q = q->Next) {
            asked << QString::fromStdString(q->QuestionText);
            if (q->Number != asked.size() || !q->GivenAnswer.empty()) {
                RepeatFaults << QStringLiteral("repeat run: question %1 numbered %2 or answered")
                                    .arg(asked.size())
                                    .arg(q->Number);
            }
        }
        if (asked != toRepeat) {
            RepeatFaults << QStringLiteral("repeat run asks [%1], not the wrong and open [%2]")
                                .arg(asked.join(" | "), toRepeat.join(" | "));
        }
    }
}

void TMonkey::ClickMenuItem(QAction* item) {
    if (item == nullptr || EndsProgram(item->objectName())) {
        return;
    }
    auto* main = static_cast<QMainWindow*>(Win("TMainWindowForm"));
    QMenuBar* bar = main->menuBar();
    QMenu* menu = nullptr;
    for (QAction* title : bar->actions()) {
        if (title->menu() != nullptr && title->menu()->actions().contains(item)) {
            menu = title->menu();
            Activate(main);
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
            Settle();
            break;
        }
    }
    Allow(MainWindowName, item->objectName());
    if (menu != nullptr && menu->isVisible()) {
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    } else {
        // The menu did not open (the headless platform refused the popup):
        // the item acts as its click would.
        Seen.MenusNotOpened += 1;
        item->trigger();
    }
    Settle();
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        Settle();
    }
}

void TMonkey::Key(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (target == nullptr || (key == Qt::Key_F4 && (modifiers & Qt::AltModifier))) {
        return;
    }
    AllowAllOf(NameOf(target->window()));
    QTest::keyClick(target, key, modifiers);
    Settle();
    // An access key presses its button visibly: the click follows a moment
    // later, and belongs to this step.
    QElapsedTimer waited;
    waited.start();
    auto pressed = [target] {
        const QList<QAbstractButton*> buttons = target->window()->findChildren<QAbstractButton*>();
        return std::any_of(buttons.begin(), buttons.end(),
                           [](const QAbstractButton* button) { return button->isDown(); });
    };
    while ((modifiers & Qt::AltModifier) && pressed() && waited.elapsed() < 1000) {
        QTest::qWait(10);
    }
}

// One key event per character, as a keyboard sends them. The test
// library types printable ASCII and the control characters of Backspace,
// Tab, Return and Escape only (it aborts on anything else); those four
// arrive as their keys, as from a keyboard. Every other character comes as
// an event that carries only its text, as from an input method.
void TMonkey::TypeByKeys(QLineEdit* edit, const QString& text) {
    const QList<uint> codePoints = text.toUcs4();
    for (uint codePoint : codePoints) {
        const bool key = (codePoint >= 0x20 && codePoint < 0x7f) || codePoint == '\b' ||
                         codePoint == '\t' || codePoint == '\r' || codePoint == 0x1b;
        if (key) {
            QTest::keyClick(edit, static_cast<char>(codePoint));
        } else {
            const char32_t wide = codePoint;
            const QString character = QString::fromUcs4(&wide, 1);
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, character, Qt::NoModifier);
        }
    }
}

void TMonkey::Type(QLineEdit* edit, const QString& text, bool replace) {
    if (edit == nullptr || !edit->isVisible()) {
        return;
    }
    AllowAllOf(NameOf(edit->window()));
    Activate(edit->window());
    QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
    if (replace) {
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    }
    const int how = text.size() > 60 ? 1 + Pick(2) : Pick(3);
    switch (how) {
    case 0:
        TypeByKeys(edit, text);
        break;
    case 1:
        // All at once, in one key event.
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, text, Qt::NoModifier);
        break;
    default:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        break;
    }
    Settle();
}

void TMonkey::CloseWindow(QWidget* window) {
    if (window == nullptr || window->objectName() == MainWindowName) {
        return;
    }
    // Closing the evaluation or a quiz window brings back the main window,
    // which is always open anyway.
    window->close();
    Settle();
}

// ---------------------------------------------------------------------------
// Windows

void TMonkey::FindCells() {
    static const char* const Prefixes[] = {"PresentAktivIndikativ",
                                           "PresentAktivKonjunktiv",
                                           "ImperfektAktivIndikativ",
                                           "ImperfektAktivKonjunktiv",
                                           "PerfektAktivIndikativ",
                                           "PerfektAktivKonjunktiv",
                                           "PluperfektAktivIndikativ",
                                           "PluperfektAktivKonjunktiv",
                                           "Futur1Aktiv",
                                           "Futur2Aktiv"};
    for (const char* table : {"TAusgabeAktiv", "TAusgabePassiv"}) {
        for (const char* prefix : Prefixes) {
            for (int person = 1; person <= 6; ++person) {
                const QString name = QString::fromLatin1(prefix) + QString::number(person);
                auto* cell = Win(table)->findChild<QLabel*>(name);
                Cells.emplace_back(QString::fromLatin1(table) + '/' + name, cell);
            }
        }
    }
    for (int form = 1; form <= 10; ++form) {
        const QString name = QStringLiteral("Label%1").arg(form);
        Cells.emplace_back("TAusgabeDeklination/" + name,
                           Win("TAusgabeDeklination")->findChild<QLabel*>(name));
    }
}

// The program's twenty-one windows and, once they exist, the help viewer and
// the progress window.
std::vector<QWidget*> TMonkey::TrackedWindows() const {
    std::vector<QWidget*> windows = ProgramWindows;
    if (QWidget* help = Win("HelpViewer")) {
        windows.push_back(help);
    }
    // The progress window is made the first time it is opened.
    if (QWidget* progress = Window(QStringLiteral("TLernstand"))) {
        windows.push_back(progress);
    }
    return windows;
}

std::vector<QWidget*> TMonkey::VisibleWindows() const {
    std::vector<QWidget*> visible;
    for (QWidget* window : TrackedWindows()) {
        if (window->isVisible()) {
            visible.push_back(window);
        }
    }
    return visible;
}

QWidget* TMonkey::RandomVisibleWindow() {
    std::vector<QWidget*> visible = VisibleWindows();
    return visible.empty() ? nullptr : PickOf(visible);
}

// Everything a window shows: texts, ticks, bars.
QStringList Contents(const QWidget* window) {
    QStringList contents;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->window() != window) {
            continue;
        }
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            contents << label->text();
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            contents << edit->text();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            contents << (button->isChecked() ? QStringLiteral("[x]") : QStringLiteral("[ ]"));
        } else if (const auto* bar = qobject_cast<const QProgressBar*>(widget)) {
            contents << QString::number(bar->value());
        } else if (const auto* text = qobject_cast<const QPlainTextEdit*>(widget)) {
            contents << text->toPlainText();
        }
    }
    return contents;
}

void TMonkey::BeginStep() {
    MayShow.clear();
    VisibleBefore.clear();
    HiddenContents.clear();
    for (QWidget* window : TrackedWindows()) {
        if (window->isVisible()) {
            VisibleBefore.insert(NameOf(window));
        } else {
            HiddenContents[NameOf(window)] = Contents(window);
        }
    }
}

QStringList TMonkey::CloseMessageBoxes() {
    QStringList unexpected;
    // Printing and saving open Qt's dialogs without waiting for them, and
    // the worksheet button a menu: a pupil who changed their mind.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible()) {
            continue;
        }
        if (qobject_cast<QFileDialog*>(widget) || widget->inherits("QPrintDialog")) {
            Seen.MessageBoxes[QStringLiteral("dialog ") + widget->objectName()] += 1;
            static_cast<QDialog*>(widget)->reject();
        } else if (auto* name = qobject_cast<QInputDialog*>(widget)) {
            // The name of a list to save: given, or thought better of.
            Seen.MessageBoxes[QStringLiteral("dialog ") + widget->objectName()] += 1;
            if (Chance(50)) {
                name->setTextValue(QStringLiteral("Lektion %1").arg(Pick(4)));
                name->accept();
            } else {
                name->reject();
            }
        } else if (qobject_cast<QMenu*>(widget) && widget->objectName() == "WorksheetMenu") {
            widget->close();
        }
    }
    Settle();
    for (int round = 0; round < 5; ++round) {
        QMessageBox* box = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* candidate = qobject_cast<QMessageBox*>(widget);
            if (candidate != nullptr && candidate->isVisible()) {
                box = candidate;
                break;
            }
        }
        if (box == nullptr) {
            // The file dialog of a list window: the pupil thinks better of it.
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* files = qobject_cast<QFileDialog*>(widget); files && files->isVisible()) {
                    Seen.MessageBoxes["file dialog of " + NameOf(files->parentWidget())] += 1;
                    files->reject();
                    Settle();
                }
            }
            break;
        }
        const QString source = box->parentWidget() ? box->parentWidget()->window()->objectName()
                                                   : QStringLiteral("(none)");
        Seen.MessageBoxes[source + ": " + box->text()] += 1;
        // The count fields are the only controls that refuse an entry, and
        // a worksheet of no question is refused.
        // The progress window asks before it empties the record.
        if (box->objectName() != QLatin1String("InvalidInputMessage") &&
            box->objectName() != QLatin1String("NoWorksheetMessage") &&
            box->objectName() != QLatin1String("ResetQuestion") &&
            !box->objectName().startsWith(QLatin1String("Liste"))) {
            unexpected << QStringLiteral("message box from %1: %2").arg(source, box->text());
        }
        QAbstractButton* button = box->buttons().isEmpty() ? nullptr : box->buttons().first();
        if (button != nullptr) {
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            box->close();
        }
        Settle();
    }
    return unexpected;
}

// ---------------------------------------------------------------------------
// Random steps

QString TMonkey::Step() {
    int total = 0;
    for (const TActionKind& kind : ActionKinds) {
        total += kind.Weight;
    }
    int roll = Pick(total);
    const TActionKind* chosen = &ActionKinds[0];
    for (const TActionKind& kind : ActionKinds) {
        if (roll < kind.Weight) {
            chosen = &kind;
            break;
        }
        roll -= kind.Weight;
    }
    Seen.Actions[QString::fromLatin1(chosen->Name)] += 1;
    QString what;
    switch (chosen->Action) {
    case TAction::ClickButton:
        what = ClickRandomButton();
        break;
    case TAction::ClickMenuItem:
        what = ClickRandomMenuItem();
        break;
    case TAction::TypeText:
        what = TypeRandomText();
        break;
    case TAction::PressKey:
        what = PressRandomKey();
        break;
    case TAction::CloseWindow:
        what = CloseRandomWindow();
        break;
    case TAction::ReopenWindow:
        what = ReopenRandomWindow();
        break;
    case TAction::StartQuiz:
        what = StartRandomQuiz();
        break;
    case TAction::AnswerQuestion:
        what = AnswerRandomQuestion();
        break;
    case TAction::NavigateQuiz:
        what = NavigateRandomQuiz();
        break;
    case TAction::FinishQuiz:
        what = FinishRandomQuiz();
        break;
    case TAction::ActivateWindow:
        what = ActivateRandomWindow();
        break;
    case TAction::Sheet:
        what = RandomSheetAction();
        break;
    case TAction::EditList:
        what = EditRandomList();
        break;
    }
    for (QWidget* window : VisibleWindows()) {
        Seen.WindowsSeen.insert(NameOf(window));
    }
    return what;
}

QString TMonkey::ClickRandomButton() {
    QWidget* window = RandomVisibleWindow();
    // The combo boxes of the adjective window: a degree or a pronoun.
    const QList<QComboBox*> combos = window->findChildren<QComboBox*>();
    if (!combos.isEmpty() && Chance(40)) {
        QComboBox* combo = combos[Pick(static_cast<int>(combos.size()))];
        const int index = Pick(combo->count());
        Allow(NameOf(window), combo->objectName());
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
        return "choose " + window->objectName() + "/" + combo->objectName() + " " +
               combo->itemText(index);
    }
    std::vector<QAbstractButton*> buttons;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // Every window is a child of the main window: only the window's own.
        if (button->window() == window && button->isVisible() &&
            !EndsProgram(button->objectName())) {
            buttons.push_back(button);
        }
    }
    if (buttons.empty()) {
        return "click: no button in " + window->objectName();
    }
    QAbstractButton* button = PickOf(buttons);
    const QString what =
        "click " + window->objectName() + "/" + button->objectName() + " (" + button->text() + ")";
    Click(button);
    return what;
}

// Printing, saving as PDF and copying, by shortcut or context menu, or a
// worksheet from a quiz settings window's menu.
QString TMonkey::RandomSheetAction() {
    QWidget* window = RandomVisibleWindow();
    if (auto* button = window->findChild<QPushButton*>("Arbeitsblatt")) {
        Click(button);
        auto* menu = button->findChild<QMenu*>("WorksheetMenu");
        const QList<QAction*> items = menu->actions();
        std::vector<QAction*> choices(items.begin(), items.end());
        QAction* item = PickOf(choices);
        const QString what = "worksheet " + window->objectName() + " (" + item->text() + ")";
        item->trigger();
        Settle();
        return what;
    }
    std::vector<QAction*> actions;
    for (QAction* action : window->actions()) {
        if (!action->shortcut().isEmpty()) {
            actions.push_back(action);
        }
    }
    if (actions.empty()) {
        return "sheet: nothing to print in " + window->objectName();
    }
    QAction* action = PickOf(actions);
    const QString what = "sheet " + window->objectName() + "/" + action->objectName();
    if (Chance(50)) {
        Activate(window);
        const QKeyCombination keys = action->shortcut()[0];
        QTest::keyClick(window, keys.key(), keys.keyboardModifiers());
    } else {
        action->trigger();
    }
    Settle();
    return what;
}

QString TMonkey::ClickRandomMenuItem() {
    std::vector<QAction*> items;
    auto* main = static_cast<QMainWindow*>(Win("TMainWindowForm"));
    for (QAction* title : main->menuBar()->actions()) {
        if (title->menu() == nullptr) {
            continue;
        }
        for (QAction* item : title->menu()->actions()) {
            if (!item->isSeparator() && !EndsProgram(item->objectName())) {
                items.push_back(item);
            }
        }
    }
    QAction* item = PickOf(items);
    const QString what = "menu " + item->objectName() + " (" + item->text() + ")";
    ClickMenuItem(item);
    return what;
}

QString TMonkey::RandomPiece() {
    switch (Pick(6)) {
    case 0:
    case 1:
        return LatinWords[Pick(static_cast<int>(LatinWords.size()))];
    case 2:
        return QString(Umlauts[Pick(static_cast<int>(Umlauts.size()))]);
    case 3:
        return QString(Macrons[Pick(static_cast<int>(Macrons.size()))]);
    case 4:
        return Oddities[Pick(static_cast<int>(Oddities.size()))];
    default:
        return QString(QChar(0x20 + Pick(0x5f)));
    }
}

QString TMonkey::RandomText() {
    // Mostly short, sometimes longer than any word form, now and then the
    // long paste.
    const int roll = Pick(100);
    const int pieces = roll < 70 ? Pick(6) : roll < 95 ? 8 + Pick(20) : -1;
    QString text;
    if (pieces < 0) {
        while (text.toUcs4().size() < LongTextChars) {
            text += RandomPiece();
        }
        return text;
    }
    for (int i = 0; i < pieces; ++i) {
        text += RandomPiece();
    }
    return text;
}

QString TMonkey::TypeRandomText() {
    QWidget* window = RandomVisibleWindow();
    std::vector<QLineEdit*> edits;
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        if (edit->window() == window && edit->isVisible()) {
            edits.push_back(edit);
        }
    }
    if (edits.empty()) {
        return "type: no edit in " + window->objectName();
    }
    QLineEdit* edit = PickOf(edits);
    // The count fields mostly get digits, so that runs of any length start;
    // the vocabulary fields mostly lines of a word list, often taken with
    // Enter.
    const bool count = edit->objectName() == QLatin1String("NoOfQuestions");
    const bool vocabulary = edit->objectName() == QLatin1String("Vokabel");
    QString text = RandomText();
    if (count && Chance(70)) {
        text = QString::number(Pick(100)).rightJustified(2, '0');
    } else if (vocabulary && Chance(70)) {
        text = VocabularyLines[Pick(static_cast<int>(VocabularyLines.size()))];
        if (Chance(50)) {
            text += '\r';
        }
    }
    const bool replace = vocabulary || Chance(60);
    Type(edit, text, replace);
    return QStringLiteral("type %1 chars into %2/%3%4")
        .arg(text.size())
        .arg(window->objectName(), edit->objectName(), replace ? " (replacing)" : "");
}

QString TMonkey::PressRandomKey() {
    struct TKey {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        const char* Name;
    };
    // Alt+F4 is left out: it ends the program. The access keys are those of
    // the captions ("&Los geht's!", "Alles markiere&n", "A&lle", ...).
    static const TKey Keys[] = {
        {Qt::Key_Return, {}, "Enter"},
        {Qt::Key_Enter, {}, "keypad Enter"},
        {Qt::Key_Escape, {}, "Escape"},
        {Qt::Key_Tab, {}, "Tab"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
        {Qt::Key_Space, {}, "Space"},
        {Qt::Key_Up, {}, "Up"},
        {Qt::Key_Down, {}, "Down"},
        {Qt::Key_Backspace, {}, "Backspace"},
        {Qt::Key_F1, {}, "F1"},
        {Qt::Key_V, Qt::AltModifier, "Alt+V"},
        {Qt::Key_S, Qt::AltModifier, "Alt+S"},
        {Qt::Key_L, Qt::AltModifier, "Alt+L"},
        {Qt::Key_N, Qt::AltModifier, "Alt+N"},
        {Qt::Key_E, Qt::AltModifier, "Alt+E"},
        {Qt::Key_A, Qt::AltModifier, "Alt+A"},
        {Qt::Key_I, Qt::AltModifier, "Alt+I"},
        {Qt::Key_K, Qt::AltModifier, "Alt+K"},
        {Qt::Key_C, Qt::AltModifier, "Alt+C"},
        {Qt::Key_O, Qt::AltModifier, "Alt+O"},
        {Qt::Key_B, Qt::AltModifier, "Alt+B"},
        {Qt::Key_T, Qt::AltModifier, "Alt+T"},
        {Qt::Key_D, Qt::AltModifier, "Alt+D"},
        {Qt::Key_F4, {}, "F4"},
    };
    const TKey& key = Keys[Pick(static_cast<int>(std::size(Keys)))];
    // Keys go where the focus is, in the window the pupil works in.
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || !focus->window()->isVisible() || Chance(30)) {
        QWidget* window = RandomVisibleWindow();
        Activate(window);
        focus = window->focusWidget() ? window->focusWidget() : window;
    }
    const QString what =
        QStringLiteral("key %1 in %2/%3")
            .arg(QLatin1String(key.Name), focus->window()->objectName(), focus->objectName());
    Key(focus, key.Key, key.Modifiers);
    return what;
}

QString TMonkey::CloseRandomWindow() {
    std::vector<QWidget*> closable;
    for (QWidget* window : VisibleWindows()) {
        if (window->objectName() != MainWindowName) {
            closable.push_back(window);
        }
    }
    if (closable.empty()) {
        return "close: nothing open";
    }
    QWidget* window = PickOf(closable);
    const QString what = "close " + window->objectName();
    CloseWindow(window);
    return what;
}

QString TMonkey::ReopenRandomWindow() {
    static const char* const Openable[] = {
        "TVerbmodul",     "TNomenmodulform",  "TVerbenQuiz",      "TQuizEinstellungen",
        "TAboutBox",      "HelpViewer",       "TAusgabeAktiv",    "TAusgabeDeklination",
        "TQuizcontrol",   "TNounQuizControl", "TAuswertungsForm", "TNominalformen",
        "TAdjektivmodul", "TAusgabeAdjektiv", "TFormBestimmen",
    };
    const QString target =
        QString::fromLatin1(Openable[Pick(static_cast<int>(std::size(Openable)))]);
    auto* main = Win("TMainWindowForm");
    auto toolButton = [&](const char* name) { Click(main->findChild<QToolButton*>(name)); };
    auto menuItem = [&](const char* name) { ClickMenuItem(main->findChild<QAction*>(name)); };
    if (target == "TVerbmodul") {
        Chance(50) ? toolButton("ToolButton4") : Key(main, Qt::Key_V, Qt::AltModifier);
    } else if (target == "TNomenmodulform") {
        Chance(50) ? menuItem("Substantivmodul1") : toolButton("ToolButton7");
    } else if (target == "TVerbenQuiz") {
        Chance(50) ? menuItem("VerbenQuiz1") : toolButton("ToolButton5");
    } else if (target == "TQuizEinstellungen") {
        Chance(50) ? menuItem("SubstantivQuiz1") : toolButton("ToolButton13");
    } else if (target == "TAboutBox") {
        Chance(50) ? menuItem("Info1") : toolButton("ToolButton10");
    } else if (target == "TAdjektivmodul") {
        Chance(50) ? menuItem("AdjektiveundPronomen1") : toolButton("ToolButton14");
    } else if (target == "TAusgabeAdjektiv") {
        toolButton("ToolButton14");
        auto* line = Ctl<QLineEdit>("TAdjektivmodul", "Vokabel");
        Type(line,
             Chance(50) ? QStringLiteral("acer, acris, acre") : QStringLiteral("felix, felicis"),
             true);
        Click(Ctl<QPushButton>("TAdjektivmodul", "VokabelButton"));
    } else if (target == "HelpViewer") {
        Key(RandomVisibleWindow(), Qt::Key_F1);
    } else if (target == "TAusgabeAktiv") {
        toolButton("ToolButton4");
        Click(Ctl<QPushButton>("TVerbmodul", "Button1"));
    } else if (target == "TFormBestimmen") {
        Chance(50) ? menuItem("FormBestimmen1") : toolButton("ToolButton15");
        auto* form = Ctl<QLineEdit>("TFormBestimmen", "Form");
        Type(form,
             Chance(50) ? LatinWords[Pick(static_cast<int>(LatinWords.size()))] : RandomText(),
             true);
        Key(form, Qt::Key_Return);
    } else if (target == "TNominalformen") {
        toolButton("ToolButton4");
        Click(Ctl<QPushButton>("TVerbmodul", "WeitereFormen"));
    } else if (target == "TAusgabeDeklination") {
        menuItem("Substantivmodul1");
        auto* genitive = Ctl<QLineEdit>("TNomenmodulform", "GenitivSing");
        if (genitive->text().size() < 2 || Chance(30)) {
            Type(genitive, LatinWords[Pick(static_cast<int>(LatinWords.size()))] + "is", true);
        }
        Click(Ctl<QPushButton>("TNomenmodulform", "DeclineNoun"));
    } else if (target == "TQuizcontrol") {
        StartQuiz(Quizzes[0]);
    } else if (target == "TNounQuizControl") {
        StartQuiz(Quizzes[1]);
    } else {
        const TQuiz& quiz = Quizzes[static_cast<std::size_t>(Pick(2))];
        if (!Win(quiz.Control)->isVisible()) {
            StartQuiz(quiz);
        }
        FinishQuiz(quiz);
    }
    return "reopen " + target;
}

void TMonkey::StartQuiz(const TQuiz& quiz) {
    auto* main = Win("TMainWindowForm");
    const bool verb = quiz.Settings == std::string_view("TVerbenQuiz");
    ClickMenuItem(main->findChild<QAction*>(verb ? "VerbenQuiz1" : "SubstantivQuiz1"));
    QWidget* settings = Win(quiz.Settings);
    // A few random ticks, or all of them at once; sometimes none, so that
    // the start button has to refuse.
    if (Chance(40)) {
        Click(settings->findChild<QPushButton*>("MarkAll"));
    }
    std::vector<QCheckBox*> boxes;
    for (QCheckBox* box : settings->findChildren<QCheckBox*>()) {
        boxes.push_back(box);
    }
    for (int ticks = Pick(6); ticks > 0; --ticks) {
        Click(PickOf(boxes));
    }
    // The words: mostly a list, so that runs over lists are common.
    if (Chance(60)) {
        static const char* const Sources[] = {"Beispielwoerter", "Grundwortschatz", "EigeneListe",
                                              "EigeneListe"};
        Click(settings->findChild<QRadioButton*>(Sources[Pick(4)]));
    }
    if (Chance(30)) {
        static const char* const Tasks[] = {"FormenBilden", "FormenBestimmen", "GrundformNennen"};
        Click(settings->findChild<QRadioButton*>(Tasks[Pick(3)]));
    }
    if (Chance(10)) {
        EditList(quiz);
    }
    if (Chance(60)) {
        const QString count = Chance(90) ? QString::number(Pick(100)).rightJustified(2, '0')
                                         : QString::number(Pick(10));
        Type(settings->findChild<QLineEdit*>("NoOfQuestions"), count, true);
        CloseMessageBoxes();
    }
    const bool wasRunning = Win(quiz.Control)->isVisible();
    if (Chance(70)) {
        Click(settings->findChild<QPushButton*>("StartButton"));
    } else {
        Key(settings, Qt::Key_L, Qt::AltModifier);
    }
    if (!wasRunning && Win(quiz.Control)->isVisible()) {
        Seen.RunsStarted += 1;
        CheckNewRun(quiz);
    }
}

// The different questions a run of the task can ask: every question of the
// building task, or, for the other tasks, every form with a right answer
// (a form that stands in several cells counts once). Counted only for a
// short list; in a long one no question may come twice in a run.
template <class TQuestions>
std::size_t PossibleQuestions(const TQuestions& questions, TQuizTask task,
                              std::span<const TVocabularyEntry> words) {
    if (task == TQuizTask::BuildForm) {
        return questions.QuestionCount();
    }
    if (questions.QuestionCount() > 3000) {
        return SIZE_MAX;
    }
    const TFormIndex index(std::vector<TVocabularyEntry>(words.begin(), words.end()));
    std::set<std::string> forms;
    for (std::size_t number = 0; number < questions.QuestionCount(); ++number) {
        const std::string form = questions.Question(number, nullptr)->CorrectAnswer;
        if (!TaskAnswer(task, form, index).empty()) {
            forms.insert(SpellingKey(form));
        }
    }
    return forms.size();
}

// With the basic vocabulary or an own list, no question of a new run comes
// again before every possible question was asked.
void TMonkey::CheckNewRun(const TQuiz& quiz) {
    std::size_t possible = 0;
    if (quiz.Settings == std::string_view("TVerbenQuiz")) {
        const auto* settings = static_cast<TVerbenQuiz*>(Win(quiz.Settings));
        if (settings->WordSource() == TWordSource::Examples) {
            return;
        }
        auto* list = static_cast<TWortliste*>(Win("TWortliste (Verben)"));
        const std::span<const TVocabularyEntry> words =
            settings->WordSource() == TWordSource::OwnList
                ? std::span<const TVocabularyEntry>(list->Entries())
                : BasicVerbEntries();
        possible = PossibleQuestions(TVerbWordQuestions(words, settings->Choices()),
                                     settings->Task(), words);
    } else {
        const auto* settings = static_cast<TQuizEinstellungen*>(Win(quiz.Settings));
        if (settings->WordSource() == TWordSource::Examples) {
            return;
        }
        auto* list = static_cast<TWortliste*>(Win("TWortliste (Substantive)"));
        const std::span<const TVocabularyEntry> words =
            settings->WordSource() == TWordSource::OwnList
                ? std::span<const TVocabularyEntry>(list->Entries())
                : BasicNounEntries();
        possible = PossibleQuestions(TNounWordQuestions(words, settings->Choices()),
                                     settings->Task(), words);
    }
    Seen.WordRuns += 1;
    if (possible == 0) {
        StepFaults << QStringLiteral("%1 started a run with nothing to ask").arg(quiz.Settings);
        return;
    }
    std::set<std::string> round;
    for (const TQuizQuestion* q = RunOf(quiz).FirstQuestion(); q != nullptr; q = q->Next) {
        if (round.size() == possible) {
            round.clear();
        }
        if (!round.insert(q->QuestionText).second) {
            StepFaults << QStringLiteral("%1: question %2 (%3) repeats before all %4 were asked")
                              .arg(quiz.Control)
                              .arg(q->Number)
                              .arg(QString::fromStdString(q->QuestionText))
                              .arg(possible);
        }
    }
}

// Opens a quiz's list window and types, pastes or deletes lines.
void TMonkey::EditList(const TQuiz& quiz) {
    QWidget* settings = Win(quiz.Settings);
    if (!settings->isVisible()) {
        return;
    }
    Click(settings->findChild<QPushButton*>("ListeBearbeiten"));
    const bool verb = quiz.Settings == std::string_view("TVerbenQuiz");
    QWidget* list = Win(verb ? "TWortliste (Verben)" : "TWortliste (Substantive)");
    auto* edit = list->findChild<QPlainTextEdit*>("Vokabeln");
    if (!list->isVisible()) {
        return;
    }
    Activate(list);
    QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, edit->viewport()->rect().center());
    if (Chance(20)) {
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
    }
    // Lines pasted at the cursor, good and bad, or random text.
    QStringList lines;
    for (int n = Pick(6); n > 0; --n) {
        lines << ListLines[Pick(static_cast<int>(ListLines.size()))];
    }
    QGuiApplication::clipboard()->setText(Chance(80) ? lines.join('\n') + '\n' : RandomText());
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    Settle();
}

QString TMonkey::EditRandomList() {
    const TQuiz& quiz = Quizzes[static_cast<std::size_t>(Pick(2))];
    if (!Win(quiz.Settings)->isVisible()) {
        auto* main = Win("TMainWindowForm");
        const bool verb = &quiz == &Quizzes[0];
        ClickMenuItem(main->findChild<QAction*>(verb ? "VerbenQuiz1" : "SubstantivQuiz1"));
    }
    EditList(quiz);
    return QStringLiteral("edit the %1 list").arg(QLatin1String(quiz.Name));
}

QString TMonkey::StartRandomQuiz() {
    const TQuiz& quiz = Quizzes[static_cast<std::size_t>(Pick(2))];
    StartQuiz(quiz);
    return QStringLiteral("start the %1 quiz").arg(QLatin1String(quiz.Name));
}

// how: 0 right, 1 wrong, 2 empty, 3 random text.
void TMonkey::AnswerQuestion(const TQuiz& quiz, int how) {
    QWidget* window = Win(quiz.Question);
    auto* answer = window->findChild<QLineEdit*>("Answer");
    const TQuizQuestion* question = RunOf(quiz).CurrentQuestion();
    if (question == nullptr) {
        return;
    }
    if (question->Task == TQuizTask::DetermineForm && answer->isEnabled()) {
        ChooseDetermination(window, *question, how);
        Key(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Return);
        Seen.Answers += 1;
        return;
    }
    const QString right = QString::fromStdString(question->CorrectAnswer);
    const QString text = how == 0   ? right
                         : how == 1 ? right + "x"
                         : how == 2 ? QString()
                                    : RandomText();
    if (answer->isEnabled()) {
        Type(answer, text, true);
        Key(answer, Qt::Key_Return);
        Seen.Answers += 1;
    }
    // Often a second Enter: "Nächstes" has the focus by then.
    if (Chance(60) && window->isVisible()) {
        Key(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Return);
    }
}

// The boxes of a determination: the words of the first right answer
// (how 0), or anything.
void TMonkey::ChooseDetermination(QWidget* window, const TQuizQuestion& question, int how) {
    const QString first = QString::fromStdString(question.CorrectAnswer).section(" oder ", 0, 0);
    for (QComboBox* box :
         window->findChild<QWidget*>("Bestimmungsfelder")->findChildren<QComboBox*>()) {
        if (!box->isVisible()) {
            continue;
        }
        int index = how == 0 ? -1 : Pick(box->count() + 1) - 1;
        for (int item = 0; how == 0 && item < box->count(); ++item) {
            if ((' ' + first + ' ').contains(' ' + box->itemText(item) + ' ')) {
                index = item;
            }
        }
        box->setFocus();
        box->setCurrentIndex(index);
    }
}

QString TMonkey::AnswerRandomQuestion() {
    std::vector<const TQuiz*> running;
    for (const TQuiz& quiz : Quizzes) {
        if (Win(quiz.Question)->isVisible()) {
            running.push_back(&quiz);
        }
    }
    if (running.empty()) {
        return StartRandomQuiz();
    }
    const TQuiz& quiz = *PickOf(running);
    const int how = Pick(4);
    AnswerQuestion(quiz, how);
    static const char* const Hows[] = {"right", "wrong", "empty", "random"};
    return QStringLiteral("answer the %1 quiz (%2)")
        .arg(QLatin1String(quiz.Name), QLatin1String(Hows[how]));
}

QString TMonkey::NavigateRandomQuiz() {
    const TQuiz& quiz = Quizzes[static_cast<std::size_t>(Pick(2))];
    QWidget* control = Win(quiz.Control);
    if (!control->isVisible()) {
        return StartRandomQuiz();
    }
    static const char* const Buttons[] = {"SpeedButton1", "SpeedButton5", "SpeedButton3",
                                          "SpeedButton4"};
    const char* name = Buttons[Pick(4)];
    Click(control->findChild<QToolButton*>(name));
    return QStringLiteral("navigate the %1 quiz: %2")
        .arg(QLatin1String(quiz.Name), QLatin1String(name));
}

void TMonkey::FinishQuiz(const TQuiz& quiz) {
    QWidget* control = Win(quiz.Control);
    if (!control->isVisible()) {
        return;
    }
    Click(control->findChild<QToolButton*>(quiz.Finish));
    QWidget* evaluation = Win("TAuswertungsForm");
    if (evaluation->isVisible()) {
        Seen.Evaluations += 1;
        // Random clicks alone would seldom look at the list or repeat.
        if (Chance(40)) {
            Click(evaluation->findChild<QPushButton*>("FragenAnsehen"));
            Seen.Reviews += Win("TFragenliste")->isVisible() ? 1 : 0;
        }
        if (Chance(40)) {
            Click(evaluation->findChild<QPushButton*>("Wiederholen"));
        }
    }
}

QString TMonkey::FinishRandomQuiz() {
    const TQuiz& quiz = Quizzes[static_cast<std::size_t>(Pick(2))];
    FinishQuiz(quiz);
    return QStringLiteral("finish the %1 quiz").arg(QLatin1String(quiz.Name));
}

QString TMonkey::ActivateRandomWindow() {
    QWidget* window = RandomVisibleWindow();
    Activate(window);
    return "activate " + window->objectName();
}

// ---------------------------------------------------------------------------
// Invariants

int NumberIn(const QLabel* label, bool* ok) {
    return label->text().toInt(ok);
}

void TMonkey::CheckBars(QStringList& faults) const {
    for (const TQuiz& quiz : Quizzes) {
        const QString control = QString::fromLatin1(quiz.Control);
        const TQuizRun& run = RunOf(quiz);
        struct TRow {
            const char* Bar;
            const char* Label;
            int Percent; // of the run
        };
        const TRow rows[] = {{"ProgressBar1", "Label4", run.AnsweredPercent()},
                             {"ProgressBar2", "Label3", run.CorrectPercent()}};
        for (const auto& [barName, labelName, percent] : rows) {
            const auto* bar = Ctl<QProgressBar>(quiz.Control, barName);
            const auto* label = Ctl<QLabel>(quiz.Control, labelName);
            bool ok = false;
            const int shown = NumberIn(label, &ok);
            if (bar->value() < 0 || bar->value() > 100 || bar->minimum() != 0 ||
                bar->maximum() != 100) {
                faults << QStringLiteral("%1/%2 at %3 of %4..%5")
                              .arg(control, barName)
                              .arg(bar->value())
                              .arg(bar->minimum())
                              .arg(bar->maximum());
            }
            if (!ok || shown < 0 || shown > 100) {
                faults
                    << QStringLiteral("%1/%2 shows \"%3\"").arg(control, labelName, label->text());
            } else if (shown != bar->value()) {
                faults << QStringLiteral("%1/%2 shows %3 but its bar %4")
                              .arg(control, labelName)
                              .arg(shown)
                              .arg(bar->value());
            }
            // While a run is open its bars are never out of date: every
            // check and every start refreshes them.
            if (Win(quiz.Control)->isVisible() && bar->value() != percent) {
                faults << QStringLiteral("%1/%2 at %3 in a run at %4 %")
                              .arg(control, barName)
                              .arg(bar->value())
                              .arg(percent);
            }
        }
    }
}

void TMonkey::CheckQuestions(QStringList& faults) const {
    static const QRegularExpression Caption(QStringLiteral("^Frage (\\d+):$"));
    for (const TQuiz& quiz : Quizzes) {
        QWidget* question = Win(quiz.Question);
        QWidget* control = Win(quiz.Control);
        if (question->isVisible() != control->isVisible()) {
            faults << QStringLiteral("%1 is %2 but %3 is %4")
                          .arg(question->objectName(), question->isVisible() ? "open" : "hidden",
                               control->objectName(), control->isVisible() ? "open" : "hidden");
        }
        if (!question->isVisible()) {
            continue;
        }
        const TQuizRun& run = RunOf(quiz);
        const QString caption = Ctl<QLabel>(quiz.Question, "QuestionNo")->text();
        const QRegularExpressionMatch match = Caption.match(caption);
        const int number = match.hasMatch() ? match.captured(1).toInt() : -1;
        if (!match.hasMatch() || number < 1 || number > run.QuestionCount()) {
            faults << QStringLiteral("%1 shows \"%2\" in a run of %3")
                          .arg(question->objectName(), caption)
                          .arg(run.QuestionCount());
        } else if (run.CurrentQuestion() == nullptr || run.CurrentQuestion()->Number != number) {
            faults << QStringLiteral("%1 shows \"%2\", not the current question")
                          .arg(question->objectName(), caption);
        } else if (Ctl<QLabel>(quiz.Question, "Question")->text() !=
                   QString::fromStdString(run.CurrentQuestion()->QuestionText)) {
            faults << question->objectName() + " shows another question's text";
        }
        const QString verdict = Ctl<QLabel>(quiz.Question, "Correct")->text();
        if (CharCount(verdict.toStdString()) > MaxQuizTextChars) {
            faults << QStringLiteral("%1/Correct holds %2 characters")
                          .arg(question->objectName())
                          .arg(CharCount(verdict.toStdString()));
        }
    }
}

void TMonkey::CheckCells(QStringList& faults) const {
    for (const auto& [name, cell] : Cells) {
        if (cell == nullptr) {
            faults << name + " is missing";
            continue;
        }
        const std::string text = cell->text().toStdString();
        if (CharCount(text) > MaxWordChars) {
            faults << QStringLiteral("%1 holds %2 characters: \"%3\"")
                          .arg(name)
                          .arg(CharCount(text))
                          .arg(cell->text());
        }
        // The walk never types the replacement character: one in a cell is
        // a character the engine cut in half.
        if (cell->text().contains(QChar::ReplacementCharacter)) {
            faults << name + " holds a broken character: \"" + cell->text() + "\"";
        }
    }
}

void TMonkey::CheckShown(QStringList& faults) const {
    if (!Win("TMainWindowForm")->isVisible()) {
        faults << "the main window is hidden";
    }
    for (QWidget* window : VisibleWindows()) {
        const QString name = NameOf(window);
        if (name != MainWindowName && !VisibleBefore.count(name) && !MayShow.count(name)) {
            faults << name + " became visible although nothing done in this step shows it";
        }
    }
    // Nothing changes in a window while it stays hidden: it keeps what it
    // showed for the next time it is shown. (A window that the step may have
    // shown and hidden again, as a quiz start does with its settings, is
    // not known to have stayed hidden.)
    for (QWidget* window : TrackedWindows()) {
        const auto before = HiddenContents.find(NameOf(window));
        if (!window->isVisible() && !MayShow.count(NameOf(window)) &&
            before != HiddenContents.end() && before->second != Contents(window)) {
            faults << NameOf(window) + " changed while it was hidden";
        }
    }
}

void TMonkey::CheckSettings(QStringList& faults) const {
    struct TGroup {
        const char* Window;
        std::initializer_list<const char*> Buttons;
    };
    static const TGroup Groups[] = {
        {"TVerbmodul",
         {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4", "RadioButton5"}},
        {"TNomenmodulform", {"SexMale", "SexFemale", "SexNeutral", "sexunknown"}},
        {"TNomenmodulform", {"aoDekl", "kDekl", "mDekl", "eDekl", "uDekl", "iDekl", "unknownDekl"}},
        {"TVerbenQuiz", {"Beispielwoerter", "Grundwortschatz", "EigeneListe"}},
        {"TQuizEinstellungen", {"Beispielwoerter", "Grundwortschatz", "EigeneListe"}},
    };
    for (const TGroup& group : Groups) {
        QStringList checked;
        for (const char* name : group.Buttons) {
            if (Ctl<QRadioButton>(group.Window, name)->isChecked()) {
                checked << QString::fromLatin1(name);
            }
        }
        // An irregular verb's line leaves the conjugation classes unchecked:
        // it belongs to none of them.
        const bool noneAllowed = group.Window == std::string_view("TVerbmodul");
        if (checked.size() > 1 || (checked.isEmpty() && !noneAllowed)) {
            faults << QStringLiteral("%1: radio buttons checked: [%2]")
                          .arg(QLatin1String(group.Window), checked.join(", "));
        }
    }
    for (const char* name : {"CheckBox7", "CheckBox8", "CheckBox19", "CheckBox20"}) {
        if (Ctl<QCheckBox>("TVerbenQuiz", name)->isChecked()) {
            faults << QStringLiteral("TVerbenQuiz/%1 (future subjunctive) is ticked").arg(name);
        }
    }
    for (const TQuiz& quiz : Quizzes) {
        const QString count = Ctl<QLineEdit>(quiz.Settings, "NoOfQuestions")->text();
        if (count.size() > 2) {
            faults << QStringLiteral("%1/NoOfQuestions holds \"%2\"")
                          .arg(QLatin1String(quiz.Settings), count);
        }
    }
}

void TMonkey::CheckEvaluation(QStringList& faults) const {
    auto number = [this](const char* label) {
        bool ok = false;
        const int value = NumberIn(Ctl<QLabel>("TAuswertungsForm", label), &ok);
        return ok ? value : -1;
    };
    const int count = number("Label10");
    const int answered = number("Label3");
    const int correct = number("Label4");
    const int percent = number("Label5");
    const int grade = number("Label7");
    if (count < 0 || count > MaxQuestionCount || answered < 0 || answered > count || correct < 0 ||
        correct > answered || percent < 0 || percent > 100 || grade < 1 || grade > 6) {
        faults << QStringLiteral("evaluation reads %1 questions, %2 answered, %3 right, %4 %, "
                                 "grade %5")
                      .arg(count)
                      .arg(answered)
                      .arg(correct)
                      .arg(percent)
                      .arg(grade);
    }
}

void TMonkey::CheckHints(QStringList& faults) const {
    for (const char* window : {"TVerbmodul", "TNomenmodulform"}) {
        const auto* hint = Ctl<QLabel>(window, "VokabelHinweis");
        if (hint->heightForWidth(hint->width()) > hint->height() ||
            hint->geometry().bottom() >= hint->window()->height()) {
            faults << QStringLiteral("%1/VokabelHinweis is cut off: \"%2\"")
                          .arg(QLatin1String(window), hint->text());
        }
    }
}

// The hint of a list window agrees with its lines: the usable ones
// counted, every other non-blank line named.
void TMonkey::CheckLists(QStringList& faults) const {
    for (const char* name : {"TWortliste (Verben)", "TWortliste (Substantive)"}) {
        const auto* list = static_cast<const TWortliste*>(Win(name));
        const QString hint = list->findChild<QLabel*>("ListeHinweis")->text();
        const QStringList lines =
            list->findChild<QPlainTextEdit*>("Vokabeln")->toPlainText().split('\n');
        // Blank as the reader sees it: ASCII blanks and no-break spaces.
        static const QRegularExpression Blank(QStringLiteral("^[ \\t\\r\\v\\f\\x{a0}]*$"));
        qsizetype nonBlank = 0;
        for (const QString& line : lines) {
            nonBlank += Blank.match(line).hasMatch() ? 0 : 1;
        }
        const auto usable = static_cast<qsizetype>(list->EditedEntries().size());
        const QString counted = usable == 1 ? QStringLiteral("1 Zeile verwendbar.")
                                            : QStringLiteral("%1 Zeilen verwendbar.").arg(usable);
        const qsizetype named =
            hint.count(QRegularExpression(QStringLiteral("(^|\n)Zeile \\d+ \\(")));
        if (!hint.contains(counted) || usable + named != nonBlank) {
            faults << QStringLiteral("%1: %2 usable and %3 named of %4 lines, hint \"%5\"")
                          .arg(QLatin1String(name))
                          .arg(usable)
                          .arg(named)
                          .arg(nonBlank)
                          .arg(hint.left(200));
        }
    }
}

// The review list has one row per question of the run the evaluation
// scored; rows of a wrong or open question say so.
void TMonkey::CheckReview(QStringList& faults) const {
    const auto& rows = static_cast<TAuswertungsForm*>(Win("TAuswertungsForm"))->ScoredRows();
    const auto* list = Ctl<QTableWidget>("TFragenliste", "Liste");
    if (!Win("TFragenliste")->isVisible()) {
        return;
    }
    if (list->rowCount() != static_cast<int>(rows.size())) {
        faults << QStringLiteral("the review list has %1 rows for a run of %2 questions")
                      .arg(list->rowCount())
                      .arg(rows.size());
        return;
    }
    for (int r = 0; r < list->rowCount(); ++r) {
        const auto& row = rows[static_cast<std::size_t>(r)];
        const QString verdict = list->item(r, 4)->text();
        if (list->item(r, 0)->text() != QString::number(r + 1) ||
            (verdict == "richtig") != (row.Verdict == TReviewVerdict::Right)) {
            faults << QStringLiteral("review row %1 reads %2, %3")
                          .arg(r + 1)
                          .arg(list->item(r, 0)->text(), verdict);
        }
    }
}

QStringList TMonkey::Check() {
    QStringList faults = StepFaults + RepeatFaults;
    StepFaults.clear();
    RepeatFaults.clear();
    CheckLists(faults);
    CheckReview(faults);
    CheckShown(faults);
    CheckBars(faults);
    CheckQuestions(faults);
    CheckCells(faults);
    CheckSettings(faults);
    CheckEvaluation(faults);
    CheckHints(faults);
    return faults;
}

// ---------------------------------------------------------------------------
// Settings of the walk

int StepsToWalk() {
    bool ok = false;
    const int steps = qEnvironmentVariableIntValue("SERMORA_MONKEY_STEPS", &ok);
    return ok && steps >= 0 ? steps : 3000;
}

std::uint32_t SeedOfWalk() {
    bool ok = false;
    const uint seed = qEnvironmentVariable("SERMORA_MONKEY_SEED").toUInt(&ok);
    return ok ? seed : 1U;
}

// Resident memory now, from /proc.
long ResidentKiB() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

long PeakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The last actions of the walk, for the report of a failure.
class TRecentActions {
public:
    void Add(int step, const QString& what) {
        Actions.push_back(QStringLiteral("  %1: %2").arg(step).arg(what));
        if (Actions.size() > 25) {
            Actions.pop_front();
        }
    }
    QString Text() const {
        QStringList lines(Actions.begin(), Actions.end());
        return lines.join('\n');
    }

private:
    std::deque<QString> Actions;
};

QString FailureReport(std::uint32_t seed, int step, const QStringList& faults,
                      const TRecentActions& recent) {
    return QStringLiteral("seed %1, step %2:\n  %3\nlast actions:\n%4")
        .arg(seed)
        .arg(step)
        .arg(faults.join("\n  "), recent.Text());
}

// ---------------------------------------------------------------------------
// Faults the invariants must see: each breaks one on purpose.

struct TFaultCase {
    const char* Name;
    std::function<void(TMonkey&)> Inject;
    const char* Reported;
};

const std::vector<TFaultCase>& FaultCases() {
    static const std::vector<TFaultCase> cases = {
        {"conjugation cell of 31 characters",
         [](TMonkey& m) {
             m.Ctl<QLabel>("TAusgabePassiv", "Futur2Aktiv6")->setText(QString(31, 'a'));
         },
         "TAusgabePassiv/Futur2Aktiv6 holds 31 characters"},
        {"30 macrons are 30 characters",
         [](TMonkey& m) {
             m.Ctl<QLabel>("TAusgabeAktiv", "PresentAktivIndikativ1")
                 ->setText(QString(30, QChar(0x101)));
             // As if a step had filled the table.
             m.BeginStep();
         },
         ""},
        {"hidden window changed",
         [](TMonkey& m) { m.Ctl<QLineEdit>("TVerbmodul", "Wortstamm")->setText("laud"); },
         "TVerbmodul changed while it was hidden"},
        {"declension cell with a broken character",
         [](TMonkey& m) {
             m.Ctl<QLabel>("TAusgabeDeklination", "Label3")->setText(QStringLiteral("serv\uFFFD"));
         },
         "TAusgabeDeklination/Label3 holds a broken character"},
        {"percentage above 100",
         [](TMonkey& m) { m.Ctl<QLabel>("TNounQuizControl", "Label4")->setText("101"); },
         "TNounQuizControl/Label4 shows \"101\""},
        {"percentage that is not the bar's",
         [](TMonkey& m) { m.Ctl<QLabel>("TQuizcontrol", "Label3")->setText("7"); },
         "TQuizcontrol/Label3 shows 7 but its bar 0"},
        {"window shown by nothing", [](TMonkey& m) { m.Win("TAboutBox")->show(); },
         "TAboutBox became visible"},
        {"main window hidden", [](TMonkey& m) { m.Win("TMainWindowForm")->hide(); },
         "the main window is hidden"},
        {"question window without its control window",
         [](TMonkey& m) { m.Win("TFrageform2")->show(); },
         "TFrageform2 is open but TNounQuizControl is hidden"},
        {"future subjunctive ticked",
         [](TMonkey& m) { m.Ctl<QCheckBox>("TVerbenQuiz", "CheckBox19")->setChecked(true); },
         "TVerbenQuiz/CheckBox19 (future subjunctive) is ticked"},
        {"grade out of range",
         [](TMonkey& m) { m.Ctl<QLabel>("TAuswertungsForm", "Label7")->setText("7"); }, "grade 7"},
        {"vocabulary hint cut off",
         [](TMonkey& m) {
             m.Ctl<QLabel>("TNomenmodulform", "VokabelHinweis")
                 ->setText(QString("Verstanden ").repeated(100));
         },
         "TNomenmodulform/VokabelHinweis is cut off"},
        {"more right than answered",
         [](TMonkey& m) { m.Ctl<QLabel>("TAuswertungsForm", "Label4")->setText("1"); },
         "0 answered, 1 right"},
    };
    return cases;
}

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { TestLibHandler = qInstallMessageHandler(WatchMessages); }
    void init() { UnexpectedMessages.clear(); }

    void invariantsSeeFaults_data();
    void invariantsSeeFaults();
    void scriptedSession();
    void walk();
};

void TestMonkey::invariantsSeeFaults_data() {
    QTest::addColumn<int>("index");
    const auto& cases = FaultCases();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        QTest::newRow(cases[i].Name) << static_cast<int>(i);
    }
}

// A walk whose checks cannot fail finds nothing: every check must notice
// the fault it is there for, and a sound state must pass.
void TestMonkey::invariantsSeeFaults() {
    QFETCH(int, index);
    const TFaultCase& fault = FaultCases()[static_cast<std::size_t>(index)];
    Program program(7);
    program.show();
    TMonkey monkey(7);
    monkey.BeginStep();
    QVERIFY2(monkey.Check().isEmpty(), qPrintable(monkey.Check().join('\n')));
    fault.Inject(monkey);
    const QStringList faults = monkey.Check();
    if (QByteArray(fault.Reported).isEmpty()) {
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        return;
    }
    const bool named = std::any_of(faults.begin(), faults.end(), [&](const QString& text) {
        return text.contains(QLatin1String(fault.Reported));
    });
    QVERIFY2(named, qPrintable(faults.join('\n')));
}

// A fixed session through every window, the invariants checked after every
// step: it is what scripts/valgrind.sh runs under memcheck.
void TestMonkey::scriptedSession() {
    Program program(42);
    program.show();
    QVERIFY(QTest::qWaitForWindowExposed(Window(MainWindowName)));
    TMonkey m(42);
    QWidget* main = m.Win("TMainWindowForm");
    int step = 0;
    TRecentActions recent;
    // Runs one step and checks everything after it.
    auto run = [&](const QString& what, const std::function<void()>& action) {
        m.BeginStep();
        action();
        QStringList faults = m.CloseMessageBoxes();
        faults += m.Check();
        recent.Add(++step, what);
        if (!faults.isEmpty()) {
            QTest::qFail(qPrintable(FailureReport(42, step, faults, recent)), __FILE__, __LINE__);
            return false;
        }
        return true;
    };
    auto tool = [&](const char* name) { return main->findChild<QToolButton*>(name); };
    auto action = [&](const char* name) { return main->findChild<QAction*>(name); };

    // Every module window and the About box, from menu and tool bar.
    QVERIFY(run("open the verb module", [&] { m.Click(tool("ToolButton4")); }));
    QVERIFY(run("open the noun module", [&] { m.ClickMenuItem(action("Substantivmodul1")); }));
    QVERIFY(run("open the verb quiz", [&] { m.Click(tool("ToolButton5")); }));
    QVERIFY(run("open the noun quiz", [&] { m.ClickMenuItem(action("SubstantivQuiz1")); }));
    QVERIFY(run("open the About box", [&] { m.ClickMenuItem(action("Info1")); }));
    QVERIFY(m.Win("TAboutBox")->isVisible());
    QVERIFY(
        run("close the About box", [&] { m.Click(m.Ctl<QPushButton>("TAboutBox", "OKButton")); }));

    // Both conjugation tables.
    QVERIFY(run("type the stems", [&] {
        m.Type(m.Ctl<QLineEdit>("TVerbmodul", "Wortstamm"), "laud", true);
        m.Type(m.Ctl<QLineEdit>("TVerbmodul", "Perfektstamm"), "laudav", true);
        m.Type(m.Ctl<QLineEdit>("TVerbmodul", "Supinstamm"), "laudat", true);
    }));
    QVERIFY(run("conjugate", [&] { m.Click(m.Ctl<QPushButton>("TVerbmodul", "Button1")); }));
    QCOMPARE(m.Ctl<QLabel>("TAusgabeAktiv", "Futur2Aktiv6")->text(), QString("laudaverint"));
    QCOMPARE(m.Ctl<QLabel>("TAusgabePassiv", "PerfektAktivIndikativ1")->text(),
             QString("laudatus sum"));

    // A declined noun.
    QVERIFY(run("type the noun", [&] {
        m.Type(m.Ctl<QLineEdit>("TNomenmodulform", "NominativSing"), "servus", true);
        m.Type(m.Ctl<QLineEdit>("TNomenmodulform", "GenitivSing"), "servi", true);
        m.Click(m.Ctl<QRadioButton>("TNomenmodulform", "aoDekl"));
        m.Click(m.Ctl<QRadioButton>("TNomenmodulform", "SexMale"));
    }));
    QVERIFY(run("decline", [&] { m.Click(m.Ctl<QPushButton>("TNomenmodulform", "DeclineNoun")); }));
    QCOMPARE(m.Ctl<QLabel>("TAusgabeDeklination", "Label7")->text(), QString("servorum"));

    // Lines of a word list, taken with Enter: a verb without passive, a
    // noun the buttons cannot show.
    QVERIFY(run("take a verb line", [&] {
        m.Type(m.Ctl<QLineEdit>("TVerbmodul", "Vokabel"), "īre, eō, iī, itum", true);
        m.Key(m.Ctl<QLineEdit>("TVerbmodul", "Vokabel"), Qt::Key_Return);
    }));
    QCOMPARE(m.Ctl<QLabel>("TAusgabeAktiv", "PresentAktivIndikativ6")->text(), QString("eunt"));
    QVERIFY(!m.Win("TAusgabePassiv")->isVisible());
    QVERIFY(run("take a noun line", [&] {
        m.Type(m.Ctl<QLineEdit>("TNomenmodulform", "Vokabel"), "nauta, nautae m.", true);
        m.Key(m.Ctl<QLineEdit>("TNomenmodulform", "Vokabel"), Qt::Key_Return);
    }));
    QCOMPARE(m.Ctl<QLabel>("TAusgabeDeklination", "Label7")->text(), QString("nautarum"));

    // Both quizzes to their evaluation: right, wrong, skipped.
    struct TScript {
        const TQuiz& Quiz;
        const char* Count;
        std::initializer_list<int> Answers; // as AnswerQuestion takes them
        const char* Evaluation;             // questions, answered, right
    };
    const TScript scripts[] = {{Quizzes[0], "03", {0, 1, 2}, "3 2 1"},
                               {Quizzes[1], "02", {0, 0}, "2 2 2"}};
    for (const TScript& script : scripts) {
        const TQuiz& quiz = script.Quiz;
        QVERIFY(run(QStringLiteral("set up the %1 quiz").arg(quiz.Name), [&] {
            m.Click(m.Ctl<QPushButton>(quiz.Settings, "MarkAll"));
            if (!m.Ctl<QCheckBox>(quiz.Settings, &quiz == &Quizzes[0] ? "aKonjugation" : "ao")
                     ->isChecked()) {
                m.Click(m.Ctl<QPushButton>(quiz.Settings, "MarkAll"));
            }
            m.Type(m.Ctl<QLineEdit>(quiz.Settings, "NoOfQuestions"), script.Count, true);
        }));
        QVERIFY(run("start", [&] { m.Click(m.Ctl<QPushButton>(quiz.Settings, "StartButton")); }));
        QVERIFY(m.Win(quiz.Question)->isVisible());
        for (int how : script.Answers) {
            QVERIFY(run(QStringLiteral("answer (%1)").arg(how), [&] {
                m.AnswerQuestion(quiz, how);
                if (how != 2) {
                    m.Key(m.Win(quiz.Question)->focusWidget(), Qt::Key_Return);
                }
            }));
        }
        QVERIFY(run("finish", [&] { m.FinishQuiz(quiz); }));
        QStringList numbers;
        for (const char* label : {"Label10", "Label3", "Label4"}) {
            numbers << m.Ctl<QLabel>("TAuswertungsForm", label)->text();
        }
        QCOMPARE(numbers.join(' '), QString(script.Evaluation));
        QVERIFY(run("close the evaluation", [&] { m.CloseWindow(m.Win("TAuswertungsForm")); }));
    }

    // The help, from the keyboard and from the menu.
    QVERIFY(run("F1 in the verb module", [&] { m.Key(m.Win("TVerbmodul"), Qt::Key_F1); }));
    QVERIFY(Window(HelpViewerName) && Window(HelpViewerName)->isVisible());
    QVERIFY(run("help on help", [&] { m.ClickMenuItem(action("HilfezurHilfe1")); }));
    QVERIFY(run("close the help", [&] { m.CloseWindow(Window(HelpViewerName)); }));

    // Everything closed again.
    for (const char* name :
         {"TVerbmodul", "TNomenmodulform", "TVerbenQuiz", "TQuizEinstellungen"}) {
        QVERIFY(run(QStringLiteral("close %1").arg(name), [&] { m.CloseWindow(m.Win(name)); }));
    }
    for (const char* name : {"TAusgabeAktiv", "TAusgabePassiv", "TAusgabeDeklination"}) {
        QVERIFY2(!m.Win(name)->isVisible(), name);
    }
    QVERIFY2(UnexpectedMessages.isEmpty(), qPrintable(UnexpectedMessages.join('\n')));
}

void TestMonkey::walk() {
    const int steps = StepsToWalk();
    const std::uint32_t seed = SeedOfWalk();
    QElapsedTimer clock;
    clock.start();
    Program program(seed);
    program.show();
    QVERIFY(QTest::qWaitForWindowExposed(Window(MainWindowName)));
    TMonkey monkey(seed);
    TRecentActions recent;
    for (int step = 1; step <= steps; ++step) {
        monkey.BeginStep();
        const QString what = monkey.Step();
        recent.Add(step, what);
        QStringList faults = monkey.CloseMessageBoxes();
        faults += monkey.Check();
        for (const QString& message : std::as_const(UnexpectedMessages)) {
            faults << "Qt says: " + message;
        }
        if (!faults.isEmpty()) {
            QFAIL(qPrintable(FailureReport(seed, step, faults, recent)));
        }
        // Long walks report their memory now and then: it must level off.
        if (steps >= 50000 && step % 25000 == 0) {
            // Resident memory beside what the heap holds in use: a heap
            // that stays level while the resident size grows is the
            // allocator's fragmentation, not a leak.
            const struct mallinfo2 heap = mallinfo2();
            qInfo().noquote() << QStringLiteral("step %1: %2 s, resident %3 MiB, heap in use %4 "
                                                "MiB of %5 MiB")
                                     .arg(step)
                                     .arg(clock.elapsed() / 1000)
                                     .arg(ResidentKiB() / 1024)
                                     .arg(heap.uordblks / (1024 * 1024))
                                     .arg((heap.arena + heap.hblkhd) / (1024 * 1024));
        }
    }

    const TCoverage& seen = monkey.Coverage();
    QStringList actions;
    for (const auto& [name, count] : seen.Actions) {
        actions << QStringLiteral("%1 %2").arg(name).arg(count);
    }
    QStringList boxes;
    for (const auto& [text, count] : seen.MessageBoxes) {
        boxes << QStringLiteral("%1x %2").arg(count).arg(text);
    }
    qInfo().noquote() << QStringLiteral(
                             "%1 steps, seed %2, %3 s, peak %4 MiB; %5; %6 runs started, "
                             "%7 answers, %8 evaluations, %13 runs over word lists, %14 "
                             "reviews, %15 repeats; windows seen: %9; message boxes closed: "
                             "%10; menus that did not open: %11; vocabulary lines taken: %12")
                             .arg(steps)
                             .arg(seed)
                             .arg(clock.elapsed() / 1000.0, 0, 'f', 1)
                             .arg(PeakResidentKiB() / 1024)
                             .arg(actions.join(", "))
                             .arg(seen.RunsStarted)
                             .arg(seen.Answers)
                             .arg(seen.Evaluations)
                             .arg(seen.WindowsSeen.size())
                             .arg(boxes.isEmpty() ? QStringLiteral("none") : boxes.join("; "))
                             .arg(seen.MenusNotOpened)
                             .arg(seen.LinesTaken)
                             .arg(seen.WordRuns)
                             .arg(seen.Reviews)
                             .arg(seen.Repeats);
    // A walk of this length that never got somewhere says more about the
    // walk than about the program: every window, both quizzes run and
    // evaluated.
    if (steps >= 1000) {
        QCOMPARE(seen.WindowsSeen.size(), std::size_t{23});
        QVERIFY(seen.RunsStarted >= 2);
        QVERIFY(seen.WordRuns >= 2);
        QVERIFY(seen.Evaluations >= 2);
        QVERIFY(seen.LinesTaken >= 2);
        QVERIFY(seen.Reviews >= 1 && seen.Repeats >= 1);
    }
}

int main(int argc, char* argv[]) {
    // The test library stops a test function after five minutes; a long
    // walk gets time in proportion to its steps (the sanitizer build takes
    // about 5 ms a step), so that a walk that hangs still fails.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) {
        const qint64 milliseconds = 300'000 + qint64{StepsToWalk()} * 50;
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(milliseconds));
    }
    QApplication app(argc, argv);
    TestMonkey test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_monkey.moc"
