// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader and a keyboard-only user get from the program: every
// control has an accessible name from its caption (and its hint as the
// description), Tab reaches every control, the access keys of the windows
// press their buttons, and Alt opens the main menu.

#include "app/HelpViewer.h"
#include "app/MainWindowNew.h"
#include "app/Program.h"
#include "nouns/Nomenmodul.h"
#include "quiz/NomenQuiz.h"
#include "quiz/Quizkontrolle.h"
#include "quiz/VerbenQuizWindow.h"
#include "tests/WindowLookup.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTextEdit>
#include <QtTest>

#include <memory>
#include <set>

using namespace sermora;
using testing::Control;
using testing::Window;

namespace {

QtMessageHandler DefaultHandler = nullptr;

// The headless platform cannot raise windows; its complaints about that say
// nothing about the program.
void DropPlatformWarnings(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) {
        return;
    }
    DefaultHandler(type, context, message);
}

QString AccessibleText(QWidget* widget, QAccessible::Text text) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face != nullptr ? face->text(text) : QString();
}

// Widgets that take input or show a state of their own, and the item views.
bool IsControl(const QWidget* widget) {
    return qobject_cast<const QAbstractButton*>(widget) != nullptr ||
           qobject_cast<const QLineEdit*>(widget) != nullptr ||
           qobject_cast<const QProgressBar*>(widget) != nullptr ||
           qobject_cast<const QAbstractItemView*>(widget) != nullptr ||
           qobject_cast<const QTextEdit*>(widget) != nullptr ||
           qobject_cast<const QGroupBox*>(widget) != nullptr ||
           qobject_cast<const QComboBox*>(widget) != nullptr;
}

// Whether `widget` is a part of another control (the header of a tree, the
// scroll arrows of a tab bar) rather than a control of the window.
bool InsideAControl(const QWidget* widget, const QWidget* window) {
    for (const QWidget* up = widget->parentWidget(); up != nullptr && up != window;
         up = up->parentWidget()) {
        if (qobject_cast<const QGroupBox*>(up) == nullptr && IsControl(up)) {
            return true;
        }
        if (qobject_cast<const QTabBar*>(up) != nullptr) {
            return true;
        }
    }
    return false;
}

QList<QWidget*> ControlsOf(QWidget* window) {
    QList<QWidget*> controls;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // The main window keeps its sayings in a list that is never shown;
        // "qt_" parts belong to Qt (the overflow arrow of the menu bar).
        if (widget->window() == window && IsControl(widget) && !InsideAControl(widget, window) &&
            widget->objectName() != QLatin1String("Weisheiten") &&
            !widget->objectName().startsWith(QLatin1String("qt_"))) {
            controls << widget;
        }
    }
    return controls;
}

// A name a listener can make sense of: words, not a symbol like "|<".
bool Meaningful(const QString& name) {
    return std::any_of(name.begin(), name.end(), [](QChar c) { return c.isLetter(); });
}

