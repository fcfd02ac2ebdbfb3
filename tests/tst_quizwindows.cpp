// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz windows driven as a pupil drives them: ticking what to practise,
// typing the count, typing answers and pressing Enter, moving through the
// run, finishing it and reading the evaluation, closing windows.

#include "app/MainWindowNew.h"
#include "app/Program.h"
#include "quiz/Lernstand.h"
#include "quiz/NomenQuizKontrolle.h"
#include "quiz/Quizkontrolle.h"
#include "quiz/SavedLists.h"
#include "quiz/SettingsControls.h"
#include "quiz/Wortliste.h"
#include "tests/WindowLookup.h"
#include "toolkit/DataFolder.h"
#include "toolkit/Record.h"
#include "toolkit/RunStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryFile>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <utility>

using namespace sermora;

namespace {

// The four windows of one quiz, by object name.
struct TQuizNames {
    // Object name of the settings window. StartRun shows it, and Tick, TypeInto and the start
    // button act on the controls found under this name.
    QString Settings;
    // Object name of the control window. The run lives in this window: RunOf casts the window to
    // TQuizControlWindow and reads its run, and the navigation buttons and "Fertig" are looked up
    // here.
    QString Control;
    // Object name of the question window, which holds the "Answer" field, the verdict label
    // "Correct", the two verdict pictures and the "OK" and "Nächstes" buttons.
    QString Question;
    // Unlike the other three members, this is not a window but the object name of the "Fertig"
    // tool button inside the control window. Tests click Control<QToolButton>(names.Control,
    // names.Finish).
    QString Finish;
};

// Only the exact string "verb" selects the verb windows; any other string, not just "noun", yields
// the noun quiz's names.
TQuizNames Names(const QString& quiz) {
    if (quiz == "verb") {
        return {"TVerbenQuiz", "TQuizcontrol", "TFrageform", "Finish"};
    }
    return {"TQuizEinstellungen", "TNounQuizControl", "TFrageform2", "Finish2"};
}

// Both quizzes share one evaluation window, so its labels hold whichever run was finished last;
// bothQuizzesOpen relies on that.
const QString Evaluation = QStringLiteral("TAuswertungsForm");
const QString MainWindow = QStringLiteral("TMainWindowForm");
// The verdict label of a wrong answer reads this prefix followed by the expected answer.
// SpellingHint is appended only when case or length marks are the sole difference.
const QString WrongPrefix = QStringLiteral("Falsch, die richtige Antwort lautet: ");
// After the expected form, when only length marks or case differ.
const QString SpellingHint =
    QStringLiteral(". Nur Längenzeichen oder Groß-/Kleinschreibung weichen ab – mit "
                   "„Schreibweise großzügig prüfen“ zählt das als richtig.");

// The twenty tense boxes that can be ticked and the five class boxes.
QStringList VerbTenseBoxes() {
    // Built in grid order: four tenses times four cells gives sixteen names such as
    // "PresentAktivIndikativ", and the two futures add four more, twenty in all.
    QStringList names;
    for (const char* tense : {"Present", "Imperfekt", "Perfekt", "Pluperfekt"}) {
        for (const char* cell :
             {"AktivIndikativ", "AktivKonjunktiv", "PassivIndikativ", "PassivKonjunktiv"}) {
            names << QString(tense) + cell;
        }
    }
    // The futures get only their two indicative names. Their subjunctive cells are the boxes in
    // FutureSubjunctiveBoxes, which settingsAtStart expects to be disabled and which Tick
    // therefore never clicks.
    for (const char* tense : {"Futur1", "Futur2"}) {
        names << QString(tense) + "AktivIndikativ" << QString(tense) + "PassivIndikativ";
    }
    return names;
}

// The five conjugation classes. A verb run needs at least one of them and at least one tense;
// startRefusals checks both halves alone.
const QStringList VerbClassBoxes{"aKonjugation", "eKonjugation", "iKonjugationLang",
                                 "iKonjugationKurz", "KonsKonjugation"};
// The four grid cells of the future subjunctive. They carry generic names and stay disabled, so
// they never appear in any expected list of ticked boxes.
const QStringList FutureSubjunctiveBoxes{"CheckBox7", "CheckBox8", "CheckBox19", "CheckBox20"};
// The six declension group boxes of the noun settings window, which make up the whole of AllBoxes
// for the noun quiz.
const QStringList NounGroupBoxes{"ao", "e", "u", "k", "m", "i"};

// The boxes for "everything ticked": twenty tenses plus five classes for the verb quiz, the six
// groups for the noun quiz. The option boxes such as "Grosszuegig" are left out.
QStringList AllBoxes(const QString& quiz) {
    return quiz == "verb" ? VerbTenseBoxes() + VerbClassBoxes : NounGroupBoxes;
}

using testing::Control;
using testing::Window;

QString LabelText(const QString& window, const QString& name) {
    // A missing label yields a placeholder such as "<no Label4>" instead of a null dereference, so
    // a QCOMPARE on it fails with a readable value.
    QLabel* label = Control<QLabel>(window, name);
    return label ? label->text() : QStringLiteral("<no %1>").arg(name);
}

const TQuizRun& RunOf(const QString& quiz) {
    // The run belongs to the control window and outlives its hiding, which is why the evaluation
    // and the closing tests can still ask HasRun after the windows are gone.
    return qobject_cast<TQuizControlWindow*>(Window(Names(quiz).Control))->Run();
}

QString Expected(const QString& quiz) {
    // Needs a current question, so it is only called while a run with at least one question is
    // open; the std::string answer is converted for comparison with the field's text.
    return QString::fromStdString(RunOf(quiz).CurrentQuestion()->CorrectAnswer);
}

int CurrentNumber(const QString& quiz) {
    // The number the run gives the current question, counted from 1; the tests compare it with the
    // "Frage N:" label.
    return RunOf(quiz).CurrentQuestion()->Number;
}

QLineEdit* Answer(const QString& quiz) {
    return Control<QLineEdit>(Names(quiz).Question, "Answer");
}

bool Shown(const QString& window, const QString& control) {
    // False both when the control does not exist and when it or its window is hidden, since
    // isVisible covers the ancestors.
    QWidget* widget = Control<QWidget>(window, control);
    return widget != nullptr && widget->isVisible();
}

QStringList CheckedBoxes(const QString& window) {
    QStringList checked;
    // Collects every check box of the window, including disabled and option boxes.
    for (QCheckBox* box : Window(window)->findChildren<QCheckBox*>()) {
        if (box->isChecked()) {
            checked << box->objectName();
        }
    }
    // Sorted so that a comparison does not depend on child order; callers sort their expected
    // lists too before comparing.
    checked.sort();
    return checked;
}

void Click(QAbstractButton* button) {
    // QVERIFY inside a void helper returns only from the helper, so a null button records a
    // failure and the calling test goes on.
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Clicks the boxes of the settings window so that exactly `names` are
// ticked; the pointer hits the indicator, as a pupil's click does.
void Tick(const QString& window, const QStringList& names) {
    for (QCheckBox* box : Window(window)->findChildren<QCheckBox*>()) {
        // Only boxes whose state differs from the wish are clicked, so boxes already right are
        // left alone and disabled ones are skipped entirely, even when listed.
        if (box->isEnabled() && box->isChecked() != names.contains(box->objectName())) {
            // The click lands six pixels from the left at half height, on the indicator, so it
            // works for the grid boxes that carry no text as well.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        }
    }
}

// Types like a keyboard does, after clearing the field.
void TypeInto(QLineEdit* edit, const QString& text) {
    // Select all and Delete empty the field through key events, so an input mask or validator sees
    // the clearing as it would from a keyboard.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    for (QChar ch : text) {
        // One key event per character: a mask such as the count field's "99;_" accepts or rejects
        // each key as it would for a pupil.
        QTest::keyClick(edit, ch.toLatin1());
    }
}

// Enter in a window, wherever its focus is.
void PressEnter(const QString& window) {
    QWidget* w = Window(window);
    // Falls back to the window itself when nothing in it has the focus, so the key still reaches
    // the window's own handling.
    QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return);
}

// Types the answer into the question window and presses Enter in the field.
void SubmitAnswer(const QString& quiz, const QString& text) {
    TypeInto(Answer(quiz), text);
    // Return goes to the field itself, not to the window's focus widget, so the verdict is asked
    // for even if the focus moved.
    QTest::keyClick(Answer(quiz), Qt::Key_Return);
}

// Opens the quiz's settings, ticks `boxes`, types `count` and clicks
// "&Los geht's!". True when the run started.
bool StartRun(const QString& quiz, const QStringList& boxes, const QString& count = "10") {
    // The default count "10" keeps two digits, so the mask of the count field is complete and does
    // not hold the focus.
    const TQuizNames names = Names(quiz);
    Window(names.Settings)->show();
    Tick(names.Settings, boxes);
    TypeInto(Control<QLineEdit>(names.Settings, "NoOfQuestions"), count);
    QTest::mouseClick(Control<QPushButton>(names.Settings, "StartButton"), Qt::LeftButton);
    // True only when both run windows are visible and the control window holds a run; a refused
    // start leaves all three false, as startRefusals checks.
    return Window(names.Control)->isVisible() && Window(names.Question)->isVisible() &&
           RunOf(quiz).HasRun();
}

// Answers the questions from the current one on: 'r' right, 'w' wrong
// (one letter too many), '-' skipped with an empty Enter. After each
// answer a second Enter moves on.
void AnswerByPattern(const QString& quiz, const QString& pattern) {
    // For example "rw-" on three questions: question 1 gets its expected answer, question 2 the
    // expected answer plus "x", question 3 an empty Enter, which moves on without judging.
    for (QChar mark : pattern) {
        if (mark == '-') {
            // An empty Enter needs no second key; wrongAnswers shows that it goes straight to the
            // next question.
            SubmitAnswer(quiz, "");
        } else {
            SubmitAnswer(quiz, Expected(quiz) + (mark == 'w' ? "x" : ""));
            // The first Enter shows the verdict and gives "Nächstes" the focus; this second Enter,
            // sent wherever the focus is, moves to the next question.
            PressEnter(Names(quiz).Question);
        }
    }
}

// Makes `window` the active window, as a click into it does. Activations
// asked for before (a window shown, the main window brought back) arrive
// first, so that none of them takes the activation away afterwards.
bool Activate(QWidget* window) {
    // Gives activations already asked for time to arrive first, so that none of them takes the
    // window's activation away after this function returns.
    QTest::qWait(10);
    // The offscreen platform ignores the activation of the window it last
    // activated, even after that window was hidden; going through the main
    // window (always open in the program) makes it count.
    QWidget* main = Window(MainWindow);
    // Only needed when the platform still regards this window as the focus window, for example
    // after it was hidden and shown again; activating the main window first makes the next request
    // count.
    if (window != main && QGuiApplication::focusWindow() == window->windowHandle()) {
        main->show();
        main->activateWindow();
        // A main window that does not become active within the wait timeout makes the whole
        // activation fail.
        if (!QTest::qWaitForWindowActive(main)) {
            return false;
        }
    }
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) {
        return false;
    }
    // A second short wait, then the state is read again, so an activation arriving late and taking
    // the window away shows up as false.
    QTest::qWait(10);
    return window->isActiveWindow();
}

// The five numbers of the evaluation window, top to bottom.
QString EvaluationNumbers() {
    QStringList numbers;
    // Order on screen: questions, answered, right, percentage, grade.
    for (const char* label : {"Label10", "Label3", "Label4", "Label5", "Label7"}) {
        numbers << LabelText(Evaluation, label);
    }
    // Joined with single blanks, for example "10 10 9 90 1", which is the form the evaluation data
    // rows use.
    return numbers.join(' ');
}

QMessageBox* OpenMessage() {
    // Scans the top-level widgets and returns the first visible message box, or null when none is
    // open; init requires null before each test.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
            return box;
        }
    }
    return nullptr;
}

// The offscreen platform cannot raise windows or pass on size hints, and
// says so every time.
QtMessageHandler DefaultMessageHandler = nullptr;

void DropRaiseWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Only warnings whose text starts with this phrase are dropped; every other message, of any
    // type, goes to the handler that was installed before.
    if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support"))) {
        return;
    }
    DefaultMessageHandler(type, context, text);
}

} // namespace

// Slots run in the order they are declared, and some rely on their predecessors:
// picturesWaitUntilShown must come before any window is shown, the progress window needs the runs
// stored by recordAndPractice, and listFiles keeps a folder across its rows.
class TestQuizWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<Program> App;

    // The list window of a quiz, with its controls; both are named
    // TWortliste.
    QWidget* ListWindow(const QString& quiz) {
        // The program keeps one list window per quiz in its window set; the verb and noun lists
        // are separate objects.
        TProgramWindows& windows = App->windows();
        TWortliste* list = quiz == "verb" ? windows.VerbWortliste : windows.NounWortliste;
        // Makes the list window's child controls exist before they are searched for; TypeList,
        // init and ListHint all go through here.
        list->EnsureControls();
        return list;
    }

    // Opens the list window with "Lis&te..." and types `lines` into it.
    void TypeList(const QString& quiz, const QStringList& lines) {
        const TQuizNames names = Names(quiz);
        Window(names.Settings)->show();
        // Opens the list through the settings window's button, as a pupil does, rather than by
        // showing it directly.
        Click(Control<QPushButton>(names.Settings, "ListeBearbeiten"));
        QVERIFY(ListWindow(quiz)->isVisible());
        auto* edit = ListWindow(quiz)->findChild<QPlainTextEdit*>("Vokabeln");
        edit->setFocus();
        // As pasted: in one event, length marks and all.
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, lines.join('\n'), Qt::NoModifier);
    }

    QString ListHint(const QString& quiz) {
        // The hint label of the list window; listFiles checks its first words after loading a
        // file.
        return ListWindow(quiz)->findChild<QLabel*>("ListeHinweis")->text();
    }

