// SPDX-License-Identifier: GPL-3.0-or-later
// The window of adjectives and pronouns and its table, driven as a pupil
// drives them: a line typed and taken over, a degree chosen, a pronoun
// chosen; and what the table then shows, prints and copies.

#include "app/Program.h"
#include "tests/WindowLookup.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace sermora;

namespace {

const QString Input = QStringLiteral("TAdjektivmodul");
const QString Output = QStringLiteral("TAusgabeAdjektiv");

using testing::Control;
using testing::Window;

QComboBox* Combo(const char* name) {
    return Control<QComboBox>(Input, name);
}

// Returns the label's text from the table window, or a text naming the missing label, so that a
// wrong label name makes the QCOMPARE fail with that name instead of dereferencing null.
QString Shown(const QString& label) {
    QLabel* shown = Control<QLabel>(Output, label);
    return shown ? shown->text() : QStringLiteral("(no label %1)").arg(label);
}

// Types the line into `Vokabel` and takes it over with Enter.
void TakeLine(const QString& line) {
    Window(Input)->show();
    auto* field = Control<QLineEdit>(Input, "Vokabel");
    field->setText(line);
    QTest::keyClick(field, Qt::Key_Return);
}

} // namespace

// QtTest runs these slots in declaration order against the one Program built in initTestCase, so
// choices such as the Stufe degree carry over from one slot to the next.
class TestAdjectiveWindows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { App = std::make_unique<Program>(7); }
    void cleanupTestCase() { App.reset(); }

    void controls_data();
    void controls();
    void adjectiveTable_data();
    void adjectiveTable();
    void pronounTable_data();
    void pronounTable();
    void copyAndClose();
    void otherWindowsNameThisOne_data();
    void otherWindowsNameThisOne();

private:
    std::unique_ptr<Program> App;
};

// Each row names a window, a control in it, and the text its "text" property must hold;
// VokabelHinweis is still empty because these rows run before any line has been taken.
void TestAdjectiveWindows::controls_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("VokabelLabel") << Input << "VokabelLabel"
                                  << "V&okabel:";
    QTest::newRow("VokabelButton") << Input << "VokabelButton"
                                   << "Ü&bernehmen";
    QTest::newRow("VokabelHinweis") << Input << "VokabelHinweis"
                                    << "";
    QTest::newRow("Kopf1") << Output << "Kopf1"
                           << "maskulin";
    QTest::newRow("Kopf3") << Output << "Kopf3"
                           << "neutrum";
    QTest::newRow("Fall6") << Output << "Fall6"
                           << "Nominativ";
    QTest::newRow("AdverbKomparativTitel") << Output << "AdverbKomparativTitel"
                                           << "Adverb Komparativ:";
}

void TestAdjectiveWindows::controls() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, text);
    // Read through the generic "text" property, so labels, buttons and line edits are compared the
    // same way.
    QWidget* control = Control<QWidget>(window, name);
    QVERIFY2(control, qPrintable(name));
    QCOMPARE(control->property("text").toString(), text);
    // These window-level checks do not depend on the row and are repeated on every row.
    QCOMPARE(Window(Input)->windowTitle(), QStringLiteral("Adjektive und Pronomen"));
    // Three degrees, where index 0 is the positive and index 2 the superlative; adjectiveTable's
    // degree column is such an index.
    QCOMPARE(Combo("Stufe")->count(), 3);
    QCOMPARE(Combo("Stufe")->itemText(2), QStringLiteral("Superlativ"));
    QCOMPARE(Combo("Pronomen")->itemText(3), QStringLiteral("is, ea, id"));
    // Their help topics: sermora.context.26 and .27 of the help.
    QCOMPARE(Window(Input)->property("helpContext").toInt(), 26);
    QCOMPARE(Window(Output)->property("helpContext").toInt(), 27);
}

// Each checks string is "label=text" pairs separated by ';'. For "acer positive", the Wort label
// shows the typed line with its macrons, and the colon before the meaning becomes a dash.
void TestAdjectiveWindows::adjectiveTable_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("degree");
    // "label=text; ...": labels of the table.
    QTest::addColumn<QString>("checks");
    QTest::newRow("acer positive")
        << "ācer, ācris, ācre: scharf" << 0
        << "m1=acer; f1=acris; n1=acre; m7=acrium; n10=acribus; Komparativ=acrior, acrius; "
           "Superlativ=acerrimus, -a, -um; Adverb=acriter; AdverbKomparativ=acrius; "
           "AdverbSuperlativ=acerrime; Wort=ācer, ācris, ācre – scharf";
    QTest::newRow("acer comparative")
        << "acer, acris, acre" << 1 << "m1=acrior; n1=acrius; f9=acriores; n6=acriora";
    QTest::newRow("bonus superlative") << "bonus, -a, -um" << 2 << "m1=optimus; f2=optimae";
    // With solus at the comparative, the cells and the Komparativ label show a dash.
    QTest::newRow("solus comparative") << "solus, sola, solum" << 1 << "m1=—; n10=—; Komparativ=—";
    // Only the hint is checked for this row, because adjectiveTable returns before reading checks
    // for a line that starts with "urbs".
    QTest::newRow("noun line names its window") << "urbs, urbis f." << 0 << "m1=—";
}