QString WithoutAmpersand(QString text) {
    return text.replace(QLatin1String("&&"), QLatin1String("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

QString Describe(const QWidget* widget) {
    return QStringLiteral("%1 \"%2\" %3x%4 (%5)")
        .arg(widget->objectName(), widget->property("text").toString())
        .arg(widget->width())
        .arg(widget->height())
        .arg(QString::number(widget->fontMetrics().horizontalAdvance(
            WithoutAmpersand(widget->property("text").toString()))));
}

// The width a button has for its caption.
int CaptionRoom(const QAbstractButton* button) {
    const bool check = qobject_cast<const QCheckBox*>(button) != nullptr;
    const bool radio = qobject_cast<const QRadioButton*>(button) != nullptr;
    if (!check && !radio) {
        return button->width();
    }
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect contents = button->style()->subElementRect(
        check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, button);
    return contents.width();
}

template <class T> T* Find(const char* window, const char* control) {
    T* found = Control<T>(QLatin1String(window), QLatin1String(control));
    if (found == nullptr) {
        qWarning("no %s in %s", control, window);
    }
    return found;
}

void SetText(const char* window, const char* edit, const char* text) {
    Find<QLineEdit>(window, edit)->setText(QString::fromUtf8(text));
}

void Check(const char* window, const char* box) {
    Find<QAbstractButton>(window, box)->setChecked(true);
}

// Shows `window` and makes it the one that takes the keys.
bool Activate(QWidget* window) {
    window->show();
    window->raise();
    // A quiz start hands the activation to its question window; a click
    // into another window comes after that. The offscreen platform ignores
    // the activation of the window it last activated: going through the
    // main window makes it count.
    QTest::qWait(10);
    QWidget* main = Window(QStringLiteral("TMainWindowForm"));
    if (window != main && !window->isActiveWindow()) {
        main->activateWindow();
        if (!QTest::qWaitForWindowActive(main)) {
            return false;
        }
    }
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) {
        return false;
    }
    // The widgets learn of the activation after the platform window.
    QTest::qWait(10);
    return window->isActiveWindow();
}

} // namespace

class TstAccessibility : public QObject {
    Q_OBJECT

    std::unique_ptr<Program> App;

    TProgramWindows& Windows() { return App->windows(); }

    // Brings the window `name` up the way a user gets there, with content
    // where it shows any: a verb and a noun in the tables, a quiz running
    // for its question and control windows.
    QWidget* Open(const QString& name) {
        TMainWindowForm* main = Windows().MainWindowForm;
        if (name == QLatin1String("HelpViewer")) {
            main->ShowHelp(HELP_FINDER, 0);
            return main->findChild<QWidget*>(QStringLiteral("HelpViewer"),
                                             Qt::FindDirectChildrenOnly);
        }
        if (name == QLatin1String("TAusgabeAktiv") || name == QLatin1String("TAusgabePassiv")) {
            main->StartVerbenmodul();
            SetText("TVerbmodul", "Wortstamm", "laud");
            SetText("TVerbmodul", "Perfektstamm", "laudav");
            SetText("TVerbmodul", "Supinstamm", "laudat");
            Find<QPushButton>("TVerbmodul", "Button1")->click();
        } else if (name == QLatin1String("TAusgabeDeklination")) {
            main->StartNounmodul();
            SetText("TNomenmodulform", "NominativSing", "servus");
            SetText("TNomenmodulform", "GenitivSing", "servi");
            Find<QPushButton>("TNomenmodulform", "DeclineNoun")->click();
        } else if (name == QLatin1String("TFrageform") || name == QLatin1String("TQuizcontrol") ||
                   name == QLatin1String("TAuswertungsForm")) {
            main->ShowVerbenQuiz();
            Check("TVerbenQuiz", "PresentAktivIndikativ");
            Check("TVerbenQuiz", "aKonjugation");
            Windows().VerbenQuiz->StartButtonClick();
            if (name == QLatin1String("TAuswertungsForm")) {
                Windows().Quizcontrol->FinishClick();
            }
        } else if (name == QLatin1String("TFrageform2") ||
                   name == QLatin1String("TNounQuizControl")) {
            main->StartNounQuiz();
            Check("TQuizEinstellungen", "ao");
            Windows().QuizEinstellungen->StartButtonClick();
        }
        QWidget* window = name == main->objectName() ? main : Window(name);
        if (window != nullptr) {
            window->show();
        }
        return window;
    }

    // Adds every radio button that the arrow keys lead to from `start`.
    static void ReachByArrows(QRadioButton* start, std::set<QWidget*>& reached) {
        std::vector<QWidget*> todo{start};
        std::set<QWidget*> seen{start};
        while (!todo.empty()) {
            QWidget* from = todo.back();
            todo.pop_back();
            reached.insert(from);
            for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left}) {
                from->setFocus(Qt::TabFocusReason);
                QTest::keyClick(from, key);
                QWidget* to = QApplication::focusWidget();
                if (qobject_cast<QRadioButton*>(to) != nullptr && seen.insert(to).second) {
                    todo.push_back(to);
                }
            }
        }
    }

    static void AddWindowRows() {
        QTest::addColumn<QString>("window");
        // The three table windows hold only labels, read as their text
        // (namesAndHints).
        for (const char* name :
             {"TMainWindowForm", "TAboutBox", "HelpViewer", "TVerbmodul", "TNomenmodulform",
              "TVerbenQuiz", "TFrageform", "TQuizcontrol", "TAuswertungsForm", "TQuizEinstellungen",
              "TFrageform2", "TNounQuizControl", "TFragenliste"}) {
            QTest::newRow(name) << QString::fromLatin1(name);
        }
    }