private Q_SLOTS:
    void initTestCase() {
        // Installed before the program is built, so the warnings raised while its windows are
        // created are filtered as well; the previous handler is kept for everything else.
        DefaultMessageHandler = qInstallMessageHandler(DropRaiseWarnings);
        // The program and all its windows exist for the whole test run; tests look them up by
        // object name through Window and Control.
        App = std::make_unique<Program>(20240611);
    }

    // Destroys the program at the end of the run, before the test object and the application go.
    void cleanupTestCase() { App.reset(); }

    // Every test starts with no quiz window open and the settings as a fresh
    // program has them, except the design captions of the first tests, which
    // no reset touches.
    void init() {
        for (const QString quiz : {"verb", "noun"}) {
            const TQuizNames names = Names(quiz);
            // Closing an open control window ends its run, as the closing test shows, so no chain
            // of questions carries over into the next test.
            if (Window(names.Control)->isVisible()) {
                Window(names.Control)->close();
            }
            Window(names.Settings)->hide();
            for (QCheckBox* box : Window(names.Settings)->findChildren<QCheckBox*>()) {
                // Set directly, without clicks, so no group button or click handler runs while
                // resetting.
                box->setChecked(false);
            }
            // The count is reset without typing, so the mask's last complete value is "10" again;
            // incompleteCount expects Escape to bring back this value.
            Control<QLineEdit>(names.Settings, "NoOfQuestions")->setText("10");
            // Back to the example words, which also disables the boxes that wait for a word list.
            Control<QRadioButton>(names.Settings, "Beispielwoerter")->setChecked(true);
            ListWindow(quiz)->hide();
            // The own list is emptied, so a word choice from one test cannot leak into the next.
            ListWindow(quiz)->findChild<QPlainTextEdit*>("Vokabeln")->clear();
        }
        Window(Evaluation)->hide();
        Window("TFragenliste")->hide();
        // A message box left open by the previous test fails this one at once, instead of
        // swallowing later key events.
        QVERIFY(!OpenMessage());
    }

    // Before any run.

    // The pictures of the question and evaluation windows are read when the
    // window is first shown, so that the program's start does not wait for
    // them. (First among the tests: every later one may have shown them.)
    void picturesWaitUntilShown_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("picture");
        const QStringList question{"RightAnswerPic", "WrongAnswerPic", "SubmitButton",
                                   "NextButton"};
        // An empty picture name means only the buttons are checked; the question windows have no
        // picture label of their own.
        QTest::newRow("verb question") << "TFrageform" << question << "";
        QTest::newRow("noun question") << "TFrageform2" << question << "";
        QTest::newRow("evaluation") << Evaluation << QStringList{"BitBtn1"} << "Image1";
    }

    void picturesWaitUntilShown() {
        QFETCH(QString, window);
        QFETCH(QStringList, buttons);
        QFETCH(QString, picture);
        for (const QString& button : buttons) {
            // Before the first show every named button has a null icon, proving that nothing has
            // been loaded yet.
            QVERIFY2(Control<QAbstractButton>(window, button)->icon().isNull(), qPrintable(button));
        }
        if (!picture.isEmpty()) {
            QVERIFY(Control<QLabel>(window, picture)->pixmap().isNull());
        }
        // The first show loads the icons and the picture; the window is hidden again at the end,
        // so later tests meet it closed.
        Window(window)->show();
        for (const QString& button : buttons) {
            QVERIFY2(!Control<QAbstractButton>(window, button)->icon().isNull(),
                     qPrintable(button));
        }
        if (!picture.isEmpty()) {
            QVERIFY(!Control<QLabel>(window, picture)->pixmap().isNull());
        }
        Window(window)->hide();
    }

    void windowFrames_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("clientArea");
        // Read from the window's "helpContext" property and compared as an integer.
        QTest::addColumn<int>("helpContext");
        // A null start position means centred on the desktop; (-1, -1) that the
        // window is checked unshown (a run places it under its question window);
        // (-2, -2) level with the centre and right of it.
        QTest::addColumn<QPoint>("start");
        // One row of window data; Start uses the markers explained above, or an exact position.
        struct TFrame {
            const char* Window;
            const char* Caption;
            QSize ClientArea;
            int HelpContext;
            QPoint Start;
        };
        // The settings windows grew by the word choice, the worksheet
        // button and the task, the evaluation by its row of print buttons.
        const TFrame frames[] = {
            {"TVerbenQuiz", "Verben-Quiz Einstellungen", {433, 576}, 32, {}},
            {"TQuizEinstellungen", "Substantiv-Quiz Einstellungen", {432, 408}, 34, {293, 72}},
            {"TAuswertungsForm", "Auswertung", {225, 296}, 35, {}},
            {"TFrageform", "Frage:", {339, 133}, 33, {}},
            {"TFrageform2", "Frage:", {339, 133}, 33, {-2, -2}},
            {"TQuizcontrol", "Quizkontrolle", {335, 126}, 33, {-1, -1}},
            {"TNounQuizControl", "Quizkontrolle", {335, 126}, 33, {-1, -1}},
        };
        for (const TFrame& f : frames) {
            // The row is named by the window's object name, so a failure names the window.
            QTest::newRow(f.Window)
                << f.Window << f.Caption << f.ClientArea << f.HelpContext << f.Start;
        }
    }

    void windowFrames() {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QSize, clientArea);
        QFETCH(int, helpContext);
        QFETCH(QPoint, start);
        QWidget* w = Window(window);
        QVERIFY(w);
        // Every window must still be hidden here, which relies on no earlier slot leaving it open.
        QVERIFY(!w->isVisible());
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(w->size(), clientArea);
        // Minimum, maximum and current size all equal the client area, so the window cannot be
        // resized.
        QCOMPARE(w->minimumSize(), clientArea);
        QCOMPARE(w->maximumSize(), clientArea);
        QCOMPARE(w->property("helpContext").toInt(), helpContext);
        // Neither minimise nor maximise button may be offered.
        QVERIFY(!w->windowFlags().testAnyFlags(Qt::WindowMinMaxButtonsHint));
        // The control windows are not shown here; a run places them, and wholeRunByTyping checks
        // that they sit below the question window.
        if (start == QPoint(-1, -1)) {
            return;
        }
        w->show();
        // Offset of the window's centre from the screen's centre, for example (0, 3) for a window
        // three pixels low.
        const QPoint offCentre = w->geometry().center() - w->screen()->geometry().center();
        if (start.isNull()) {
            // Centred means within ten pixels in x and y together.
            QVERIFY2(offCentre.manhattanLength() <= 10,
                     qPrintable(QString("off by %1,%2").arg(offCentre.x()).arg(offCentre.y())));
        } else if (start == QPoint(-2, -2)) {
            // Level with the centre to within ten pixels, shifted right by at least half its
            // width, and entirely on the available part of the screen.
            QVERIFY(qAbs(offCentre.y()) <= 10 && offCentre.x() >= w->width() / 2);
            QVERIFY(w->screen()->availableGeometry().contains(w->frameGeometry()));
        } else {
            // Retried, as the window system may apply the position after the show returns.
            QTRY_COMPARE(w->pos(), start);
        }
        // No cancel button: Escape leaves the window open, but for the
        // evaluation, which it closes.
        QTest::keyClick(w, Qt::Key_Escape);
        // Escape closes the evaluation window only; every other window stays visible.
        QCOMPARE(w->isVisible(), window != Evaluation);
        w->hide();
    }

    void captionsAtStart_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        struct TCaption {
            const char* Window;
            const char* Control;
            const char* Text;
        };
        // Each row names a window, a control in it and the exact caption; "&" marks a mnemonic and
        // is part of the text compared.
        const TCaption captions[] = {
            {"TQuizcontrol", "SpeedButton1", "|<"},
            {"TQuizcontrol", "SpeedButton5", "<"},
            {"TQuizcontrol", "Finish", "Fertig"},
            {"TQuizcontrol", "SpeedButton3", ">"},
            {"TQuizcontrol", "SpeedButton4", ">|"},
            {"TQuizcontrol", "Label1", "Beantwortete Fragen:"},
            {"TQuizcontrol", "Label2", "Richtige Antworten:"},
            {"TQuizcontrol", "Label5", "%"},
            {"TQuizcontrol", "Label6", "%"},
            {"TNounQuizControl", "Finish2", "Fertig"},
            {"TNounQuizControl", "SpeedButton4", ">|"},
            {"TNounQuizControl", "Label1", "Beantwortete Fragen:"},
            {"TFrageform", "QuestionNo", "Frage 0:"},
            {"TFrageform", "SubmitButton", "OK"},
            {"TFrageform", "NextButton", "Nächstes"},
            {"TFrageform2", "QuestionNo", "Frage 0:"},
            {"TFrageform2", "NextButton", "Nächstes"},
            {"TAuswertungsForm", "Label9", "Fragen insgesamt:"},
            {"TAuswertungsForm", "Label1", "davon beantwortet:"},
            {"TAuswertungsForm", "Label2", "dabei richtig:"},
            {"TAuswertungsForm", "Label6", "% richtig"},
            {"TAuswertungsForm", "Label8", "Zensur:"},
            {"TAuswertungsForm", "BitBtn1", "&Close"},
            {"TAuswertungsForm", "Label10", "0"},
            {"TAuswertungsForm", "Label3", "0"},
            {"TAuswertungsForm", "Label4", "0"},
            {"TAuswertungsForm", "Label5", "0"},
            {"TAuswertungsForm", "Label7", "6"},
            {"TVerbenQuiz", "Zeiten", "zu testende Zeiten"},
            {"TVerbenQuiz", "Konjugationen", "zu testende Konjugationen"},
            {"TVerbenQuiz", "TotalAll", "A&lle"},
            {"TVerbenQuiz", "AllPresent", "Alle"},
            {"TVerbenQuiz", "AllFutur2", "Alle"},
            {"TVerbenQuiz", "AllPassivKonjunktiv", "Alle"},
            {"TVerbenQuiz", "aKonjugation", "&a-Konjugation"},
            {"TVerbenQuiz", "eKonjugation", "&e-Konjugation"},
            {"TVerbenQuiz", "KonsKonjugation", "&kons. Konjugation"},
            {"TVerbenQuiz", "iKonjugationLang", "i-Konjugation (&lang)"},
            {"TVerbenQuiz", "iKonjugationKurz", "&i-Konjugation (kurz)"},
            {"TVerbenQuiz", "Button1", "All&e"},
            {"TVerbenQuiz", "Label13", "Anzahl der Fragen:"},
            {"TVerbenQuiz", "MarkAll", "Alles markiere&n"},
            {"TVerbenQuiz", "StartButton", "&Los geht's!"},
            {"TQuizEinstellungen", "GroupBox1", "zu testende Deklinationen"},
            {"TQuizEinstellungen", "ao", "Standard-Deklination (servus, serva, tectum)"},
            {"TQuizEinstellungen", "e", "e-Deklination (res)"},
            {"TQuizEinstellungen", "u", "u-Deklination (fructus / genu)"},
            {"TQuizEinstellungen", "k", "konsunantische Deklination (consul)"},
            {"TQuizEinstellungen", "m", "Mischklasse (gens)"},
            {"TQuizEinstellungen", "i", "i-Deklination (turris, mare)"},
            {"TQuizEinstellungen", "Label13", "Anzahl der Fragen:"},
            {"TQuizEinstellungen", "StartButton", "&Los geht's!"},
            {"TQuizEinstellungen", "MarkAll", "Alle markiere&n"},
        };
        for (const TCaption& c : captions) {
            QTest::addRow("%s %s", c.Window, c.Control)
                << c.Window << c.Control << QString::fromUtf8(c.Text);
        }
    }

    void captionsAtStart() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, text);
        QWidget* widget = Control<QWidget>(window, control);
        QVERIFY(widget);
        // Polishing first applies the style and font, so width and font metrics are final before
        // measuring.
        widget->ensurePolished();
        QString shown;
        int room = widget->width();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            shown = label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            shown = button->text();
            // Frame, indicator and icon take their share of a button.
            room -= qobject_cast<QCheckBox*>(widget) ? 20 : 10 + (button->icon().isNull() ? 0 : 20);
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            // A group box is compared by its title; labels and group boxes keep their full width
            // as room.
            shown = group->title();
        }
        QCOMPARE(shown, text);
        // The caption is not clipped, and the control lies inside its window.
        QString plain = text;
        // The mnemonic "&" is not drawn, so it is removed before measuring.
        plain.remove('&');
        QVERIFY2(widget->fontMetrics().horizontalAdvance(plain) <= room,
                 qPrintable(QString("%1 wide, room %2")
                                .arg(widget->fontMetrics().horizontalAdvance(plain))
                                .arg(room)));
        // The control's rectangle in window coordinates; it must lie fully inside the window's own
        // rectangle.
        const QRect inWindow(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
        QVERIFY(widget->window()->rect().contains(inWindow));
    }

    void layout_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        // The control that lies exactly under it.
        QTest::addColumn<QString>("covers");
        // In both question windows "Nächstes" sits exactly on "OK" and the wrong-answer picture on
        // the right-answer picture, so only one of each pair is visible at a time.
        for (const char* window : {"TFrageform", "TFrageform2"}) {
            QTest::addRow("%s NextButton", window) << window << "NextButton"
                                                   << "SubmitButton";
            QTest::addRow("%s WrongAnswerPic", window) << window << "WrongAnswerPic"
                                                       << "RightAnswerPic";
        }
        QTest::newRow("grade on the pen stroke") << Evaluation << "Label7"
                                                 << "Image1";
    }

    void layout() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, covers);
        QWidget* widget = Control<QWidget>(window, control);
        QWidget* under = Control<QWidget>(window, covers);
        QVERIFY(widget && under);
        // Both controls must occupy the same rectangle exactly.
        QCOMPARE(widget->geometry(), under->geometry());
        // Later siblings are drawn on top.
        const QObjectList& siblings = widget->parentWidget()->children();
        // Children later in the parent's list are painted above earlier ones, so the covering
        // control must come after the one it covers.
        QVERIFY(siblings.indexOf(widget) > siblings.indexOf(under));
    }

    void fonts_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("verb question number") << "TFrageform"
                                              << "QuestionNo" << 16 << true << QColor("#800080");
        QTest::newRow("noun question number") << "TFrageform2"
                                              << "QuestionNo" << 16 << true << QColor("#800080");
        QTest::newRow("grade") << "TAuswertungsForm"
                               << "Label7" << 35 << false << QColor("#ff0000");
    }

    void fonts() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(int, pixelSize);
        QFETCH(bool, underline);
        QFETCH(QColor, colour);
        QLabel* label = Control<QLabel>(window, control);
        QVERIFY(label);
        // Polished so that style and palette are applied before the font and colour are read.
        label->ensurePolished();
        // The highlighted labels share this family, bold; pixel size, underline and colour differ
        // per row.
        QCOMPARE(label->font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(label->font().pixelSize(), pixelSize);
        QVERIFY(label->font().bold());
        QCOMPARE(label->font().underline(), underline);
        QCOMPARE(label->palette().color(QPalette::WindowText), colour);
        // Every other control keeps the form font.
        QLabel* plain = Control<QLabel>(window, window == Evaluation ? "Label8" : "Question");
        QCOMPARE(plain->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(plain->font().pixelSize(), 11);
    }

    void settingsAtStart_data() {
        QTest::addColumn<QString>("quiz");
        QTest::newRow("verb") << "verb";
        QTest::newRow("noun") << "noun";
    }

    void settingsAtStart() {
        QFETCH(QString, quiz);
        const QString settings = Names(quiz).Settings;
        auto* count = Control<TQuestionCountEdit>(settings, "NoOfQuestions");
        QVERIFY(count);
        QCOMPARE(count->text(), QStringLiteral("10"));
        // The mask "99;_" requires two digits and shows a missing digit as "_"; maxLength is
        // therefore 2.
        QCOMPARE(count->inputMask(), QStringLiteral("99;_"));
        QCOMPARE(count->maxLength(), 2);
        QCOMPARE(CheckedBoxes(settings), QStringList());

        // "unregelmäßige Verben", the nominal forms and the adjectives wait
        // for a word list, "Schwächen üben" for a word list and a record of runs.
        const QStringList adjectives{"MitAdjektiv", "Steigerung"};
        const QStringList verbOnly{"Unregelmaessig", "Nominalformen"};
        const QStringList irregular = verbOnly + adjectives;
        const QStringList waiting = irregular + QStringList{"Schwaechen"};
        // The expected full set of boxes: for the verb quiz twenty-five grid and class boxes, two
        // options, four future subjunctive cells and two verb-only boxes, thirty-three in all; for
        // the noun quiz six groups plus four options, ten.
        QStringList boxes = AllBoxes(quiz) + QStringList{"Grosszuegig", "Schwaechen"} +
                            (quiz == "verb" ? FutureSubjunctiveBoxes + verbOnly : adjectives);
        boxes.sort();
        QStringList present;
        for (QCheckBox* box : Window(settings)->findChildren<QCheckBox*>()) {
            present << box->objectName();
            // A box is enabled exactly when it is neither a future subjunctive cell nor one of the
            // waiting boxes.
            QCOMPARE(box->isEnabled(),
                     !(FutureSubjunctiveBoxes + waiting).contains(box->objectName()));
            if (quiz == "verb") {
                // The grid's boxes carry no text; the class boxes do.
                QCOMPARE(box->text().isEmpty(),
                         !(VerbClassBoxes + waiting).contains(box->objectName()) &&
                             box->objectName() != "Grosszuegig");
            }
        }
        present.sort();
        QCOMPARE(present, boxes);

        // The first opening puts the focus on "A&lle" (verb quiz) or the first
        // group box (noun quiz).
        Window(settings)->show();
        // Checked on the first show of this window; the order of the two rows matters, as later
        // tests show it again.
        QCOMPARE(Window(settings)->focusWidget()->objectName(),
                 quiz == "verb" ? QStringLiteral("TotalAll") : QStringLiteral("ao"));
    }

    // Settings.

    void toggleButtons_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("after");
        const QStringList present{"PresentAktivIndikativ", "PresentAktivKonjunktiv",
                                  "PresentPassivIndikativ", "PresentPassivKonjunktiv"};
        const QStringList activeIndicative{"PresentAktivIndikativ", "ImperfektAktivIndikativ",
                                           "PerfektAktivIndikativ", "PluperfektAktivIndikativ",
                                           "Futur1AktivIndikativ",  "Futur2AktivIndikativ"};
        const QStringList activeSubjunctive{"PresentAktivKonjunktiv", "ImperfektAktivKonjunktiv",
                                            "PerfektAktivKonjunktiv", "PluperfektAktivKonjunktiv"};
        // The fourteen tense boxes outside the active indicative column: twenty minus the six of
        // that column.
        QStringList otherColumns = VerbTenseBoxes();
        for (const QString& name : activeIndicative) {
            otherColumns.removeOne(name);
        }
        const QString V = "TVerbenQuiz";
        const QString N = "TQuizEinstellungen";

        // Each row gives the ticked boxes before, the button clicked and the exact set after; for
        // example three of the four present boxes plus "AllPresent" give all four.
        QTest::newRow("row with three of four")
            << V << present.mid(0, 3) << "AllPresent" << present;
        // A row whose boxes are all ticked is cleared by its button instead.
        QTest::newRow("full row clears") << V << present << "AllPresent" << QStringList();
        QTest::newRow("row leaves other rows")
            << V << QStringList{"PerfektAktivIndikativ"} << "AllImperfekt"
            << QStringList{"PerfektAktivIndikativ", "ImperfektAktivIndikativ",
                           "ImperfektAktivKonjunktiv", "ImperfektPassivIndikativ",
                           "ImperfektPassivKonjunktiv"};
        // A future row has only its two indicative boxes, as the subjunctive cells are disabled.
        QTest::newRow("future row") << V << QStringList() << "AllFutur1"
                                    << QStringList{"Futur1AktivIndikativ", "Futur1PassivIndikativ"};
        QTest::newRow("full future row clears")
            << V << QStringList{"Futur2AktivIndikativ", "Futur2PassivIndikativ"} << "AllFutur2"
            << QStringList();
        // The subjunctive column gets four boxes, the disabled future cells being left out.
        QTest::newRow("subjunctive column skips the future")
            << V << QStringList() << "AllAktivKonjunktiv" << activeSubjunctive;
        QTest::newRow("indicative column")
            << V << QStringList{"Futur1AktivIndikativ"} << "AllAktivIndikativ" << activeIndicative;
        // With the active indicative column full, "A&lle" is expected to leave exactly the other
        // fourteen tense boxes ticked.
        QTest::newRow("A&lle with one column full")
            << V << activeIndicative << "TotalAll" << otherColumns;
        QTest::newRow("A&lle from nothing") << V << QStringList() << "TotalAll" << VerbTenseBoxes();
        // "A&lle" acts on the tense grid only; ticked class boxes remain as they were.
        QTest::newRow("A&lle leaves the classes") << V << VerbClassBoxes.mid(0, 2) << "TotalAll"
                                                  << VerbTenseBoxes() + VerbClassBoxes.mid(0, 2);
        QTest::newRow("All&e with some classes")
            << V << VerbClassBoxes.mid(1, 1) << "Button1" << VerbClassBoxes;
        QTest::newRow("All&e with all classes clears")
            << V << VerbClassBoxes << "Button1" << QStringList();
        QTest::newRow("MarkAll from nothing")
            << V << QStringList() << "MarkAll" << VerbTenseBoxes() + VerbClassBoxes;
        QTest::newRow("MarkAll with everything clears")
            << V << VerbTenseBoxes() + VerbClassBoxes << "MarkAll" << QStringList();
        // With only the five classes ticked, "MarkAll" is expected to tick all twenty tenses and
        // untick the classes.
        QTest::newRow("MarkAll with only the classes full")
            << V << VerbClassBoxes << "MarkAll" << VerbTenseBoxes();

        // The noun window's "MarkAll" ticks all six groups unless all six are ticked, in which
        // case it clears them.
        QTest::newRow("noun MarkAll from nothing")
            << N << QStringList() << "MarkAll" << NounGroupBoxes;
        QTest::newRow("noun MarkAll with some")
            << N << QStringList{"e", "i"} << "MarkAll" << NounGroupBoxes;
        QTest::newRow("noun MarkAll with all clears")
            << N << NounGroupBoxes << "MarkAll" << QStringList();
    }

    void toggleButtons() {
        QFETCH(QString, window);
        QFETCH(QStringList, before);
        QFETCH(QString, button);
        QFETCH(QStringList, after);
        Window(window)->show();
        // Tick starts from the state init left, with no boxes ticked.
        Tick(window, before);
        Click(Control<QPushButton>(window, button));
        // Sorted to match CheckedBoxes, which returns names in sorted order.
        after.sort();
        QCOMPARE(CheckedBoxes(window), after);
        // Group buttons never start anything.
        QVERIFY(Window(window)->isVisible());
    }

    void startRefusals_data() {
        QTest::addColumn<QString>("quiz");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("count");
        QTest::newRow("verb, nothing ticked") << "verb" << QStringList() << "10";
        QTest::newRow("verb, only classes") << "verb" << VerbClassBoxes << "10";
        QTest::newRow("verb, only tenses") << "verb" << VerbTenseBoxes() << "10";
        // A count of "00" is refused even with every tense and class ticked.
        QTest::newRow("verb, count 00") << "verb" << VerbTenseBoxes() + VerbClassBoxes << "00";
        QTest::newRow("noun, nothing ticked") << "noun" << QStringList() << "10";
        QTest::newRow("noun, count 00") << "noun" << NounGroupBoxes << "00";
    }

    void startRefusals() {
        QFETCH(QString, quiz);
        QFETCH(QStringList, boxes);
        QFETCH(QString, count);
        const TQuizNames names = Names(quiz);
        // The run must not start; settings stays open and neither run window appears.
        QVERIFY(!StartRun(quiz, boxes, count));
        QVERIFY(Window(names.Settings)->isVisible());
        QVERIFY(!Window(names.Control)->isVisible());
        QVERIFY(!Window(names.Question)->isVisible());
        QVERIFY(!RunOf(quiz).HasRun());
        // Enter refuses just the same, and nothing says why.
        PressEnter(names.Settings);
        QVERIFY(!Window(names.Control)->isVisible());
        QVERIFY(!OpenMessage());
        boxes.sort();
        // A refused start leaves the ticked boxes as they were.
        QCOMPARE(CheckedBoxes(names.Settings), boxes);
    }

    void countField_data() {
        QTest::addColumn<QString>("quiz");
        QTest::addColumn<QString>("typed");
        // Start with Enter while the field has the focus, not with a click.
        QTest::addColumn<bool>("enterInField");
        QTest::addColumn<int>("questions");
        for (const QString quiz : {"verb", "noun"}) {
            const QByteArray q = quiz.toLatin1();
            // A count typed with two digits becomes the number of questions, for example "05"
            // gives 5.
            QTest::addRow("%s 05", q.data()) << quiz << "05" << false << 5;
            QTest::addRow("%s 01", q.data()) << quiz << "01" << false << 1;
            QTest::addRow("%s 99", q.data()) << quiz << "99" << false << 99;
            QTest::addRow("%s 37 by Enter", q.data()) << quiz << "37" << true << 37;
            // An incomplete entry never left the field: it counts as typed.
            QTest::addRow("%s 5_ by Enter", q.data()) << quiz << "5" << true << 5;
        }
    }

    void countField() {
        QFETCH(QString, quiz);
        QFETCH(QString, typed);
        QFETCH(bool, enterInField);
        QFETCH(int, questions);
        const TQuizNames names = Names(quiz);
        Window(names.Settings)->show();
        Tick(names.Settings, AllBoxes(quiz));
        auto* count = Control<QLineEdit>(names.Settings, "NoOfQuestions");
        TypeInto(count, typed);
        if (enterInField) {
            // Enter while the field has the focus starts the run without the field being left, so
            // its incomplete entry does not stop the start.
            QTest::keyClick(count, Qt::Key_Return);
        } else {
            Click(Control<QPushButton>(names.Settings, "StartButton"));
        }
        QVERIFY(Window(names.Control)->isVisible());
        QVERIFY(!Window(names.Settings)->isVisible());
        QCOMPARE(RunOf(quiz).QuestionCount(), questions);
        // ">|" jumps to the last question, whose number equals the count, for example "Frage 37:".
        Click(Control<QToolButton>(names.Control, "SpeedButton4"));
        QCOMPARE(LabelText(names.Question, "QuestionNo"), QString("Frage %1:").arg(questions));
        // The settings keep what was typed for the next run.
        QCOMPARE(count->displayText(), typed.size() == 2 ? typed : typed + "_");
    }

    void incompleteCount_data() {
        QTest::addColumn<QString>("quiz");
        QTest::addColumn<int>("leaveKey");
        QTest::newRow("verb, Tab") << "verb" << int(Qt::Key_Tab);
        QTest::newRow("verb, Shift+Tab") << "verb" << int(Qt::Key_Backtab);
        QTest::newRow("noun, Tab") << "noun" << int(Qt::Key_Tab);
    }

    void incompleteCount() {
        QFETCH(QString, quiz);
        QFETCH(int, leaveKey);
        QWidget* settings = Window(Names(quiz).Settings);
        auto* count = Control<QLineEdit>(Names(quiz).Settings, "NoOfQuestions");
        settings->show();
        // The settings window must be active, otherwise the focus set on the field and the Tab key
        // below would not be handled as from a keyboard.
        QVERIFY(Activate(settings));
        count->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(count->hasFocus());
        TypeInto(count, "5");
        QCOMPARE(count->displayText(), QStringLiteral("5_"));

        // Leaving is refused with the field's message; the focus stays.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(leaveKey));
        // Retried, as the message may appear only after the key event has been processed.
        QTRY_VERIFY(OpenMessage());
        QMessageBox* message = OpenMessage();
        QCOMPARE(message->text(),
                 QStringLiteral("Invalid input value.  Use escape key to abandon changes"));
        // While the message is open, the settings window's focus widget is still the count field.
        QCOMPARE(settings->focusWidget(), count);
        Click(message->button(QMessageBox::Ok));
        QTRY_VERIFY(!OpenMessage());
        // Back in the window (the window system activates it again), the
        // field has the focus.
        QVERIFY(Activate(settings));
        QTRY_VERIFY(count->hasFocus());
        QCOMPARE(count->displayText(), QStringLiteral("5_"));

        // Escape abandons the change: the last complete value comes back, and
        // the window stays open.
        QTest::keyClick(count, Qt::Key_Escape);
        // Escape brings back the last complete value, "10", which init set.
        QCOMPARE(count->text(), QStringLiteral("10"));
        QVERIFY(settings->isVisible());

        // A complete entry lets the focus go, without a message.
        TypeInto(count, "07");
        QTest::keyClick(count, Qt::Key(leaveKey));
        QTRY_VERIFY(!count->hasFocus());
        // A short wait gives a late message time to appear before its absence is checked.
        QTest::qWait(20);
        QVERIFY(!OpenMessage());
        QVERIFY(!count->hasFocus());
        // Escape later brings back the last complete value, not the first.
        TypeInto(count, "3");
        QTest::keyClick(count, Qt::Key_Escape);
        // Escape restores "07", the last complete value, not the "10" the field started with.
        QCOMPARE(count->text(), QStringLiteral("07"));
    }

    void choicesReachQuestions_data() {
        QTest::addColumn<QString>("quiz");
        QTest::addColumn<QStringList>("boxes");
        // Every question and every expected answer of the run match these.
        QTest::addColumn<QString>("questionPattern");
        QTest::addColumn<QString>("answerPattern");
        // With one tense and one class ticked, every question text and expected answer must match
        // these expressions; for example the future perfect passive of regere must end in a form
        // such as "recti eritis".
        QTest::newRow("verb, Futur II passive of regere")
            << "verb" << QStringList{"Futur2PassivIndikativ", "KonsKonjugation"}
            << R"(^[123]\. Person Futur II Passiv (Singular|Plural) von regere$)"
            << R"(^rect(us|i) (ero|eris|erit|erimus|eritis|erunt)$)";
        QTest::newRow("verb, perfect of audire")
            << "verb" << QStringList{"PerfektAktivIndikativ", "iKonjugationLang"}
            << R"(^[123]\. Person Indikativ Perfekt Aktiv (Singular|Plural) von audire$)"
            << R"(^audiv(i|isti|it|imus|istis|erunt)$)";
        QTest::newRow("verb, passive perfect of capere")
            << "verb" << QStringList{"PerfektPassivIndikativ", "iKonjugationKurz"}
            << R"(^[123]\. Person Indikativ Perfekt Passiv (Singular|Plural) von capere$)"
            << R"(^capt(us|i) (sum|es|est|sumus|estis|sunt)$)";
        QTest::newRow("verb, passive subjunctives")
            << "verb"
            << QStringList{"PresentPassivKonjunktiv", "ImperfektPassivKonjunktiv",
                           "PerfektPassivKonjunktiv", "PluperfektPassivKonjunktiv", "aKonjugation"}
            << R"(^[123]\. Person Konjunktiv \w+ Passiv (Singular|Plural) von laudare$)"
            << R"(^laud)";
        // With only the i group ticked, every question names turris or mare and every answer
        // starts with its stem.
        QTest::newRow("noun, only i")
            << "noun" << QStringList{"i"} << R"(^\w+ (Singular|Plural) von (turris|mare)\?$)"
            << R"(^(turr|mar))";
        QTest::newRow("noun, only e")
            << "noun" << QStringList{"e"} << R"(^\w+ (Singular|Plural) von res\?$)"
            << R"(^r)";
    }

    void choicesReachQuestions() {
        QFETCH(QString, quiz);
        QFETCH(QStringList, boxes);
        QFETCH(QString, questionPattern);
        QFETCH(QString, answerPattern);
        // Forty questions, so that many forms of the chosen kind are checked.
        QVERIFY(StartRun(quiz, boxes, "40"));
        const QRegularExpression question(questionPattern);
        const QRegularExpression answer(answerPattern);
        // The questions form a chain linked by Next, ended by null.
        for (const TQuizQuestion* q = RunOf(quiz).FirstQuestion(); q != nullptr; q = q->Next) {
            QVERIFY2(question.match(QString::fromStdString(q->QuestionText)).hasMatch(),
                     q->QuestionText.c_str());
            QVERIFY2(answer.match(QString::fromStdString(q->CorrectAnswer)).hasMatch(),
                     q->CorrectAnswer.c_str());
        }
        // Ticking other boxes during the run changes nothing in it.
        const std::string first = RunOf(quiz).FirstQuestion()->QuestionText;
        Window(Names(quiz).Settings)->show();
        Tick(Names(quiz).Settings, AllBoxes(quiz));
        QCOMPARE(RunOf(quiz).FirstQuestion()->QuestionText, first);
    }

    // A run.

    void wholeRunByTyping_data() {
        QTest::addColumn<QString>("quiz");
        QTest::newRow("verb") << "verb";
        QTest::newRow("noun") << "noun";
    }

    void wholeRunByTyping() {
        QFETCH(QString, quiz);
        const TQuizNames names = Names(quiz);
        const int count = 10;
        // The main window is shown, as in the program, so the question window's activation can be
        // checked against another open window.
        Window(MainWindow)->show();
        QVERIFY(StartRun(quiz, AllBoxes(quiz), "10"));
        QVERIFY(!Window(names.Settings)->isVisible());
        // The control window stands under the question window.
        QVERIFY(Window(names.Control)->frameGeometry().top() >
                Window(names.Question)->frameGeometry().bottom());
        // The question window takes the keyboard at once, beside the control
        // window.
        QWidget* questionWindow = Window(names.Question);
        // Retried until the question window is active, then checked again after a short wait, so a
        // later activation of another window would be caught.
        QTRY_VERIFY(questionWindow->isActiveWindow());
        QTest::qWait(20);
        QVERIFY(questionWindow->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), Answer(quiz));

        for (int number = 1; number <= count; ++number) {
            QCOMPARE(LabelText(names.Question, "QuestionNo"), QString("Frage %1:").arg(number));
            QCOMPARE(LabelText(names.Question, "Question"),
                     QString::fromStdString(RunOf(quiz).CurrentQuestion()->QuestionText));
            QVERIFY(Answer(quiz)->isEnabled());
            QVERIFY(Answer(quiz)->text().isEmpty());
            QVERIFY(!Shown(names.Question, "NextButton"));

            // First Enter: the verdict, and "Nächstes" takes the focus.
            SubmitAnswer(quiz, Expected(quiz));
            QVERIFY(Shown(names.Question, "RightAnswerPic"));
            QVERIFY(!Shown(names.Question, "WrongAnswerPic"));
            QCOMPARE(LabelText(names.Question, "Correct"), QStringLiteral("Richtig!"));
            QVERIFY(Shown(names.Question, "NextButton"));
            QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("NextButton"));
            // Integer percentage after each right answer; for example question 3 of 10 gives 3 *
            // 100 / 10 = 30. Both answered and right show it, since every answer here is right.
            const QString percent = QString::number(number * 100 / count);
            QCOMPARE(LabelText(names.Control, "Label4"), percent);
            QCOMPARE(LabelText(names.Control, "Label3"), percent);

            // Second Enter: the next question, with the focus in the field.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            // After the last question the second Enter does not advance, so the next number is
            // checked only before it.
            if (number < count) {
                QCOMPARE(CurrentNumber(quiz), number + 1);
                QCOMPARE(QApplication::focusWidget(), Answer(quiz));
            }
        }
        // "Nächstes" on the last question keeps it, answered and greyed out.
        QCOMPARE(CurrentNumber(quiz), count);
        // "Nächstes" on the last question keeps it; its field is greyed out, and the focus is
        // elsewhere.
        QVERIFY(!Answer(quiz)->isEnabled());
        QVERIFY(QApplication::focusWidget() != Answer(quiz));

        // "Fertig" hides both run windows and shows the evaluation.
        Click(Control<QToolButton>(names.Control, names.Finish));
        QVERIFY(Window(Evaluation)->isVisible());
        QVERIFY(!Window(names.Control)->isVisible());
        QVERIFY(!Window(names.Question)->isVisible());
        QCOMPARE(LabelText(Evaluation, "Label10"), QStringLiteral("10"));
        QCOMPARE(LabelText(Evaluation, "Label3"), QStringLiteral("10"));
        QCOMPARE(LabelText(Evaluation, "Label4"), QStringLiteral("10"));
        QCOMPARE(LabelText(Evaluation, "Label5"), QStringLiteral("100"));
        // All ten right gives 100 percent and grade 1.
        QCOMPARE(LabelText(Evaluation, "Label7"), QStringLiteral("1"));
        // The chain stays until the next run.
        QVERIFY(RunOf(quiz).HasRun());
    }

    // Answers that look almost like the expected one, in the default check.
    void wrongAnswers_data() {
        QTest::addColumn<QString>("quiz");
        // How the typed answer differs from the expected one.
        QTest::addColumn<QString>("change");
        // 'r' right (blanks at the ends cannot be seen), 's' wrong with the
        // word on case and length marks, 'w' plainly wrong, '-' no answer:
        // skipped like an empty field.
        QTest::addColumn<char>("verdict");
        // Each variation is checked for both quizzes.
        for (const QString quiz : {"verb", "noun"}) {
            const QByteArray q = quiz.toLatin1();
            QTest::addRow("%s trailing blank", q.data()) << quiz << "trailing blank" << 'r';
            QTest::addRow("%s leading blank", q.data()) << quiz << "leading blank" << 'r';
            QTest::addRow("%s capital first letter", q.data()) << quiz << "capital" << 's';
            QTest::addRow("%s last letter missing", q.data()) << quiz << "shorter" << 'w';
            QTest::addRow("%s blanks only", q.data()) << quiz << "blanks only" << '-';
        }
    }

    void wrongAnswers() {
        QFETCH(QString, quiz);
        QFETCH(QString, change);
        QFETCH(char, verdict);
        const TQuizNames names = Names(quiz);
        QVERIFY(StartRun(quiz, AllBoxes(quiz), "10"));
        // The expected answer of question 1; the typed answer is derived from it, so the check
        // does not depend on which question the run chose.
        const QString expected = Expected(quiz);
        QString typed = expected;
        if (change == "trailing blank") {
            typed += ' ';
        } else if (change == "leading blank") {
            typed.prepend(' ');
        } else if (change == "capital") {
            // Only the first letter changes case, which counts as a spelling difference ('s')
            // rather than a plain error.
            typed[0] = typed[0].toUpper();
        } else if (change == "blanks only") {
            // A blank, a no-break space and a blank: nothing visible, so the answer counts as
            // empty.
            typed = QStringLiteral(" \u00a0 ");
        } else {
            // The remaining case, "shorter", drops the last letter.
            typed.chop(1);
        }
        SubmitAnswer(quiz, typed);
        if (verdict == '-') {
            // An answer of blanks only is skipped: the run moves to question 2 and nothing counts
            // as answered.
            QCOMPARE(CurrentNumber(quiz), 2);
            QCOMPARE(LabelText(names.Control, "Label4"), QStringLiteral("0"));
            return;
        }
        // The wrong picture shows for both 's' and 'w'; the right picture only for 'r'.
        QCOMPARE(Shown(names.Question, "WrongAnswerPic"), verdict != 'r');
        QCOMPARE(Shown(names.Question, "RightAnswerPic"), verdict == 'r');
        QCOMPARE(LabelText(names.Question, "Correct"), verdict == 'r' ? QStringLiteral("Richtig!")
                                                       : verdict == 's'
                                                           ? WrongPrefix + expected + SpellingHint
                                                           : WrongPrefix + expected);
        // The whole verdict can be read: the window grows for a long one.
        const QLabel* verdictLabel = Control<QLabel>(names.Question, "Correct");
        // The verdict label is at least as tall as its text needs at its width, and it ends inside
        // the window, so a long verdict is not cut off.
        QVERIFY(verdictLabel->height() >= verdictLabel->heightForWidth(verdictLabel->width()));
        QVERIFY(verdictLabel->geometry().bottom() < Window(names.Question)->height());
        // Answered, and right only when nothing visible differs.
        QCOMPARE(LabelText(names.Control, "Label4"), QStringLiteral("10"));
        QCOMPARE(LabelText(names.Control, "Label3"), verdict == 'r' ? "10" : QStringLiteral("0"));
        // The given answer is stored as typed, blanks included, even when it counted as right.
        QCOMPARE(QString::fromStdString(RunOf(quiz).CurrentQuestion()->GivenAnswer), typed);
    }

    void navigation_data() {
        QTest::addColumn<QString>("quiz");
        QTest::addColumn<QString>("count");
        // Buttons pressed ("OK" with an empty answer field), and the question
        // number after each.
        QTest::addColumn<QStringList>("steps");
        // Each entry is the current question number after the step of the same index.
        QTest::addColumn<QList<int>>("numbers");
        struct TWalk {
            const char* Name;
            const char* Quiz;
            const char* Count;
            const char* Steps;
            QList<int> Numbers;
        };
        // Trace of the first walk with five questions: "|<" stays on 1, "<" cannot go below 1, ">"
        // goes to 2, "OK" on an empty field skips to 3, ">|" jumps to 5, "OK" on the last stays,
        // ">" stays, "<" goes to 4, "|<" back to 1.
        const TWalk walks[] = {
            {"verb, past both ends",
             "verb",
             "05",
             "|< < > OK >| OK > < |<",
             {1, 1, 2, 3, 5, 5, 5, 4, 1}},
            {"noun, past both ends",
             "noun",
             "04",
             ">| > < < < < OK > OK",
             {4, 4, 3, 2, 1, 1, 1, 2, 3}},
            {"verb, one question", "verb", "01", "> >| < |< OK", {1, 1, 1, 1, 1}},
            {"noun, one question", "noun", "01", "|< < >| >", {1, 1, 1, 1}},
        };
        for (const TWalk& w : walks) {
            // The steps are split at single blanks into button labels and "OK".
            QTest::newRow(w.Name) << w.Quiz << w.Count << QString(w.Steps).split(' ') << w.Numbers;
        }
    }

    void navigation() {
        QFETCH(QString, quiz);
        QFETCH(QString, count);
        QFETCH(QStringList, steps);
        QFETCH(QList<int>, numbers);
        const TQuizNames names = Names(quiz);
        // Maps each navigation label to its tool button in the control window.
        const QMap<QString, QString> buttons{{"|<", "SpeedButton1"},
                                             {"<", "SpeedButton5"},
                                             {">", "SpeedButton3"},
                                             {">|", "SpeedButton4"}};
        QVERIFY(StartRun(quiz, AllBoxes(quiz), count));
        // An answered question 1 shows its verdict whenever it comes up again;
        // "OK" judges it again and stays, and skips any other question.
        SubmitAnswer(quiz, Expected(quiz) + "x");
        for (int i = 0; i < steps.size(); ++i) {
            if (steps[i] == "OK") {
                Click(Control<QPushButton>(names.Question, "SubmitButton"));
            } else {
                // Navigation buttons are in the control window; "OK" is in the question window.
                Click(Control<QToolButton>(names.Control, buttons[steps[i]]));
            }
            QCOMPARE(CurrentNumber(quiz), numbers[i]);
            QCOMPARE(LabelText(names.Question, "QuestionNo"), QString("Frage %1:").arg(numbers[i]));
            QCOMPARE(LabelText(names.Question, "Question"),
                     QString::fromStdString(RunOf(quiz).CurrentQuestion()->QuestionText));
            // Only question 1 is answered, so only there are "Nächstes" and the wrong picture
            // shown and the field greyed out.
            const bool answered = numbers[i] == 1;
            QCOMPARE(Shown(names.Question, "NextButton"), answered);
            QCOMPARE(Shown(names.Question, "WrongAnswerPic"), answered);
            QCOMPARE(Answer(quiz)->isEnabled(), !answered);
        }
        // Moving around and skipping answers nothing.
        QCOMPARE(RunOf(quiz).AnsweredCount(), 1);
        // Integer percentage of one answered question: "05" gives 20, "04" gives 25, "01" gives
        // 100.
        QCOMPARE(LabelText(names.Control, "Label4"), QString::number(100 / count.toInt()));
    }

    void revisitAnsweredQuestions_data() {
        QTest::addColumn<QString>("quiz");
        QTest::newRow("verb") << "verb";
        QTest::newRow("noun") << "noun";
    }

    void revisitAnsweredQuestions() {
        QFETCH(QString, quiz);
        const TQuizNames names = Names(quiz);
        // Three questions: question 1 answered right, question 2 wrong, ending on question 3.
        QVERIFY(StartRun(quiz, AllBoxes(quiz), "03"));
        const QString right = Expected(quiz);
        SubmitAnswer(quiz, right);
        PressEnter(names.Question);
        const QString expected2 = Expected(quiz);
        const QString wrong = QStringLiteral("Wrong answer");
        SubmitAnswer(quiz, wrong);
        PressEnter(names.Question);
        QCOMPARE(CurrentNumber(quiz), 3);

        // "|<" back to question 1, which shows its stored answer greyed out together with its
        // verdict.
        Click(Control<QToolButton>(names.Control, "SpeedButton1"));
        QCOMPARE(Answer(quiz)->text(), right);
        QVERIFY(!Answer(quiz)->isEnabled());
        QVERIFY(Shown(names.Question, "RightAnswerPic"));
        QVERIFY(!Shown(names.Question, "WrongAnswerPic"));
        QCOMPARE(LabelText(names.Question, "Correct"), QStringLiteral("Richtig!"));
        QVERIFY(Shown(names.Question, "NextButton"));

        // "Nächstes" from one answered question to the next.
        PressEnter(names.Question);
        QCOMPARE(CurrentNumber(quiz), 2);
        QCOMPARE(Answer(quiz)->text(), wrong);
        QVERIFY(!Answer(quiz)->isEnabled());
        QVERIFY(Shown(names.Question, "WrongAnswerPic"));
        QVERIFY(!Shown(names.Question, "RightAnswerPic"));
        QCOMPARE(LabelText(names.Question, "Correct"), WrongPrefix + expected2);
        // On question 2, reached by "Nächstes", the verdict is shown again but "Nächstes" itself
        // is hidden.
        QVERIFY(!Shown(names.Question, "NextButton"));

        // "OK" on the greyed-out answer judges it again, to the same verdict.
        Click(Control<QPushButton>(names.Question, "SubmitButton"));
        QCOMPARE(CurrentNumber(quiz), 2);
        QVERIFY(Shown(names.Question, "WrongAnswerPic"));
        // Two of three answered gives 2 * 100 / 3 = 66, and one right gives 33; judging again does
        // not count the question twice.
        QCOMPARE(LabelText(names.Control, "Label4"), QStringLiteral("66"));
        QCOMPARE(LabelText(names.Control, "Label3"), QStringLiteral("33"));
        QCOMPARE(QString::fromStdString(RunOf(quiz).CurrentQuestion()->GivenAnswer), wrong);
        // The stored answer and the verdict of question 2 stay as they were.
        QVERIFY(!RunOf(quiz).CurrentQuestion()->IsCorrect);
    }

    void resubmitReplacesVerdict_data() {
        QTest::addColumn<QString>("quiz");
        QTest::addColumn<bool>("firstRight");
        // How the second answer is typed: "field" into the cleared field;
        // "on" straight after the verdict, while "Nächstes" has the focus;
        // "blank" the same, starting with a blank.
        QTest::addColumn<QString>("typing");
        QTest::newRow("verb, wrong then right") << "verb" << false << "field";
        QTest::newRow("verb, right then wrong") << "verb" << true << "field";
        QTest::newRow("noun, wrong then right") << "noun" << false << "field";
        QTest::newRow("verb, typed on after the verdict") << "verb" << false << "on";
        QTest::newRow("noun, typed on, right then wrong") << "noun" << true << "on";
        QTest::newRow("verb, typed on from a blank") << "verb" << false << "blank";
    }

    void resubmitReplacesVerdict() {
        QFETCH(QString, quiz);
        QFETCH(bool, firstRight);
        QFETCH(QString, typing);
        const TQuizNames names = Names(quiz);
        QVERIFY(StartRun(quiz, AllBoxes(quiz), "10"));
        const QString expected = Expected(quiz);
        // The first answer decides the counts; "x" appended makes it wrong.
        SubmitAnswer(quiz, firstRight ? expected : expected + "x");
        // Still on the question, the field takes a new answer, which is judged
        // and shown; the first one counts.
        QVERIFY(Answer(quiz)->isEnabled());
        const QString second = firstRight ? expected + "x" : expected;
        if (typing == "field") {
            SubmitAnswer(quiz, second);
        } else {
            // The keys go where the focus is: the first one, on "Nächstes",
            // replaces the old answer and moves into the field.
            const QString keys = (typing == "blank" ? " " : "") + second;
            for (QChar ch : keys) {
                // Each key is sent to whatever has the focus at that moment; the first lands on
                // "Nächstes" and moves the focus into the field.
                QWidget* focus = Window(names.Question)->focusWidget();
                QTest::keyClick(focus, ch.toLatin1());
                // Typing never advances the run; it stays on question 1 throughout.
                QCOMPARE(CurrentNumber(quiz), 1);
            }
            QCOMPARE(Answer(quiz)->text(), keys);
            QCOMPARE(Window(names.Question)->focusWidget(), Answer(quiz));
            QTest::keyClick(Answer(quiz), Qt::Key_Return);
        }
        QCOMPARE(CurrentNumber(quiz), 1);
        // The pictures and the verdict text follow the second answer.
        QCOMPARE(Shown(names.Question, "RightAnswerPic"), !firstRight);
        QCOMPARE(Shown(names.Question, "WrongAnswerPic"), firstRight);
        QCOMPARE(LabelText(names.Question, "Correct"),
                 firstRight ? WrongPrefix + expected : QStringLiteral("Richtig!"));
        // The counts and the stored verdict and answer still follow the first answer, so a
        // resubmission changes what is shown but not what is scored.
        QCOMPARE(LabelText(names.Control, "Label4"), QStringLiteral("10"));
        QCOMPARE(LabelText(names.Control, "Label3"), firstRight ? QStringLiteral("10") : "0");
        QCOMPARE(RunOf(quiz).CurrentQuestion()->IsCorrect, firstRight);
        QCOMPARE(QString::fromStdString(RunOf(quiz).CurrentQuestion()->GivenAnswer),
                 firstRight ? expected : expected + "x");
    }

    // "Schreibweise großzügig prüfen": the answer in capitals with blanks
    // around it is right only when the box was ticked at the start.
    void lenientOption_data() {
        QTest::addColumn<QString>("quiz");
        QTest::addColumn<bool>("lenient");
        QTest::newRow("verb, ticked") << "verb" << true;
        QTest::newRow("verb, not ticked") << "verb" << false;
        QTest::newRow("noun, ticked") << "noun" << true;
    }

    void lenientOption() {
        QFETCH(QString, quiz);
        QFETCH(bool, lenient);
        const TQuizNames names = Names(quiz);
        // "Grosszuegig" is ticked only in the lenient rows and read when the run starts.
        QVERIFY(StartRun(
            quiz, AllBoxes(quiz) + (lenient ? QStringList{"Grosszuegig"} : QStringList()), "03"));
        const QString expected = Expected(quiz);
        // The expected answer in capitals with a blank on each side.
        SubmitAnswer(quiz, " " + expected.toUpper() + " ");
        QCOMPARE(LabelText(names.Question, "Correct"),
                 lenient ? QStringLiteral("Richtig!") : WrongPrefix + expected + SpellingHint);
        // The lenient run counts the answer as right; otherwise it is wrong with the spelling
        // hint, and nothing is counted right.
        QCOMPARE(RunOf(quiz).CorrectCount(), lenient ? 1 : 0);
    }

    // The review list and the repeat of the wrong and unanswered questions,
    // started from the evaluation window, and the repeat of the repeat.
    void reviewAndRepeat_data() {
        QTest::addColumn<QString>("quiz");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("pattern"); // r right, w wrong, - skipped
        // A pattern shorter than the count leaves the later questions unanswered; "rw-r" with five
        // questions leaves question 5 open.
        QTest::newRow("verb, mixed") << "verb"
                                     << "05"
                                     << "rw-r";
        QTest::newRow("noun, all wrong") << "noun"
                                         << "03"
                                         << "www";
        QTest::newRow("verb, all right") << "verb"
                                         << "02"
                                         << "rr";
    }

    void reviewAndRepeat() {
        QFETCH(QString, quiz);
        QFETCH(QString, count);
        QFETCH(QString, pattern);
        const TQuizNames names = Names(quiz);
        QVERIFY(StartRun(quiz, AllBoxes(quiz), count));
        QStringList texts;
        QStringList toRepeat;
        // The question texts are read before answering; every question not marked 'r', including
        // those beyond the pattern, belongs in the repeat.
        for (const TQuizQuestion* q = RunOf(quiz).FirstQuestion(); q != nullptr; q = q->Next) {
            texts << QString::fromStdString(q->QuestionText);
            const qsizetype i = texts.size() - 1;
            // Index i past the pattern means an unanswered question, which is repeated too.
            if (i >= pattern.size() || pattern[i] != 'r') {
                toRepeat << texts.last();
            }
        }
        AnswerByPattern(quiz, pattern);
        Click(Control<QToolButton>(names.Control, names.Finish));
        auto* repeat = Control<QPushButton>(Evaluation, "Wiederholen");
        // The repeat button is enabled only when some question was wrong or unanswered; "rr" with
        // two questions leaves it disabled.
        QCOMPARE(repeat->isEnabled(), !toRepeat.isEmpty());

        Click(Control<QPushButton>(Evaluation, "FragenAnsehen"));
        QVERIFY(Window("TFragenliste")->isVisible());
        auto* list = Control<QTableWidget>("TFragenliste", "Liste");
        QCOMPARE(list->rowCount(), texts.size());
        for (int row = 0; row < list->rowCount(); ++row) {
            // Column 0 numbers the rows from 1, column 1 holds the question text, column 4 the
            // verdict word.
            QCOMPARE(list->item(row, 0)->text(), QString::number(row + 1));
            QCOMPARE(list->item(row, 1)->text(), texts[row]);
            const QChar mark = row < pattern.size() ? pattern[row] : QChar('-');
            QCOMPARE(list->item(row, 4)->text(), mark == 'r'   ? "richtig"
                                                 : mark == 'w' ? "falsch"
                                                               : "nicht beantwortet");
            // Wrong and open rows stand out by colour as well.
            QCOMPARE(list->item(row, 2)->background().style() != Qt::NoBrush, mark != 'r');
        }
        if (toRepeat.isEmpty()) {
            return;
        }

        // Repeat hides the evaluation and the list and starts a run of the remaining questions,
        // with the question window active and the answer field focused.
        Click(repeat);
        QVERIFY(!Window(Evaluation)->isVisible());
        QVERIFY(!Window("TFragenliste")->isVisible());
        QVERIFY(Window(names.Control)->isVisible());
        QTRY_VERIFY(Window(names.Question)->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), Answer(quiz));
        QStringList repeated;
        for (const TQuizQuestion* q = RunOf(quiz).FirstQuestion(); q != nullptr; q = q->Next) {
            repeated << QString::fromStdString(q->QuestionText);
            // The repeated questions are renumbered from 1 in chain order.
            QCOMPARE(int(q->Number), repeated.size());
        }
        // Exactly the wrong and unanswered questions, in their original order.
        QCOMPARE(repeated, toRepeat);
        QCOMPARE(LabelText(names.Question, "QuestionNo"), QStringLiteral("Frage 1:"));

        // The list follows the next evaluation; one wrong answer is left to
        // repeat again.
        Click(Control<QPushButton>(Evaluation, "FragenAnsehen"));
        // The first repeated question wrong, the rest right; for three repeated questions the
        // pattern is "wrr".
        AnswerByPattern(quiz, "w" + QString(toRepeat.size() - 1, 'r'));
        Click(Control<QToolButton>(names.Control, names.Finish));
        // After "Fertig" the open list holds one row per repeated question.
        QCOMPARE(list->rowCount(), toRepeat.size());
        Click(repeat);
        // Repeating again leaves only the question answered wrong.
        QCOMPARE(RunOf(quiz).QuestionCount(), 1);
        QCOMPARE(QString::fromStdString(RunOf(quiz).FirstQuestion()->QuestionText), toRepeat[0]);

        // The evaluation opens with the focus on its close button, not on
        // the repeat pressed before: Enter closes it and repeats nothing.
        AnswerByPattern(quiz, "w");
        Click(Control<QToolButton>(names.Control, names.Finish));
        // The evaluation opens with "BitBtn1" as its focus widget, not the repeat button pressed
        // before.
        QCOMPARE(Window(Evaluation)->focusWidget(), Control<QWidget>(Evaluation, "BitBtn1"));
        // Enter on the close button closes the evaluation and starts no run.
        PressEnter(Evaluation);
        QVERIFY(!Window(Evaluation)->isVisible());
        QVERIFY(!Window(names.Control)->isVisible());
    }

    void progressBars_data() {
        QTest::addColumn<QString>("quiz");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("answered");
        QTest::addColumn<int>("correct");
        struct TBars {
            const char* Name;
            const char* Quiz;
            const char* Count;
            const char* Pattern;
            int Answered;
            int Correct;
        };
        // Percentages are truncated: two of three give 66, one of 99 gives 100 / 99 = 1, and "rw"
        // of ten gives 20 answered and 10 right.
        const TBars rows[] = {
            {"1 of 3", "verb", "03", "r", 33, 33},
            {"2 of 3", "noun", "03", "rr", 66, 66},
            {"3 of 3", "verb", "03", "rrr", 100, 100},
            {"1 wrong of 3", "noun", "03", "w", 33, 0},
            {"1 right, 1 wrong of 10", "verb", "10", "rw", 20, 10},
            {"skipped counts for nothing", "noun", "03", "-", 0, 0},
            {"right, skipped, wrong of 3", "verb", "03", "r-w", 66, 33},
            {"1 of 99", "noun", "99", "r", 1, 1},
        };
        for (const TBars& r : rows) {
            QTest::newRow(r.Name) << r.Quiz << r.Count << r.Pattern << r.Answered << r.Correct;
        }
    }

    void progressBars() {
        QFETCH(QString, quiz);
        QFETCH(QString, count);
        QFETCH(QString, pattern);
        QFETCH(int, answered);
        QFETCH(int, correct);
        const TQuizNames names = Names(quiz);
        QVERIFY(StartRun(quiz, AllBoxes(quiz), count));
        // A new run shows 0 in both rows.
        QCOMPARE(LabelText(names.Control, "Label4"), QStringLiteral("0"));
        QCOMPARE(LabelText(names.Control, "Label3"), QStringLiteral("0"));
        AnswerByPattern(quiz, pattern);
        // The bars and the labels beside them show the same percentages.
        QCOMPARE(Control<QProgressBar>(names.Control, "ProgressBar1")->value(), answered);
        QCOMPARE(Control<QProgressBar>(names.Control, "ProgressBar2")->value(), correct);
        QCOMPARE(LabelText(names.Control, "Label4"), QString::number(answered));
        QCOMPARE(LabelText(names.Control, "Label3"), QString::number(correct));
        // Activating the control window recomputes the same numbers.
        QVERIFY(Activate(Window(names.Control)));
        QCOMPARE(LabelText(names.Control, "Label4"), QString::number(answered));
        QCOMPARE(LabelText(names.Control, "Label3"), QString::number(correct));
    }

    void evaluation_data() {
        QTest::addColumn<QString>("quiz");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("pattern");
        // Label10, Label3, Label4, Label5 and Label7: questions, answered,
        // right, percentage, grade.
        QTest::addColumn<QString>("shown");
        struct TScore {
            const char* Name;
            const char* Quiz;
            const char* Count;
            QString Pattern;
            const char* Shown;
        };
        // Patterns are built from repeated letters, for example "r" nine times plus "w" for nine
        // right of ten.
        const QString r = "r";
        const QString w = "w";
        // The grades these rows expect by percentage: 100 and 90 give 1, 87 gives 2, 80 and 66
        // give 3, 50 and 45 give 4, 25 gives 5, 20 and 0 give 6. Percentages are taken over all
        // questions, so five right of ten gives 50.
        const TScore scores[] = {
            {"10, 9 right", "verb", "10", r.repeated(9) + w, "10 10 9 90 1"},
            {"10, 8 right", "noun", "10", r.repeated(8) + w + w, "10 10 8 80 3"},
            {"8, 7 right", "verb", "08", r.repeated(7) + w, "8 8 7 87 2"},
            {"3, 2 right", "noun", "03", r + r + w, "3 3 2 66 3"},
            {"20, 9 right", "verb", "20", r.repeated(9) + w.repeated(11), "20 20 9 45 4"},
            {"4, 1 right", "noun", "04", r + w + w + w, "4 4 1 25 5"},
            {"4, none right", "verb", "04", w.repeated(4), "4 4 0 0 6"},
            {"10, 5 answered, all right", "noun", "10", r.repeated(5), "10 5 5 50 4"},
            {"1, unanswered", "verb", "01", "", "1 0 0 0 6"},
            {"5, skipped and right", "noun", "05", "-rrrr", "5 4 4 80 3"},
        };
        for (const TScore& e : scores) {
            QTest::newRow(e.Name) << e.Quiz << e.Count << e.Pattern << e.Shown;
        }
    }

    void evaluation() {
        QFETCH(QString, quiz);
        QFETCH(QString, count);
        QFETCH(QString, pattern);
        QFETCH(QString, shown);
        const TQuizNames names = Names(quiz);
        QVERIFY(StartRun(quiz, AllBoxes(quiz), count));
        AnswerByPattern(quiz, pattern);
        Click(Control<QToolButton>(names.Control, names.Finish));
        QVERIFY(Window(Evaluation)->isVisible());
        // The five numbers are compared as one string, for example "3 3 2 66 3".
        QCOMPARE(EvaluationNumbers(), shown);
    }

    void closing_data() {
        QTest::addColumn<QString>("quiz");
        // The window closed: "control", "question", or "evaluation" by its close
        // box or by "&Close".
        QTest::addColumn<QString>("window");
        for (const char* quiz : {"verb", "noun"}) {
            // "evaluation" closes the evaluation through its close box, "&Close" through its
            // button; "control" and "question" close that run window directly.
            for (const char* window : {"control", "question", "evaluation", "&Close"}) {
                QTest::addRow("%s %s", quiz, window) << quiz << window;
            }
        }
    }

    void closing() {
        QFETCH(QString, quiz);
        QFETCH(QString, window);
        const TQuizNames names = Names(quiz);
        QVERIFY(StartRun(quiz, AllBoxes(quiz), "05"));
        // Two answers, so the run holds some state before it is closed.
        AnswerByPattern(quiz, "rw");
        QWidget* main = Window(MainWindow);
        // The main window is hidden first, so that its return to the front can be checked.
        main->hide();
        if (window == "evaluation" || window == "&Close") {
            Click(Control<QToolButton>(names.Control, names.Finish));
            // "Fertig" shows the evaluation without bringing back the main window.
            QVERIFY(!main->isVisible());
            if (window == "&Close") {
                Click(Control<QPushButton>(Evaluation, "BitBtn1"));
            } else {
                // close() returns true when the window accepted the close.
                QVERIFY(Window(Evaluation)->close());
            }
            QVERIFY(!Window(Evaluation)->isVisible());
            // "Fertig" kept the chain for the evaluation.
            QVERIFY(RunOf(quiz).HasRun());
        } else {
            // Closing either run window while the run is open ends the run: no chain remains and
            // no questions are counted.
            QVERIFY(Window(window == "control" ? names.Control : names.Question)->close());
            QVERIFY(!RunOf(quiz).HasRun());
            QCOMPARE(RunOf(quiz).QuestionCount(), 0);
        }
        // Either way both run windows end hidden and the main window is visible and active again.
        QVERIFY(!Window(names.Control)->isVisible());
        QVERIFY(!Window(names.Question)->isVisible());
        QVERIFY(main->isVisible());
        // It comes to the front as the active window.
        QTRY_VERIFY(main->isActiveWindow());
    }

    void newRunStartsClean_data() {
        QTest::addColumn<QString>("quiz");
        QTest::newRow("verb") << "verb";
        QTest::newRow("noun") << "noun";
    }

    void newRunStartsClean() {
        QFETCH(QString, quiz);
        const TQuizNames names = Names(quiz);
        QVERIFY(StartRun(quiz, AllBoxes(quiz), "02"));
        AnswerByPattern(quiz, "r");
        // Question 2 is answered wrong but the run does not move on, so two questions are
        // answered.
        SubmitAnswer(quiz, Expected(quiz) + "x");
        // While the run is open, starting again shows nothing new.
        Window(names.Settings)->show();
        // Starting while the run is open hides the settings window and leaves the run as it was.
        Click(Control<QPushButton>(names.Settings, "StartButton"));
        QVERIFY(!Window(names.Settings)->isVisible());
        QCOMPARE(RunOf(quiz).AnsweredCount(), 2);
        QCOMPARE(CurrentNumber(quiz), 2);
        Click(Control<QToolButton>(names.Control, names.Finish));
        // After "Fertig" it builds a fresh run from the choices and the count
        // the settings window kept.
        Window(names.Settings)->show();
        // After "Fertig" a new start builds a fresh run of two questions, using the count "02" the
        // settings window kept.
        Click(Control<QPushButton>(names.Settings, "StartButton"));
        QCOMPARE(RunOf(quiz).QuestionCount(), 2);
        QCOMPARE(RunOf(quiz).AnsweredCount(), 0);
        QCOMPARE(CurrentNumber(quiz), 1);
        // Both percentage labels read "0", concatenated to "00".
        QCOMPARE(LabelText(names.Control, "Label4") + LabelText(names.Control, "Label3"), "00");
        // The fresh run shows no verdict text, no verdict picture and no "Nächstes", with an
        // empty, enabled field that has the focus.
        QCOMPARE(LabelText(names.Question, "Correct"), QString());
        QVERIFY(!Shown(names.Question, "WrongAnswerPic"));
        QVERIFY(!Shown(names.Question, "NextButton"));
        QVERIFY(Answer(quiz)->isEnabled() && Answer(quiz)->text().isEmpty());
        QCOMPARE(Window(names.Question)->focusWidget(), Answer(quiz));
    }

    void bothQuizzesOpen() {
        // The verb run of three questions is left open with two answered, then a noun run of four
        // starts beside it.
        QVERIFY(StartRun("verb", AllBoxes("verb"), "03"));
        AnswerByPattern("verb", "rr");
        QVERIFY(StartRun("noun", AllBoxes("noun"), "04"));
        AnswerByPattern("noun", "r");
        // Each run has its own place: the noun quiz's windows do not lie on
        // the verb quiz's.
        for (const auto& [verb, noun] : {std::pair{"TFrageform", "TFrageform2"},
                                         std::pair{"TQuizcontrol", "TNounQuizControl"}}) {
            // Each noun window lies to the right of its verb counterpart by at least half the verb
            // window's width.
            QVERIFY2(Window(noun)->x() - Window(verb)->x() >= Window(verb)->width() / 2, noun);
        }

        // Closing the noun quiz's question window ends the noun run only.
        QVERIFY(Window("TFrageform2")->close());
        QVERIFY(!Window("TNounQuizControl")->isVisible());
        QVERIFY(!RunOf("noun").HasRun());
        QVERIFY(Window("TQuizcontrol")->isVisible());
        QVERIFY(Window("TFrageform")->isVisible());
        QCOMPARE(CurrentNumber("verb"), 3);
        // The verb run keeps question 3 current and two of three answered, 66 percent.
        QCOMPARE(LabelText("TQuizcontrol", "Label4"), QStringLiteral("66"));

        // "Fertig" of the noun quiz scores the noun run, though the verb quiz's
        // control window is open too.
        QVERIFY(StartRun("noun", AllBoxes("noun"), "05"));
        AnswerByPattern("noun", "rw");
        Click(Control<QToolButton>("TNounQuizControl", "Finish2"));
        // Five questions, two answered, one right: 20 percent and grade 6.
        QCOMPARE(EvaluationNumbers(), QStringLiteral("5 2 1 20 6"));
        QVERIFY(Window("TQuizcontrol")->isVisible());
        QVERIFY(Window("TFrageform")->isVisible());
        QCOMPARE(RunOf("verb").AnsweredCount(), 2);

        // The verb quiz's "Fertig" then scores the verb run, although the
        // evaluation window is still open.
        AnswerByPattern("verb", "r");
        QVERIFY(Window(Evaluation)->isVisible());
        Click(Control<QToolButton>("TQuizcontrol", "Finish"));
        QCOMPARE(EvaluationNumbers(), QStringLiteral("3 3 3 100 1"));
    }

    // The word choice: a choice that leaves nothing to ask says why in one
    // line and starts nothing.
    void wordChoiceRefusals_data() {
        QTest::addColumn<QString>("quiz");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("says");
        // Each row sets a word source, a list and ticked boxes that leave nothing to ask, and the
        // one-line reason shown in "WoerterHinweis".
        QTest::newRow("verb, empty list")
            << "verb"
            << "EigeneListe" << QStringList() << VerbTenseBoxes() + VerbClassBoxes
            << "Die Liste enthält kein Verb, das sich abfragen lässt.";
        QTest::newRow("verb, only passive of esse")
            << "verb"
            << "EigeneListe" << QStringList{"esse, sum, fui"}
            << QStringList{"PresentPassivIndikativ", "Unregelmaessig"}
            << "Diese Verben haben keine der angekreuzten Formen (kein Passiv).";
        QTest::newRow("verb, basic, no class")
            << "verb"
            << "Grundwortschatz" << QStringList() << VerbTenseBoxes()
            << "Kein Verb der Liste gehört zu den angekreuzten Konjugationen.";
        QTest::newRow("noun, no group of the list")
            << "noun"
            << "EigeneListe" << QStringList{"mare, maris n."} << QStringList{"ao"}
            << "Kein Substantiv der Liste gehört zu den angekreuzten Deklinationen.";
    }

    void wordChoiceRefusals() {
        QFETCH(QString, quiz);
        QFETCH(QString, source);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, boxes);
        QFETCH(QString, says);
        const TQuizNames names = Names(quiz);
        // The list window is opened even for an empty list, so the own list is in a known state.
        TypeList(quiz, lines);
        Click(Control<QRadioButton>(names.Settings, source));
        // StartRun uses its default count of "10"; the reason is shown in the window, not in a
        // message box.
        QVERIFY(!StartRun(quiz, boxes));
        QVERIFY(Window(names.Settings)->isVisible());
        QVERIFY(!Window(names.Control)->isVisible());
        QVERIFY(!OpenMessage());
        QCOMPARE(LabelText(names.Settings, "WoerterHinweis"), says);
        // Another choice takes the line away.
        Click(Control<QRadioButton>(names.Settings, "Beispielwoerter"));
        // Choosing the example words empties the reason line.
        QCOMPARE(LabelText(names.Settings, "WoerterHinweis"), QString());
    }

    // A run over the own list asks only its words, each question once
    // before any comes again.
    void ownListRuns_data() {
        QTest::addColumn<QString>("quiz");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("possible");
        // The line "gibberish" is not a verb line, so only ferre and laudare are asked.
        QTest::newRow("verbs, present active, irregular too")
            << "verb"
            << QStringList{"laudāre, laudō, laudāvī, laudātum: loben", "gibberish",
                           "ferre, fero, tuli, latum"}
            << QStringList{"PresentAktivIndikativ", "aKonjugation", "Unregelmaessig"}
            << QStringList{"ferre", "laudare"} << 12;
        QTest::newRow("nouns") << "noun"
                               << QStringList{"mare, maris n.", "urbs, urbis f.", "rosa, rosae f."}
                               << QStringList{"i", "m"} << QStringList{"mare", "urbs"} << 18;
        // Nine pairs with the adjective, its comparative, superlative, adverb.
        QTest::newRow("noun with adjective, comparison")
            << "noun" << QStringList{"urbs, urbis f.", "magnus, -a, -um: groß"}
            << QStringList{"m", "MitAdjektiv", "Steigerung"} << QStringList{"magnus", "urbs magna"}
            << 12;
    }

    void ownListRuns() {
        QFETCH(QString, quiz);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, words);
        QFETCH(int, possible);
        const TQuizNames names = Names(quiz);
        TypeList(quiz, lines);
        Click(Control<QRadioButton>(names.Settings, "EigeneListe"));
        // Ninety-nine questions, more than the distinct questions the list allows, so questions
        // must repeat.
        QVERIFY(StartRun(quiz, boxes, "99"));
        QStringList asked;
        QSet<QString> round;
        int number = 0;
        for (const TQuizQuestion* q = RunOf(quiz).FirstQuestion(); q; q = q->Next, ++number) {
            const QString text = QString::fromStdString(q->QuestionText);
            // The word asked is the part after the last " von ", with a trailing "?" removed.
            QString word = text.section(" von ", -1);
            word.remove('?');
            if (!asked.contains(word)) {
                asked << word;
            }
            // The set of texts is emptied every `possible` questions; for example with 12,
            // questions 0 to 11, then 12 to 23 and so on must each have no text twice.
            if (number % possible == 0) {
                round.clear();
            }
            QVERIFY2(!round.contains(text), qPrintable(text));
            round.insert(text);
        }
        asked.sort();
        // Only the words of the own list are asked, all of them.
        QCOMPARE(asked, words);
        // The chain holds exactly the ninety-nine questions asked for.
        QCOMPARE(number, 99);
    }

    // "unregelmäßige Verben" can be ticked only for the basic vocabulary
    // and the own list; the example words have no irregular verb.
    void irregularBoxFollowsChoice_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("Beispielwoerter") << "Beispielwoerter" << false;
        QTest::newRow("Grundwortschatz") << "Grundwortschatz" << true;
        QTest::newRow("EigeneListe") << "EigeneListe" << true;
    }

    void irregularBoxFollowsChoice() {
        QFETCH(QString, source);
        QFETCH(bool, enabled);
        Window("TVerbenQuiz")->show();
        // Every row starts from the basic vocabulary, so choosing the example words afterwards
        // shows the boxes becoming disabled again.
        Click(Control<QRadioButton>("TVerbenQuiz", "Grundwortschatz"));
        Click(Control<QRadioButton>("TVerbenQuiz", source));
        QCOMPARE(Control<QCheckBox>("TVerbenQuiz", "Unregelmaessig")->isEnabled(), enabled);
        QCOMPARE(Control<QCheckBox>("TVerbenQuiz", "Nominalformen")->isEnabled(), enabled);
        // The two other task choices follow the same rule as the irregular and nominal form boxes.
        for (const char* task : {"FormenBestimmen", "GrundformNennen"}) {
            QCOMPARE(Control<QRadioButton>("TVerbenQuiz", task)->isEnabled(), enabled);
        }
        // "All&e" takes it along only while it can be ticked.
        Click(Control<QPushButton>("TVerbenQuiz", "Button1"));
        QCOMPARE(Control<QCheckBox>("TVerbenQuiz", "Unregelmaessig")->isChecked(), enabled);
    }

    // The other two tasks over the basic vocabulary: the question names the
    // form; a determination is given in boxes below the question window's
    // own controls, taken with Tab and sent with Enter; a headword is typed.
    void otherTasks_data() {
        QTest::addColumn<QString>("quiz");
        QTest::addColumn<QString>("task");
        QTest::addColumn<QString>("questionStart");
        QTest::addColumn<QStringList>("boxes"); // in the order of Tab
        QTest::addColumn<QString>("option");    // a check box ticked too
        // The five determination boxes of the verb quiz, in Tab order.
        const QStringList verbBoxes{"Person", "Numerus", "Modus", "Tempus", "GenusVerbi"};
        QTest::newRow("verb, determine") << "verb"
                                         << "FormenBestimmen"
                                         << "Bestimme: " << verbBoxes << "";
        QTest::newRow("noun, determine") << "noun"
                                         << "FormenBestimmen"
                                         << "Bestimme: " << QStringList{"Kasus", "Numerus"} << "";
        QTest::newRow("noun with adjective, determine")
            << "noun"
            << "FormenBestimmen"
            << "Bestimme: " << QStringList{"Kasus", "Numerus", "Genus"} << "MitAdjektiv";
        QTest::newRow("verb, headword") << "verb"
                                        << "GrundformNennen"
                                        << "Grundform von " << QStringList() << "";
        QTest::newRow("noun, headword") << "noun"
                                        << "GrundformNennen"
                                        << "Grundform von " << QStringList() << "";
        QTest::newRow("noun with adjective, headword")
            << "noun"
            << "GrundformNennen"
            << "Grundform von " << QStringList() << "MitAdjektiv";
    }

    void otherTasks() {
        QFETCH(QString, quiz);
        QFETCH(QString, task);
        QFETCH(QString, questionStart);
        QFETCH(QStringList, boxes);
        QFETCH(QString, option);
        const TQuizNames names = Names(quiz);
        Window(names.Settings)->show();
        Click(Control<QRadioButton>(names.Settings, "Grundwortschatz"));
        Click(Control<QRadioButton>(names.Settings, task));
        // The option is appended even when empty; an empty name matches no box, so Tick ticks
        // nothing extra. The count "3" is a single digit and counts as 3.
        QVERIFY(StartRun(quiz, AllBoxes(quiz) + QStringList{option}, "3"));
        QVERIFY(LabelText(names.Question, "Question").startsWith(questionStart));
        QCOMPARE(Shown(names.Question, "Bestimmungsfelder"), !boxes.isEmpty());
        // The expected answer may list alternatives joined by " oder "; the first of them is
        // given.
        const QString first = QString::fromStdString(RunOf(quiz).CurrentQuestion()->CorrectAnswer)
                                  .section(" oder ", 0, 0);
        if (boxes.isEmpty()) {
            SubmitAnswer(quiz, first);
        } else {
            // Tab walks the boxes; each takes its words of the first right
            // answer, and the answer field shows what they say.
            QWidget* window = Window(names.Question);
            // The window must be active so that Tab moves the focus between the boxes.
            QTRY_VERIFY(window->isActiveWindow());
            for (const QString& name : boxes) {
                auto* box = Control<QComboBox>(names.Question, name);
                QCOMPARE(window->focusWidget(), box);
                // Each box starts with no selection.
                QCOMPARE(box->currentIndex(), -1);
                for (int item = 0; item < box->count(); ++item) {
                    // Blanks around both texts make the item match only whole words of the first
                    // answer.
                    if ((' ' + first + ' ').contains(' ' + box->itemText(item) + ' ')) {
                        box->setCurrentIndex(item);
                    }
                }
                QTest::keyClick(box, Qt::Key_Tab);
            }
            // The answer field shows the words chosen in the boxes, which must equal the first
            // right answer.
            QCOMPARE(Answer(quiz)->text(), first);
            QTest::keyClick(Control<QComboBox>(names.Question, boxes.last()), Qt::Key_Return);
        }
        QCOMPARE(LabelText(names.Question, "Correct"), QStringLiteral("Richtig!"));
        // A wrong answer names every right one.
        QTest::keyClick(Window(names.Question)->focusWidget(), Qt::Key_Return);
        const QString next = QString::fromStdString(RunOf(quiz).CurrentQuestion()->CorrectAnswer);
        if (boxes.isEmpty()) {
            SubmitAnswer(quiz, QStringLiteral("xyz"));
        } else {
            auto* box = Control<QComboBox>(names.Question, boxes.first());
            // The first item of the first box is chosen for a wrong determination.
            box->setCurrentIndex(0);
            QTest::keyClick(box, Qt::Key_Return);
        }
        // The verdict names the whole expected answer, every alternative included.
        QCOMPARE(LabelText(names.Question, "Correct"), WrongPrefix + next);
    }

    // The file name of a saved list: any name becomes a safe file name in
    // the list folder, and the name comes back from it unchanged.
    void listFileNames_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name"); // as saved; empty: no name
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "Lektion 12"
                               << "Lektion 12"
                               << "Lektion 12.txt";
        // Blanks at the ends are removed and inner runs of blanks become one.
        QTest::newRow("blanks") << "  Lektion   3 "
                                << "Lektion 3"
                                << "Lektion 3.txt";
        // Dots and slashes are written as percent escapes in lower-case hex, so the file stays in
        // the list folder, and the name keeps its original form.
        QTest::newRow("folders and dots") << "../x/y"
                                          << "../x/y"
                                          << "%2e%2e%2fx%2fy.txt";
        // The percent sign itself is escaped, so a name containing "%2e" can be told from an
        // escaped dot.
        QTest::newRow("percent") << "50%"
                                 << "50%"
                                 << "50%25.txt";
        QTest::newRow("umlaut stays")
            << QString::fromUtf8("Übung ä") << QString::fromUtf8("Übung ä")
            << QString::fromUtf8("Übung ä.txt");
        // A character beyond the basic plane is escaped byte by byte in its UTF-8 form.
        QTest::newRow("beyond the basic plane")
            << QString::fromUtf8("a\U0001F600") << QString::fromUtf8("a\U0001F600")
            << "a%f0%9f%98%80.txt";
        // A name of blanks only becomes empty, and its file name is just the extension.
        QTest::newRow("only blanks") << "   "
                                     << ""
                                     << ".txt";
        // A typed name of seventy characters is cut to sixty.
        QTest::newRow("60 characters at most")
            << QString(70, 'x') << QString(60, 'x') << QString(60, 'x') + ".txt";
    }

    void listFileNames() {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QFETCH(QString, file);
        QCOMPARE(TSavedLists::CleanName(typed), name);
        QCOMPARE(TSavedLists::FileNameOf(name), file);
        // The file name leads back to the cleaned name unchanged.
        QCOMPARE(TSavedLists::NameOfFile(file), name);
    }

    // Saved lists: a name asked once (any name is a safe file name), the
    // ticked lists asked with the lines of the edit, deleting after a
    // question (the lines stay), and the lines a new window finds after
    // the old one closed unsaved.
    void savedLists_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("other"); // a list saved first and ticked
        QTest::addColumn<int>("usable");
        QTest::addColumn<QString>("file");
        const QStringList laudare{"laudare, laudo, laudavi, laudatum: loben"};
        QTest::newRow("lesson") << "Lektion 12"
                                << (laudare + QStringList{"monēre, moneō, monuī, monitum"})
                                << QStringList() << 2 << "Lektion 12.txt";
        // Blanks around the name are trimmed before saving, and slash, colon and question mark are
        // escaped.
        QTest::newRow("unsafe name")
            << QString::fromUtf8(" ../Lektion 1/2: ä? ") << laudare << QStringList() << 1
            << QString::fromUtf8("%2e%2e%2fLektion 1%2f2%3a ä%3f.txt");
        // "Andere" is saved and ticked first; its two lines plus the one in the edit give three
        // usable entries.
        QTest::newRow("ticked beside the edit")
            << "Lektion 3" << laudare
            << QStringList{"amare, amo, amavi, amatum: lieben", "vocare, voco, vocavi, vocatum"}
            << 3 << "Lektion 3.txt";
    }

    void savedLists() {
        QFETCH(QString, name);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, other);
        QFETCH(int, usable);
        QFETCH(QString, file);
        const QString folder = DataFolder() + "/Wortlisten/Verben/";
        // The verb list folder starts empty, so each row sees only the files it saves.
        QDir(folder).removeRecursively();
        auto* list = static_cast<TWortliste*>(ListWindow("verb"));
        list->show();
        auto* edit = list->findChild<QPlainTextEdit*>("Vokabeln");
        auto* choice = list->findChild<QComboBox*>("Listen");
        // Clicks the save button, finds the visible name dialog among the list window's children,
        // enters the name and accepts; a missing dialog fails inside the lambda only.
        const auto saveAs = [&](const QString& listName) {
            Click(list->findChild<QPushButton*>("ListeSpeichern"));
            QInputDialog* dialog = nullptr;
            for (auto* shown : list->findChildren<QInputDialog*>("ListenNameDialog")) {
                dialog = shown->isVisible() ? shown : dialog;
            }
            QVERIFY(dialog != nullptr);
            dialog->setTextValue(listName);
            dialog->accept();
        };
        if (!other.isEmpty()) {
            edit->setPlainText(other.join('\n'));
            saveAs("Andere");
            // Choosing entry 0 leaves "Andere" saved while the edit is filled anew.
            list->ChooseList(0); // "(neue Liste)": the saved lines may go
        }
        edit->setPlainText(lines.join('\n'));
        saveAs(name);
        // The combo box shows the cleaned name, for example without the blanks around it.
        QCOMPARE(choice->currentText(), name.simplified());
        QFile saved(folder + file);
        QVERIFY2(saved.open(QIODevice::ReadOnly), qPrintable(saved.fileName()));
        // The file holds the lines joined by line feeds, with no trailing one.
        QCOMPARE(QString::fromUtf8(saved.readAll()), lines.join('\n'));
        if (!other.isEmpty()) {
            auto* ticks = list->findChild<QListWidget*>("Lektionen");
            ticks->findItems("Andere", Qt::MatchExactly).first()->setCheckState(Qt::Checked);
        }
        // The usable entries come from the edit and every ticked saved list.
        QCOMPARE(static_cast<int>(list->Entries().size()), usable);

        Click(list->findChild<QPushButton*>("ListeLoeschen"));
        QMessageBox* question = OpenMessage();
        QVERIFY(question != nullptr);
        QCOMPARE(question->objectName(), QStringLiteral("ListeLoeschenFrage"));
        // After the yes answer the file is gone, the choice returns to "(neue Liste)", and the
        // text in the edit stays.
        Click(question->button(QMessageBox::Yes));
        QVERIFY(!QFile::exists(folder + file));
        QCOMPARE(choice->currentText(), QStringLiteral("(neue Liste)"));
        QCOMPARE(edit->toPlainText(), lines.join('\n'));

        edit->appendPlainText("urbs, urbis f.");
        list->hide();
        // A second list window built after the first was hidden finds the unsaved lines, including
        // the line appended just before.
        TWortliste again(TVocabularyKind::Verb);
        again.EnsureControls();
        QCOMPARE(again.findChild<QPlainTextEdit*>("Vokabeln")->toPlainText(), edit->toPlainText());
    }

    // "&Datei laden...": a file is added below what was typed, read as
    // Windows-1252 when it is no UTF-8 text, with a line that says so; a
    // file that cannot be read changes nothing and says so. The dialog
    // opens where a file was loaded last, with no file name in it.
    void listFiles_data() {
        QTest::addColumn<QByteArray>("bytes"); // empty: no such file
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hintStart");
        const QString typed = "laudare, laudo, laudavi, laudatum";
        QTest::newRow("UTF-8 with BOM and CRLF")
            << QByteArray("\xEF\xBB\xBFmon\xC4\x93re, moneo, monui, monitum\r\nx\r\n") << true
            << typed + "\nmonēre, moneo, monui, monitum\nx\n"
            << "2 Zeilen verwendbar.\nZeile 3 (x): ";
        QTest::newRow("Latin-1") << QByteArray("mon\xEAre, moneo, monui, monitum\n") << true
                                 << typed + "\nmonêre, moneo, monui, monitum\n"
                                 << "Die Datei „";
        // Bytes that are not UTF-8 are read as Windows-1252, where 0x96, 0x84 and 0x93 give a dash
        // and German quotation marks.
        QTest::newRow("Windows-1252") << QByteArray("pr\xE4sentieren \x96 \x84x\x93\n") << true
                                      << typed + "\npräsentieren – „x“\n"
                                      << "Die Datei „";
        // An empty byte array means the file does not exist: nothing is added and the hint still
        // starts with the file message.
        QTest::newRow("missing") << QByteArray() << false << typed << "Die Datei „";
    }

    void listFiles() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, loaded);
        QFETCH(QString, text);
        QFETCH(QString, hintStart);
        TypeList("verb", {"laudare, laudo, laudavi, laudatum"});
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(bytes);
        file.close();
        // A suffix is appended to the temporary file's name for the missing row, so the path names
        // no existing file.
        const QString path = bytes.isEmpty() ? file.fileName() + ".fehlt" : file.fileName();
        TWortliste* list = App->windows().VerbWortliste;
        if (bytes.isEmpty()) {
            // The missing file is loaded directly, without the dialog, and the call reports
            // failure.
            QCOMPARE(list->LoadFile(path), loaded);
        } else {
            list->LoadButtonClick();
            auto* dialog = list->findChild<QFileDialog*>("DateiDialog");
            QVERIFY(dialog && dialog->isVisible());
            // Kept across rows: from the second dialog on, the dialog must open in the folder of
            // the last loaded file.
            static QString lastFolder;
            if (!lastFolder.isEmpty()) {
                QCOMPARE(dialog->directory().absolutePath(), lastFolder);
            }
            QVERIFY(dialog->findChild<QLineEdit*>("fileNameEdit")->text().isEmpty());
            dialog->selectFile(path);
            // accept is called through QDialog, where it is public; the virtual call still reaches
            // the file dialog's own handling.
            static_cast<QDialog*>(dialog)->accept();
            lastFolder = QFileInfo(path).absolutePath();
        }
        // The list text shows what was typed followed by what the file added.
        QCOMPARE(ListWindow("verb")->findChild<QPlainTextEdit*>("Vokabeln")->toPlainText(), text);
        QVERIFY2(ListHint("verb").startsWith(hintStart), qPrintable(ListHint("verb")));
    }
    // Every scored run is stored with its label and questions; once the
    // record holds runs, "Schwächen üben" can be ticked for the basic
    // vocabulary (not for the example words), and a practice run says so.
    void recordAndPractice_data() {
        QTest::addColumn<QString>("quiz");
        QTest::addColumn<QString>("name");
        QTest::newRow("verb") << "verb"
                              << "Verben-Quiz";
        QTest::newRow("noun") << "noun"
                              << "Substantiv-Quiz";
    }

    void recordAndPractice() {
        QFETCH(QString, quiz);
        QFETCH(QString, name);
        const TQuizNames names = Names(quiz);
        auto* practice = Control<QCheckBox>(names.Settings, "Schwaechen");
        // Two passes: the first stores a run, so on the second the record holds runs and
        // "Schwaechen" can be ticked.
        for (const bool practise : {false, true}) {
            Window(names.Settings)->hide();
            // Hidden and shown again, so the window is shown afresh for each pass.
            Window(names.Settings)->show();
            Click(Control<QRadioButton>(names.Settings, "Grundwortschatz"));
            if (practise) {
                // Enabled for the basic vocabulary once the record holds a run; choosing the
                // example words disables it.
                QVERIFY(practice->isEnabled());
                Click(Control<QRadioButton>(names.Settings, "Beispielwoerter"));
                QVERIFY(!practice->isEnabled());
                Click(Control<QRadioButton>(names.Settings, "Grundwortschatz"));
            }
            const QStringList also = practise ? QStringList{"Schwaechen"} : QStringList();
            QVERIFY(StartRun(quiz, AllBoxes(quiz) + also, "03"));
            // Three questions: right, wrong, unanswered.
            AnswerByPattern(quiz, "rw-");
            Click(Control<QToolButton>(names.Control, names.Finish));
            QVERIFY(Window(Evaluation)->isVisible());
            const std::vector<TStoredRun> runs = Record(nullptr)->Runs();
            QVERIFY(!runs.empty());
            // The run just finished is the last stored one.
            const TStoredRun& last = runs.back();
            QCOMPARE(QString::fromStdString(last.Quiz), name);
            QCOMPARE(last.Source, std::string("Grundwortschatz"));
            // The stored settings mention "Schwächen üben" only for the practice pass.
            QCOMPARE(last.Settings.find("Schwächen üben") != std::string::npos, practise);
            QCOMPARE(last.Questions.size(), 3U);
            QCOMPARE(last.Questions[1].Verdict, TStoredVerdict::Wrong);
            QCOMPARE(last.Questions[2].Verdict, TStoredVerdict::Unanswered);
            // Each stored question records the word and the form asked.
            QVERIFY(!last.Questions[0].Word.empty() && !last.Questions[0].Form.empty());
            Window(Evaluation)->hide();
        }
    }

    // The progress window shows the stored runs; a row opens its questions;
    // the CSV has a row per question; emptying keeps the file.
    void progressWindow() {
        // recordAndPractice stores two runs per quiz, four in all, before this slot runs.
        const std::size_t stored = Record(nullptr)->Runs().size();
        QVERIFY(stored >= 4);
        App->windows().MainWindowForm->ShowLernstand();
        auto* table = Control<QTableWidget>("TLernstand", "Runden");
        QVERIFY(Window("TLernstand")->isVisible());
        QCOMPARE(table->rowCount(), static_cast<int>(stored));
        QVERIFY(Window("TLernstand")->findChild<QWidget*>("NotenVerlauf"));
        QVERIFY(Window("TLernstand")->findChild<QWidget*>("Schwaechen"));
        // Emitted directly, as a double-click on the first row would; it opens the question list
        // of the stored run.
        Q_EMIT table->cellActivated(0, 0);
        QVERIFY(Window("TFragenliste")->isVisible());
        QCOMPARE(Control<QTableWidget>("TFragenliste", "Liste")->rowCount(),
                 static_cast<int>(App->windows().Lernstand->Runs().back().Questions.size()));
        QTemporaryDir dir;
        const QString csv = dir.filePath("lernstand.csv");
        QVERIFY(App->windows().Lernstand->WriteCsv(csv));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        int questions = 0;
        for (const TStoredRun& run : App->windows().Lernstand->Runs()) {
            questions += static_cast<int>(run.Questions.size());
        }
        // One line per question plus a header line, each ended by CRLF.
        QCOMPARE(file.readAll().count("\r\n"), questions + 1);
        App->windows().Lernstand->ClearRecord();
        // Emptying clears the table, while the record file itself remains.
        QCOMPARE(table->rowCount(), 0);
        QVERIFY(QFile::exists(RecordFile()));
        Window("TLernstand")->hide();
    }
};

// Creates the application, runs the slots in declaration order and returns the result; the moc
// include is needed because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestQuizWindows)
#include "tst_quizwindows.moc"