void TestAdjectiveWindows::adjectiveTable() {
    QFETCH(QString, line);
    QFETCH(int, degree);
    QFETCH(QString, checks);
    // The degree is set before the line is taken, so the table is built at the chosen degree.
    Combo("Stufe")->setCurrentIndex(degree);
    TakeLine(line);
    QVERIFY(Window(Output)->isVisible());
    if (line.startsWith(QStringLiteral("urbs"))) {
        QVERIFY(Control<QLabel>(Input, "VokabelHinweis")->text().contains("Substantiv"));
        return;
    }
    QCOMPARE(Window(Output)->windowTitle(), QStringLiteral("Formen des Adjektivs"));
    // Each piece must contain '='. A trailing ';' would leave a piece with a single part, and
    // pair[1] would not exist.
    for (const QString& check : checks.split(u';')) {
        const QStringList pair = check.trimmed().split(u'=');
        QCOMPARE(Shown(pair[0]), pair[1]);
    }
    // The degree switches the cells of the adjective shown.
    Combo("Stufe")->setCurrentIndex(0);
    // After switching back to the positive, the Komparativ label holds text again; for solus that
    // text is the dash.
    QCOMPARE(Shown("Komparativ").isEmpty(), false);
}

// An alternative form is shown with a slash, as in m6=ei/ii. For ego, the f1 and n3 cells show a
// dash.
void TestAdjectiveWindows::pronounTable_data() {
    QTest::addColumn<QString>("pronoun");
    QTest::addColumn<QString>("checks");
    QTest::newRow("is") << "is, ea, id"
                        << "m2=eius; f4=eam; n1=id; m6=ei/ii";
    QTest::newRow("ego") << "ego, nos"
                         << "m1=ego; m7=nostri/nostrum; f1=—; n3=—";
    QTest::newRow("qui") << "qui, quae, quod"
                         << "m2=cuius; f5=qua; n6=quae";
}

void TestAdjectiveWindows::pronounTable() {
    QFETCH(QString, pronoun);
    QFETCH(QString, checks);
    Window(Input)->show();
    QComboBox* combo = Combo("Pronomen");
    // findText returns -1 when no entry has this text, which the following QVERIFY catches.
    const int index = combo->findText(pronoun);
    QVERIFY(index >= 0);
    combo->setCurrentIndex(index);
    // A programmatic setCurrentIndex does not emit QComboBox::activated, which only user
    // interaction emits, so the signal is emitted by hand.
    Q_EMIT combo->activated(index);
    QCOMPARE(Window(Output)->windowTitle(), QStringLiteral("Formen des Pronomens"));
    for (const QString& check : checks.split(u';')) {
        const QStringList pair = check.trimmed().split(u'=');
        QCOMPARE(Shown(pair[0]), pair[1]);
    }
    // isVisibleTo judges the label relative to its window, so the check holds whether or not the
    // window is on screen.
    QVERIFY(!Control<QLabel>(Output, "Komparativ")->isVisibleTo(Window(Output)));
}

// The line is taken at whatever degree the earlier slots left in Stufe. The copied text puts each
// row name and its cells on one line, separated by tabs.
void TestAdjectiveWindows::copyAndClose() {
    TakeLine(QStringLiteral("fēlīx, fēlīcis: glücklich"));
    auto* copy = Window(Output)->findChild<QAction*>(QStringLiteral("CopyAction"));
    QVERIFY(copy);
    copy->trigger();
    const QString text = QGuiApplication::clipboard()->text();
    QVERIFY2(text.contains(QStringLiteral("Ablativ\tfelici\tfelici\tfelici")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Adverb\tfeliciter")));
    Window(Input)->close();
    // Closing the input window also hides the table window.
    QVERIFY(!Window(Output)->isVisible());
}

// An adjective line typed into the noun or verb window names this window.
void TestAdjectiveWindows::otherWindowsNameThisOne_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("line");
    QTest::newRow("noun window") << "TNomenmodulform"
                                 << "bonus, bona, bonum: gut";
    QTest::newRow("verb window") << "TVerbmodul"
                                 << "fēlīx, fēlīcis";
}

void TestAdjectiveWindows::otherWindowsNameThisOne() {
    QFETCH(QString, window);
    QFETCH(QString, line);
    Window(window)->show();
    Control<QLineEdit>(window, "Vokabel")->setText(line);
    // Here the line is taken with the button rather than with Enter.
    Control<QPushButton>(window, "VokabelButton")->click();
    const QString hint = Control<QLabel>(window, "VokabelHinweis")->text();
    QVERIFY2(hint.contains(QStringLiteral("„Adjektive und Pronomen“")), qPrintable(hint));
    Window(window)->close();
}

// QTEST_MAIN creates the QApplication that the widgets and the clipboard need.
QTEST_MAIN(TestAdjectiveWindows)
#include "tst_adjectivewindows.moc"