private Q_SLOTS:
    void initTestCase() { DefaultHandler = qInstallMessageHandler(DropPlatformWarnings); }

    void init() {
        App = std::make_unique<Program>(3);
        App->show();
    }

    void cleanup() { App.reset(); }

    void everyControlHasAName_data() { AddWindowRows(); }

    void everyControlHasAName() {
        QFETCH(QString, window);
        QWidget* shown = Open(window);
        QVERIFY(shown != nullptr);
        const QList<QWidget*> controls = ControlsOf(shown);
        QVERIFY(!controls.isEmpty());
        for (QWidget* control : controls) {
            const QString name = AccessibleText(control, QAccessible::Name);
            QVERIFY2(Meaningful(name),
                     qPrintable(QStringLiteral("%1 (%2): \"%3\"")
                                    .arg(control->objectName(), control->metaObject()->className(),
                                         name)));
        }
    }

    void namesAndHints_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        // Null: the description is not looked at.
        QTest::addColumn<QString>("description");

        auto row = [](const char* window, const char* control, const char* name,
                      const char* description) {
            QTest::addRow("%s %s", window, control)
                << QString::fromLatin1(window) << QString::fromLatin1(control)
                << QString::fromUtf8(name)
                << (description ? QString::fromUtf8(description) : QString());
        };
        // Fields take the caption beside them, and its hint.
        row("TVerbmodul", "Wortstamm", "Wortstamm:",
            "Wortstamm des Verbs, z.B. laud bei laudare (ohne -are, bzw. -ere oder -ire)");
        row("TVerbmodul", "Perfektstamm",
            "Perfektstamm:", "Perfektstamm des Verbs, z.B. laudav bei laudare (laudavi)");
        row("TVerbmodul", "Supinstamm",
            "Supinstamm:", "Stamm des PPP, z.B. laudat bei laudare (laudatum ohne um)");
        row("TNomenmodulform", "NominativSing", "Nominativ Singular:", "");
        row("TNomenmodulform", "GenitivSing", "Genitiv Singular:", "");
        row("TVerbmodul", "Vokabel", "Vokabel:", nullptr);
        row("TNomenmodulform", "Vokabel", "Vokabel:", nullptr);
        row("TVerbenQuiz", "NoOfQuestions", "Anzahl der Fragen:", nullptr);
        row("TQuizEinstellungen", "NoOfQuestions", "Anzahl der Fragen:", nullptr);
        row("TQuizcontrol", "ProgressBar1", "Beantwortete Fragen:", nullptr);
        row("TNounQuizControl", "ProgressBar2", "Richtige Antworten:", nullptr);
        row("HelpViewer", "IndexFilter", "Stichwort:", nullptr);
        row("HelpViewer", "SearchInput", "Suchen nach:", nullptr);
        // Buttons and boxes by their caption without the ampersand, with
        // their own hint.
        row("TVerbmodul", "Button1", "Los geht's...",
            "Hier geht's weiter nachdem du fertig bist mit eingeben...");
        row("TVerbmodul", "RadioButton5", "konsunantische Konjugation", "z.B. regere");
        row("TNomenmodulform", "GuessButton", "Computertip", nullptr);
        row("TVerbmodul", "VokabelButton", "Übernehmen", nullptr);
        row("TNomenmodulform", "VokabelButton", "Übernehmen", nullptr);
        row("TNomenmodulform", "kDekl", "kons. Deklination",
            "z.B.: consul, consulis; vox, vocis; nomen, nominis");
        row("TVerbenQuiz", "TotalAll", "Alle", nullptr);
        row("TVerbenQuiz", "iKonjugationLang", "i-Konjugation (lang)", nullptr);
        row("TVerbenQuiz", "StartButton", "Los geht's!", nullptr);
        row("TAuswertungsForm", "BitBtn1", "Close", nullptr);
        // The grid of tense boxes: row heading, then the column headings.
        row("TVerbenQuiz", "PresentAktivIndikativ", "Present Aktiv Indikativ", nullptr);
        row("TVerbenQuiz", "ImperfektPassivKonjunktiv", "Imperfekt Passiv Konjunktiv", nullptr);
        row("TVerbenQuiz", "Futur2PassivIndikativ", "Futur II Passiv Indikativ", nullptr);
        row("TVerbenQuiz", "CheckBox7", "Futur I Aktiv Konjunktiv", nullptr);
        // The many "Alle" buttons say which row or column they fill.
        row("TVerbenQuiz", "AllPerfekt", "Alle", "Perfekt");
        row("TVerbenQuiz", "AllFutur1", "Alle", "Futur I");
        row("TVerbenQuiz", "AllPassivKonjunktiv", "Alle", "Passiv Konjunktiv");
        // Symbols and pictures.
        row("TQuizcontrol", "SpeedButton1", "Erste Frage", nullptr);
        row("TQuizcontrol", "SpeedButton5", "Vorige Frage", nullptr);
        row("TNounQuizControl", "SpeedButton3", "Nächste Frage", nullptr);
        row("TNounQuizControl", "SpeedButton4", "Letzte Frage", nullptr);
        row("TFrageform", "RightAnswerPic", "Richtig", nullptr);
        row("TFrageform2", "WrongAnswerPic", "Falsch", nullptr);
        row("TMainWindowForm", "ToolButton4", "Verbenmodul starten", nullptr);
        row("TMainWindowForm", "ToolButton13", "Substantiv-Quit starten...", nullptr);
        row("TMainWindowForm", "ToolButton9", "Index", nullptr);
        // Views on a tab take its title.
        row("HelpViewer", "HelpContents", "Inhalt", nullptr);
        row("HelpViewer", "HelpIndex", "Index", nullptr);
        row("HelpViewer", "SearchResults", "Suche", nullptr);
        // The table cells are read as the forms they show.
        row("TAusgabeAktiv", "PresentAktivIndikativ2", "laudas", nullptr);
        row("TAusgabePassiv", "PresentAktivIndikativ2", "laudaris", nullptr);
        row("TAusgabeDeklination", "Label2", "servi", nullptr);
    }

    void namesAndHints() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, description);

        QWidget* shown = Open(window);
        QVERIFY(shown != nullptr);
        auto* widget = shown->findChild<QWidget*>(control);
        QVERIFY(widget != nullptr);
        QCOMPARE(AccessibleText(widget, QAccessible::Name), name);
        if (!description.isNull()) {
            QCOMPARE(AccessibleText(widget, QAccessible::Description), description);
        }
    }

    // The answer field is named by the question above it, whichever
    // question is shown.
    void answerFieldReadsTheQuestion() {
        QWidget* questions = Open(QStringLiteral("TFrageform"));
        auto* answer = questions->findChild<QLineEdit*>(QStringLiteral("Answer"));
        auto* question = questions->findChild<QLabel*>(QStringLiteral("Question"));
        const QString first = question->text();
        QVERIFY(!first.isEmpty());
        QCOMPARE(AccessibleText(answer, QAccessible::Name), first);
        auto* number = questions->findChild<QLabel*>(QStringLiteral("QuestionNo"));
        const QString firstNumber = number->text();
        Windows().Quizcontrol->ToEnd();
        QVERIFY(number->text() != firstNumber);
        QCOMPARE(AccessibleText(answer, QAccessible::Name), question->text());
    }

    void captionsFit_data() {
        AddWindowRows();
        for (const char* name : {"TAusgabeAktiv", "TAusgabePassiv", "TAusgabeDeklination"}) {
            QTest::newRow(name) << QString::fromLatin1(name);
        }
    }

    // Every caption fits its control, so nothing is cut off; CTest runs this
    // a second time with every size doubled (QT_SCALE_FACTOR=2).
    void captionsFit() {
        QFETCH(QString, window);
        QWidget* shown = Open(window);
        QVERIFY(shown != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        for (QLabel* label : shown->findChildren<QLabel*>()) {
            if (label->window() != shown || label->text().isEmpty() || label->isHidden()) {
                continue;
            }
            const QRect room = label->contentsRect();
            const QFontMetrics metrics = label->fontMetrics();
            const QString text = WithoutAmpersand(label->text());
            const int needed =
                label->wordWrap() ? label->heightForWidth(label->width()) : metrics.height();
            const int height = label->wordWrap() ? label->height() : room.height();
            QVERIFY2(label->wordWrap() ||
                         metrics.horizontalAdvance(text) + label->indent() <= room.width() + 1,
                     qPrintable(Describe(label)));
            QVERIFY2(needed <= height + 1, qPrintable(Describe(label)));
        }
        for (QAbstractButton* button : shown->findChildren<QAbstractButton*>()) {
            if (button->window() != shown || button->text().isEmpty() ||
                button->objectName().startsWith(QLatin1String("qt_"))) {
                continue;
            }
            // A check box or radio button has the room right of its mark;
            // a push button its width (its wish for a wide frame is a
            // matter of taste).
            const QString text = WithoutAmpersand(button->text());
            const int needed = button->fontMetrics().horizontalAdvance(text) +
                               (button->icon().isNull() ? 0 : button->iconSize().width());
            QVERIFY2(needed <= CaptionRoom(button), qPrintable(Describe(button)));
            QVERIFY2(button->fontMetrics().height() <= button->height(),
                     qPrintable(Describe(button)));
        }
    }

    void tabReachesEveryControl_data() {
        QTest::addColumn<QString>("window");
        for (const char* name :
             {"TVerbmodul", "TNomenmodulform", "TVerbenQuiz", "TFrageform", "TQuizcontrol",
              "TAuswertungsForm", "TQuizEinstellungen", "TAboutBox"}) {
            QTest::newRow(name) << QString::fromLatin1(name);
        }
    }

    // Tab and, inside a group of radio buttons, the arrow keys reach every
    // control a user can change or press.
    void tabReachesEveryControl() {
        QFETCH(QString, window);
        QWidget* shown = Open(window);
        QVERIFY(Activate(shown));

        std::set<QWidget*> expected;
        for (QWidget* control : ControlsOf(shown)) {
            const bool takesInput = qobject_cast<QAbstractButton*>(control) != nullptr ||
                                    qobject_cast<QLineEdit*>(control) != nullptr;
            // The verdict pictures only show the verdict.
            const bool picture = control->objectName().endsWith(QLatin1String("AnswerPic"));
            if (takesInput && !picture && control->isVisible() && control->isEnabled()) {
                expected.insert(control);
            }
        }
        std::set<QWidget*> reached;
        for (std::size_t press = 0; press < 3 * expected.size() + 3; ++press) {
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus != nullptr);
            reached.insert(focus);
            if (auto* radio = qobject_cast<QRadioButton*>(focus)) {
                ReachByArrows(radio, reached);
                radio->setFocus(Qt::TabFocusReason);
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        for (QWidget* control : expected) {
            QVERIFY2(reached.count(control) == 1, qPrintable(control->objectName()));
        }
    }

    void accessKeys_data() {
        QTest::addColumn<int>("test");
        QTest::newRow("Alt+L in the noun quiz settings starts the quiz") << 0;
        QTest::newRow("Alt+C in the noun window guesses the class") << 1;
        QTest::newRow("Alt+A in the verb quiz settings ticks the a-conjugation") << 2;
        QTest::newRow("Alt+N in the verb quiz settings marks everything") << 3;
        QTest::newRow("Alt+C in the evaluation closes it") << 4;
        QTest::newRow("Alt+L in the verb quiz settings visits its three buttons") << 5;
        QTest::newRow("Alt+O and Alt+B in the verb window take a line") << 6;
        QTest::newRow("Alt+O and Alt+B in the noun window take a line") << 7;
        QTest::newRow("Alt+S from the verb window's line opens the noun window") << 8;
        QTest::newRow("Alt+V from the noun window's line opens the verb window") << 9;
    }

    void accessKeys() {
        QFETCH(int, test);
        switch (test) {
        case 0: {
            QWidget* settings = Open(QStringLiteral("TQuizEinstellungen"));
            Check("TQuizEinstellungen", "ao");
            QVERIFY(Activate(settings));
            QTest::keyClick(settings, Qt::Key_L, Qt::AltModifier);
            QTRY_VERIFY(Window(QStringLiteral("TNounQuizControl"))->isVisible());
            QVERIFY(!settings->isVisible());
            break;
        }
        case 1: {
            QWidget* module = Open(QStringLiteral("TNomenmodulform"));
            SetText("TNomenmodulform", "NominativSing", "consul");
            SetText("TNomenmodulform", "GenitivSing", "consulis");
            QVERIFY(Activate(module));
            QTest::keyClick(module, Qt::Key_C, Qt::AltModifier);
            QTRY_VERIFY(Find<QRadioButton>("TNomenmodulform", "kDekl")->isChecked());
            break;
        }
        case 2: {
            QWidget* settings = Open(QStringLiteral("TVerbenQuiz"));
            QVERIFY(Activate(settings));
            QTest::keyClick(settings, Qt::Key_A, Qt::AltModifier);
            QTRY_VERIFY(Find<QCheckBox>("TVerbenQuiz", "aKonjugation")->isChecked());
            QVERIFY(!Find<QCheckBox>("TVerbenQuiz", "eKonjugation")->isChecked());
            break;
        }
        case 3: {
            QWidget* settings = Open(QStringLiteral("TVerbenQuiz"));
            QVERIFY(Activate(settings));
            QTest::keyClick(settings, Qt::Key_N, Qt::AltModifier);
            QTRY_VERIFY(Find<QCheckBox>("TVerbenQuiz", "PluperfektPassivKonjunktiv")->isChecked());
            QVERIFY(Find<QCheckBox>("TVerbenQuiz", "KonsKonjugation")->isChecked());
            break;
        }
        case 4: {
            QWidget* evaluation = Open(QStringLiteral("TAuswertungsForm"));
            QVERIFY(Activate(evaluation));
            QTest::keyClick(evaluation, Qt::Key_C, Qt::AltModifier);
            QTRY_VERIFY(!evaluation->isVisible());
            break;
        }
        case 5: {
            // "A&lle", "i-Konjugation (&lang)" and "&Los geht's!" share the
            // key: each press moves the focus on and presses nothing, and
            // Space presses the button that has it.
            QWidget* settings = Open(QStringLiteral("TVerbenQuiz"));
            Check("TVerbenQuiz", "PresentAktivIndikativ");
            Check("TVerbenQuiz", "aKonjugation");
            QVERIFY(Activate(settings));
            std::set<QString> visited;
            for (int press = 0; press < 3; ++press) {
                QTest::keyClick(settings, Qt::Key_L, Qt::AltModifier);
                visited.insert(QApplication::focusWidget()->objectName());
            }
            QCOMPARE(visited, (std::set<QString>{"TotalAll", "iKonjugationLang", "StartButton"}));
            QVERIFY(!Window(QStringLiteral("TQuizcontrol"))->isVisible());
            while (QApplication::focusWidget()->objectName() != QLatin1String("StartButton")) {
                QTest::keyClick(settings, Qt::Key_L, Qt::AltModifier);
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            QTRY_VERIFY(Window(QStringLiteral("TQuizcontrol"))->isVisible());
            break;
        }
        case 6:
        case 7: {
            // Alt+O reaches the field past every other control; the line
            // typed there is taken with Alt+B.
            const bool verb = test == 6;
            const char* name = verb ? "TVerbmodul" : "TNomenmodulform";
            QWidget* module = Open(QString::fromLatin1(name));
            QVERIFY(Activate(module));
            QTest::keyClick(module, Qt::Key_O, Qt::AltModifier);
            QTRY_COMPARE(QApplication::focusWidget(), Find<QLineEdit>(name, "Vokabel"));
            QTest::keyClicks(QApplication::focusWidget(),
                             verb ? "amare, amo, amavi, amatum" : "rosa, rosae f.");
            QTest::keyClick(module, Qt::Key_B, Qt::AltModifier);
            QTRY_COMPARE(Find<QLineEdit>(name, verb ? "Wortstamm" : "NominativSing")->text(),
                         QString::fromLatin1(verb ? "am" : "rosa"));
            break;
        }
        case 8:
        case 9: {
            // The main menu's shortcuts still act from the vocabulary field.
            const bool fromVerb = test == 8;
            const char* name = fromVerb ? "TVerbmodul" : "TNomenmodulform";
            const char* other = fromVerb ? "TNomenmodulform" : "TVerbmodul";
            QWidget* module = Open(QString::fromLatin1(name));
            Window(QString::fromLatin1(other))->hide();
            QVERIFY(Activate(module));
            Find<QLineEdit>(name, "Vokabel")->setFocus();
            QTest::keyClick(QApplication::focusWidget(), fromVerb ? Qt::Key_S : Qt::Key_V,
                            Qt::AltModifier);
            QTRY_VERIFY(Window(QString::fromLatin1(other))->isVisible());
            break;
        }
        default:
            QFAIL("no such test");
        }
    }

    // Alt alone moves into the menu bar; the arrow keys and Enter choose a
    // command that has no shortcut of its own.
    void menuByKeyboard() {
        TMainWindowForm* main = Windows().MainWindowForm;
        QVERIFY(Activate(main));
        auto* bar = main->findChild<QMenuBar*>(QStringLiteral("MainMenu"));
        QTest::keyPress(main, Qt::Key_Alt);
        QTest::keyRelease(main, Qt::Key_Alt);
        QTRY_VERIFY(bar->activeAction() != nullptr);
        QCOMPARE(bar->activeAction()->text(), QStringLiteral("Datei"));
        QTest::keyClick(bar, Qt::Key_Right);
        QTest::keyClick(bar, Qt::Key_Right);
        QCOMPARE(bar->activeAction()->text(), QStringLiteral("Quizgenerator"));
        QTest::keyClick(bar, Qt::Key_Down);
        QMenu* menu = bar->activeAction()->menu();
        QTRY_VERIFY(menu->isVisible());
        QTRY_VERIFY(menu->activeAction() != nullptr);
        QCOMPARE(menu->activeAction()->text(), QStringLiteral("Verben-Quiz"));
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_VERIFY(Window(QStringLiteral("TVerbenQuiz"))->isVisible());
    }
};

QTEST_MAIN(TstAccessibility)
#include "tst_accessibility.moc"
