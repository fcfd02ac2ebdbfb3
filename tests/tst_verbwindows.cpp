// SPDX-License-Identifier: GPL-3.0-or-later
// The verb module window and the two conjugation tables, driven as a pupil
// drives them: typing stems, clicking a conjugation, pressing Enter.

#include "app/Program.h"
#include "tests/WindowLookup.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QtTest>

#include <memory>

using namespace sermora;

namespace {

const QString Undefined = QStringLiteral("undefinded");

// The cell columns of a table, left to right and top band before bottom.
const QStringList ColumnPrefixes{"PresentAktivIndikativ",
                                 "PresentAktivKonjunktiv",
                                 "ImperfektAktivIndikativ",
                                 "ImperfektAktivKonjunktiv",
                                 "Futur1Aktiv",
                                 "PerfektAktivIndikativ",
                                 "PerfektAktivKonjunktiv",
                                 "PluperfektAktivIndikativ",
                                 "PluperfektAktivKonjunktiv",
                                 "Futur2Aktiv"};

using testing::Control;
using testing::Window;

// Cell object names are the column prefix followed by the person number 1 to 6, so "Futur1Aktiv"
// and person 3 name the cell "Futur1Aktiv3".
QLabel* Cell(const QString& window, const QString& prefix, int person) {
    return Control<QLabel>(window, prefix + QString::number(person));
}

// Collects the 60 texts of one table, column by column in ColumnPrefixes order and persons 1 to 6
// within each column. Index 0 is therefore the first person of PresentAktivIndikativ and index 59
// the sixth person of Futur2Aktiv. A cell that cannot be found adds a "<missing …>" entry naming
// it, so a list comparison fails with a readable entry rather than dereferencing a null label.
QStringList CellTexts(const QString& window) {
    QStringList texts;
    for (const QString& prefix : ColumnPrefixes) {
        for (int person = 1; person <= 6; ++person) {
            QLabel* cell = Cell(window, prefix, person);
            texts << (cell ? cell->text()
                           : QStringLiteral("<missing %1%2>").arg(prefix).arg(person));
        }
    }
    return texts;
}

// Types like a keyboard does; characters outside Latin-1 (macrons) arrive
// as key events that carry only their text, as from an input method.
void TypeInto(QLineEdit* edit, const QString& text) {
    // Selecting all and deleting empties the field first, so each call replaces what was there
    // instead of appending to it.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    for (QChar ch : text) {
        // Characters below 0x80 go through keyClick with their Latin-1 char. Every other character
        // is sent as a key event with Qt::Key_unknown that carries only the character as its text.
        if (ch.unicode() < 0x80) {
            QTest::keyClick(edit, ch.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
}

// Clicks at a fixed point six pixels in from the left edge and halfway down. That point stays
// inside the button however short or long its label is.
void ClickRadio(QRadioButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// Opens the verb module, types the three stems, picks the class and presses
// Enter in `enterIn`.
void EnterVerb(const QString& stem, const QString& perfect, const QString& supine,
               const QString& classButton, const QString& enterIn = "Wortstamm") {
    // The module window is shown first, so the key and mouse events that follow go to visible
    // widgets.
    Window("TVerbmodul")->show();
    TypeInto(Control<QLineEdit>("TVerbmodul", "Wortstamm"), stem);
    TypeInto(Control<QLineEdit>("TVerbmodul", "Perfektstamm"), perfect);
    TypeInto(Control<QLineEdit>("TVerbmodul", "Supinstamm"), supine);
    ClickRadio(Control<QRadioButton>("TVerbmodul", classButton));
    // enterIn defaults to the present-stem field. enterInEveryEdit passes the other two edits to
    // check that Enter in each of them fills the tables.
    QTest::keyClick(Control<QLineEdit>("TVerbmodul", enterIn), Qt::Key_Return);
}

// Puts the same stem in front of every ending, so Six("laud", {"o", "as"}) yields {"laudo",
// "laudas"}. Despite the name, the number of forms follows the endings list.
QStringList Six(const char* stem, std::initializer_list<const char*> endings) {
    QStringList forms;
    for (const char* ending : endings) {
        forms << QString::fromUtf8(stem) + QString::fromUtf8(ending);
    }
    return forms;
}

} // namespace

// Qt Test runs the private slots in declaration order against one shared Program. Later cases
// therefore see the window state, the typed input and the table contents left by earlier ones. The
// cases that expect untouched tables have to stay ahead of the first case that enters a verb.
class TestVerbWindows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    // Before any Fill.
    void cellsBeforeFirstFill_data();
    // Expects every cell of both tables to hold the Undefined text and both tables to be hidden.
    // This only holds while no earlier slot has entered a verb.
    void cellsBeforeFirstFill();
    // Shows all three windows and closes the module window. The unfilled tables must disappear
    // with it, and their cells must keep the Undefined text.
    void closingHidesTablesNeverFilled();

    void windowFrames_data();
    void windowFrames();
    void cellLayout_data();
    void cellLayout();
    void headings_data();
    void headings();
    void moduleTabOrder();

    void forms_data();
    void forms();
    void conjugationButtons_data();
    void conjugationButtons();
    void enterInEveryEdit_data();
    void enterInEveryEdit();
    void secondFillReplacesEveryCell();
    void tablesNameTheWordAndLeaveTheFocus_data();
    void tablesNameTheWordAndLeaveTheFocus();
    void wideForms_data();
    void wideForms();
    void closingHidesFilledTables();
    void vocabularyLine_data();
    void vocabularyLine();
    void nominalFormsWindow_data();
    void nominalFormsWindow();

private:
    // The one Program used by every slot. It is created in initTestCase and destroyed in
    // cleanupTestCase. The windows looked up by object name through Window and Control are
    // expected to come from it.
    std::unique_ptr<Program> App;
};

// Builds the program once, before the first test function runs, so all slots share its windows.
void TestVerbWindows::initTestCase() {
    App = std::make_unique<Program>(42);
}

// Resetting here destroys the program at the end of the run. At that point the application object
// made by QTEST_MAIN still exists.
void TestVerbWindows::cleanupTestCase() {
    App.reset();
}

void TestVerbWindows::cellsBeforeFirstFill_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("active") << "TAusgabeAktiv";
    QTest::newRow("passive") << "TAusgabePassiv";
}

// Ten columns times six persons give the 60 expected entries. The table must also still be hidden
// at this point.
void TestVerbWindows::cellsBeforeFirstFill() {
    QFETCH(QString, window);
    QVERIFY(Window(window));
    QCOMPARE(CellTexts(window), QStringList(60, Undefined));
    QVERIFY(!Window(window)->isVisible());
}

void TestVerbWindows::closingHidesTablesNeverFilled() {
    Window("TVerbmodul")->show();
    Window("TAusgabeAktiv")->show();
    Window("TAusgabePassiv")->show();
    // close() returning true means the close was accepted. The two tables, shown just before, must
    // be hidden along with the module window.
    QVERIFY(Window("TVerbmodul")->close());
    QVERIFY(!Window("TVerbmodul")->isVisible());
    QVERIFY(!Window("TAusgabeAktiv")->isVisible());
    QVERIFY(!Window("TAusgabePassiv")->isVisible());
    // Closing neither fills nor clears the cells, so the active table still holds only the
    // Undefined text.
    QCOMPARE(CellTexts("TAusgabeAktiv"), QStringList(60, Undefined));
}

void TestVerbWindows::windowFrames_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("clientArea");
    QTest::addColumn<int>("helpContext");
    // A null start position means centred on the desktop.
    QTest::addColumn<QPoint>("start");
    // The verb module row has a null start point, so it is checked for being centred rather than
    // for an exact position.
    QTest::newRow("verb module") << "TVerbmodul"
                                 << "Verbmodul" << QSize(555, 278) << 12 << QPoint();
    QTest::newRow("nominal forms")
        << "TNominalformen"
        << "Infinitive, Partizipien, Imperative" << QSize(600, 362) << 13 << QPoint(600, 60);
    QTest::newRow("active") << "TAusgabeAktiv"
                            << "Formen des Aktivs" << QSize(531, 343) << 13 << QPoint(190, 175);
    QTest::newRow("passive") << "TAusgabePassiv"
                             << "Formen des Passivs" << QSize(531, 343) << 13 << QPoint(319, 269);
}

void TestVerbWindows::windowFrames() {
    QFETCH(QString, window);
    QFETCH(QString, caption);
    QFETCH(QSize, clientArea);
    QFETCH(int, helpContext);
    QFETCH(QPoint, start);
    QWidget* w = Window(window);
    QVERIFY(w);
    w->show();
    QCOMPARE(w->windowTitle(), caption);
    // Equal size, minimum size and maximum size pin each window to one size. Together with the
    // fixed-size hint and the missing minimise and maximise buttons, the window cannot be resized.
    QCOMPARE(w->size(), clientArea);
    QCOMPARE(w->minimumSize(), clientArea);
    QCOMPARE(w->maximumSize(), clientArea);
    QVERIFY(w->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
    QVERIFY(!w->windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    QVERIFY(!w->windowFlags().testAnyFlags(Qt::WindowMinMaxButtonsHint));
    // The help context is read as a dynamic property of the window widget.
    QCOMPARE(w->property("helpContext").toInt(), helpContext);
    if (start.isNull()) {
        // Compares the window centre with the screen centre and allows up to 10 pixels summed over
        // both axes. An offset of 6 to the right and 4 down still passes.
        const QPoint offCentre = w->geometry().center() - w->screen()->geometry().center();
        QVERIFY2(offCentre.manhattanLength() <= 10,
                 qPrintable(QString("off by %1,%2").arg(offCentre.x()).arg(offCentre.y())));
    } else {
        // QTRY_COMPARE keeps retrying for a while, because the window system may apply the
        // position only after show() has returned.
        QTRY_COMPARE(w->pos(), start);
    }
    // Escape has no cancel button to press: the window stays open.
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(w->isVisible());
    // Hidden again, so the next row and the slots after this one start with the window closed.
    w->hide();
}

void TestVerbWindows::cellLayout_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    // Where the next column starts (the last one ends at the window edge).
    QTest::addColumn<int>("nextLeft");
    // The five left edges of the columns in one band. nextLefts shifts them by one place and ends
    // with 531, the table width checked in windowFrames.
    const int lefts[] = {24, 112, 232, 320, 440};
    const int nextLefts[] = {112, 232, 320, 440, 531};
    for (const char* window : {"TAusgabeAktiv", "TAusgabePassiv"}) {
        // Columns 0 to 4 form the top band at y 56 and columns 5 to 9 the bottom band at y 208,
        // and both bands reuse the same five left edges. For example, column 7
        // (PluperfektAktivIndikativ) gets left 232, top 208 and nextLeft 320.
        for (int column = 0; column < 10; ++column) {
            const QString& prefix = ColumnPrefixes[column];
            QTest::addRow("%s %s", window, qPrintable(prefix))
                << window << prefix << lefts[column % 5] << (column < 5 ? 56 : 208)
                << nextLefts[column % 5];
        }
    }
}

void TestVerbWindows::cellLayout() {
    QFETCH(QString, window);
    QFETCH(QString, prefix);
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, nextLeft);
    for (int person = 1; person <= 6; ++person) {
        QLabel* cell = Cell(window, prefix, person);
        QVERIFY2(cell, qPrintable(prefix + QString::number(person)));
        // Rows are 16 pixels apart, so person 4 of a top-band column sits at y 56 + 3·16 = 104.
        QCOMPARE(cell->pos(), QPoint(left, top + 16 * (person - 1)));
        // Typed stems are shown as they are, never read as markup.
        QCOMPARE(cell->textFormat(), Qt::PlainText);
        // A long form is cut off short of the next column, never drawn
        // over it or run into it.
        QVERIFY(cell->geometry().right() + 4 < nextLeft);
    }
}

void TestVerbWindows::headings_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<bool>("tense");
    // Tense is true for the band titles such as "Present" or "Futur II" and false for the mood
    // headings below them.
    struct Heading {
        const char* Name;
        const char* Text;
        QPoint Pos;
        bool Tense;
    };
    // The label names do not follow the table order: Label13 and Label14 are the two Futur
    // headings placed after the others. The texts are compared exactly as written here.
    const Heading headings[] = {
        {"Label1", "Present", {72, 8}, true},
        {"Label2", "Indikativ", {32, 32}, false},
        {"Label3", "Konjuktiv", {112, 32}, false},
        {"Label4", "Imperfekt", {272, 8}, true},
        {"Label5", "Indikativ", {240, 32}, false},
        {"Label6", "Konjuktiv", {320, 32}, false},
        {"Label13", "Futur I", {440, 8}, true},
        {"Label7", "Perfekt", {72, 160}, true},
        {"Label8", "Indikativ", {32, 184}, false},
        {"Label9", "Konjuktiv", {112, 184}, false},
        {"Label10", "Plusquamperfekt", {248, 160}, true},
        {"Label11", "Indikativ", {240, 184}, false},
        {"Label12", "Konjuktiv", {320, 184}, false},
        {"Label14", "Futur II", {440, 160}, true},
    };
    for (const char* window : {"TAusgabeAktiv", "TAusgabePassiv"}) {
        for (const Heading& h : headings) {
            QTest::addRow("%s %s", window, h.Name)
                << window << h.Name << h.Text << h.Pos << h.Tense;
        }
    }
}

void TestVerbWindows::headings() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QPoint, pos);
    QFETCH(bool, tense);
    QLabel* label = Control<QLabel>(window, name);
    QVERIFY(label);
    // ensurePolished applies the style before font, palette and alignment are read, so the values
    // checked are the ones that get drawn.
    label->ensurePolished();
    QCOMPARE(label->text(), text);
    QCOMPARE(label->pos(), pos);
    const QFont font = label->font();
    QCOMPARE(font.family(), QStringLiteral("Times New Roman"));
    // Tense headings must be 16-pixel, bold and underlined in the first colour and not
    // horizontally centred. Mood headings must be 13-pixel, plain, in the second colour and
    // centred.
    QCOMPARE(font.pixelSize(), tense ? 16 : 13);
    QCOMPARE(font.bold(), tense);
    QCOMPARE(font.underline(), tense);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(tense ? "#000080" : "#800080"));
    QCOMPARE(bool(label->alignment() & Qt::AlignHCenter), !tense);
    // The heading's text fits into its label.
    QVERIFY(QFontMetrics(font).horizontalAdvance(text) <= label->width());
}

void TestVerbWindows::moduleTabOrder() {
    const QStringList expected{"Wortstamm",    "Perfektstamm", "Supinstamm",
                               "Button1",      "RadioButton1", "RadioButton2",
                               "RadioButton3", "RadioButton4", "RadioButton5"};
    QWidget* first = Control<QWidget>("TVerbmodul", expected.first());
    QVERIFY(first);
    QStringList chain;
    QWidget* w = first;
    // Follows nextInFocusChain from the present-stem field and records only widgets that accept
    // Tab focus. The walk stops on returning to the start or after 20 names, so a chain that never
    // closes cannot loop forever.
    do {
        if (w->focusPolicy() & Qt::TabFocus) {
            chain << w->objectName();
        }
        w = w->nextInFocusChain();
    } while (w != first && chain.size() < 20);
    // Only the first nine recorded names are compared, so widgets that come after the fifth radio
    // button in the chain do not affect the result.
    QCOMPARE(chain.mid(0, expected.size()), expected);
    // Besides its place in the chain, Button1 must be the default push button of the module
    // window.
    QVERIFY(Control<QPushButton>("TVerbmodul", "Button1")->isDefault());
}

void TestVerbWindows::forms_data() {
    QTest::addColumn<QString>("stem");
    QTest::addColumn<QString>("perfect");
    QTest::addColumn<QString>("supine");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QStringList>("expected");

    const char* A = "TAusgabeAktiv";
    const char* P = "TAusgabePassiv";
    // Adds one row for laudare with the fixed stems laud, laudav and laudat. The row name takes
    // its voice from the window, for example "laudare passive Futur1Aktiv".
    auto laud = [](const char* window, const char* prefix, const QStringList& forms) {
        const char* voice = QByteArray(window) == "TAusgabeAktiv" ? "active" : "passive";
        QTest::addRow("laudare %s %s", voice, prefix) << "laud"
                                                      << "laudav"
                                                      << "laudat" << window << prefix << forms;
    };
    laud(A, "PresentAktivIndikativ", Six("laud", {"o", "as", "at", "amus", "atis", "ant"}));
    laud(A, "PresentAktivKonjunktiv", Six("laud", {"em", "es", "et", "emus", "etis", "ent"}));
    laud(A, "ImperfektAktivIndikativ", Six("laudab", {"am", "as", "at", "amus", "atis", "ant"}));
    laud(A, "ImperfektAktivKonjunktiv", Six("laudar", {"em", "es", "et", "emus", "etis", "ent"}));
    laud(A, "PerfektAktivIndikativ", Six("laudav", {"i", "isti", "it", "imus", "istis", "erunt"}));
    laud(A, "PerfektAktivKonjunktiv", Six("laudaver", {"im", "is", "it", "imus", "itis", "int"}));
    laud(A, "PluperfektAktivIndikativ", Six("laudaver", {"am", "as", "at", "amus", "atis", "ant"}));
    laud(A, "PluperfektAktivKonjunktiv",
         Six("laudaviss", {"em", "es", "et", "emus", "etis", "ent"}));
    laud(A, "Futur1Aktiv", Six("laudab", {"o", "is", "it", "imus", "itis", "unt"}));
    laud(A, "Futur2Aktiv", Six("laudaver", {"o", "is", "it", "imus", "itis", "int"}));
    // The passive table uses the same Aktiv-named cell prefixes as the active one; only the window
    // name tells the two apart.
    laud(P, "PresentAktivIndikativ", Six("laud", {"or", "aris", "atur", "amur", "amini", "antur"}));
    laud(P, "PresentAktivKonjunktiv",
         Six("laud", {"er", "eris", "etur", "emur", "emini", "entur"}));
    laud(P, "ImperfektAktivIndikativ", Six("laudaba", {"r", "ris", "tur", "mur", "mini", "ntur"}));
    laud(P, "ImperfektAktivKonjunktiv", Six("laudare", {"r", "ris", "tur", "mur", "mini", "ntur"}));
    laud(P, "PerfektAktivIndikativ",
         Six("laudat", {"us sum", "us es", "us est", "i sumus", "i estis", "i sunt"}));
    laud(P, "PerfektAktivKonjunktiv",
         Six("laudat", {"us sim", "us sis", "us sit", "i simus", "i sitis", "i sint"}));
    laud(P, "PluperfektAktivIndikativ",
         Six("laudat", {"us eram", "us eras", "us erat", "i eramus", "i eratis", "i erant"}));
    laud(P, "PluperfektAktivKonjunktiv",
         Six("laudat", {"us essem", "us esses", "us esset", "i essemus", "i essetis", "i essent"}));
    laud(P, "Futur1Aktiv", Six("laudab", {"or", "eris", "itur", "imur", "imini", "untur"}));
    laud(P, "Futur2Aktiv",
         Six("laudat", {"us ero", "us eris", "us erit", "i erimus", "i eritis", "i erunt"}));

    // No input at all: forms of the bare endings, "*" for the missing stems.
    QTest::newRow("no input, present") << ""
                                       << ""
                                       << "" << A << "PresentAktivIndikativ"
                                       << QStringList{"o", "as", "at", "amus", "atis", "ant"};
    // With every field empty, the perfect forms start with "*" in place of the missing perfect
    // stem, while the present forms are the bare endings.
    QTest::newRow("no input, perfect") << ""
                                       << ""
                                       << "" << A << "PerfektAktivIndikativ"
                                       << Six("*", {"i", "isti", "it", "imus", "istis", "erunt"});
    // The passive perfect is built from the supine stem, and it too shows "*" when that field is
    // empty.
    QTest::newRow("no input, passive perfect")
        << ""
        << ""
        << "" << P << "PerfektAktivIndikativ"
        << Six("*", {"us sum", "us es", "us est", "i sumus", "i estis", "i sunt"});

    // 40 characters reach the engine, which keeps 30 before adding endings;
    // the ending then falls off the 30-character form as well.
    const QString forty = QString("abcdefghij").repeated(4);
    QTest::newRow("40 characters")
        << forty << ""
        << "" << A << "PresentAktivIndikativ" << QStringList(6, forty.left(30));
    // The cut counts characters, not UTF-8 bytes: 40 two-byte macron letters are cut to 30 letters
    // as well.
    const QString fortyMacrons = QString::fromUtf8("ā").repeated(40);
    QTest::newRow("40 macrons") << fortyMacrons << ""
                                << "" << A << "PresentAktivIndikativ"
                                << QStringList(6, fortyMacrons.left(30));
    // 29 letters leave room for one more character, so each passive present ending keeps only its
    // first letter. The endings "or", "aris", "atur", "amur", "amini" and "antur" leave "o"
    // followed by five times "a".
    QTest::newRow("29 macrons keep one ending letter")
        << fortyMacrons.left(29) << ""
        << "" << P << "PresentAktivIndikativ"
        << QStringList{fortyMacrons.left(29) + "o", fortyMacrons.left(29) + "a",
                       fortyMacrons.left(29) + "a", fortyMacrons.left(29) + "a",
                       fortyMacrons.left(29) + "a", fortyMacrons.left(29) + "a"};

    // Multi-byte letters, blanks, capitals and markup arrive as typed.
    QTest::newRow("macrons") << "laud" << QString::fromUtf8("laudāv") << QString::fromUtf8("laudāt")
                             << P << "Futur2Aktiv"
                             << Six("laudāt", {"us ero", "us eris", "us erit", "i erimus",
                                               "i eritis", "i erunt"});
    QTest::newRow("umlaut and eszett") << QString::fromUtf8("Grüß") << ""
                                       << "" << A << "PresentAktivKonjunktiv"
                                       << Six("Grüß", {"em", "es", "et", "emus", "etis", "ent"});
    // The leading blank, the inner blank and the capital L are all kept, so the imperfect stem
    // reads " La udab".
    QTest::newRow("blanks and capitals")
        << " La ud"
        << ""
        << "" << A << "ImperfektAktivIndikativ"
        << Six(" La udab", {"am", "as", "at", "amus", "atis", "ant"});
    // "<b>x" appears literally in every form. This goes together with the plain-text cells checked
    // in cellLayout.
    QTest::newRow("markup") << "<b>x"
                            << ""
                            << "" << A << "PresentAktivIndikativ"
                            << Six("<b>x", {"o", "as", "at", "amus", "atis", "ant"});
}

void TestVerbWindows::forms() {
    QFETCH(QString, stem);
    QFETCH(QString, perfect);
    QFETCH(QString, supine);
    QFETCH(QString, window);
    QFETCH(QString, prefix);
    QFETCH(QStringList, expected);
    // Every row uses the first conjugation button, whatever column it checks.
    EnterVerb(stem, perfect, supine, "RadioButton1");
    // Entering a verb shows both tables, even if an earlier slot left them hidden.
    QVERIFY(Window("TAusgabeAktiv")->isVisible());
    QVERIFY(Window("TAusgabePassiv")->isVisible());
    QStringList shown;
    for (int person = 1; person <= 6; ++person) {
        shown << Cell(window, prefix, person)->text();
    }
    // The six persons of the chosen column are compared as one list, so the failure message shows
    // the whole column.
    QCOMPARE(shown, expected);
    // The input stays as typed.
    QCOMPARE(Control<QLineEdit>("TVerbmodul", "Wortstamm")->text(), stem);
}

void TestVerbWindows::conjugationButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("thirdPlural");
    QTest::addColumn<QString>("imperfectSubjunctive");
    QTest::addColumn<QString>("passiveSecond");
    // The one-letter stem "x" leaves only the class-specific part visible in three cells. For
    // example, short i gives "xiunt" like long i but "xerem" like the e and consonant rows.
    QTest::newRow("a") << "RadioButton1"
                       << "xant"
                       << "xarem"
                       << "xaris";
    QTest::newRow("e") << "RadioButton2"
                       << "xent"
                       << "xerem"
                       << "xeris";
    QTest::newRow("long i") << "RadioButton3"
                            << "xiunt"
                            << "xirem"
                            << "xiris";
    QTest::newRow("short i") << "RadioButton4"
                             << "xiunt"
                             << "xerem"
                             << "xeris";
    QTest::newRow("consonant") << "RadioButton5"
                               << "xunt"
                               << "xerem"
                               << "xeris";
}

void TestVerbWindows::conjugationButtons() {
    QFETCH(QString, button);
    QFETCH(QString, thirdPlural);
    QFETCH(QString, imperfectSubjunctive);
    QFETCH(QString, passiveSecond);
    EnterVerb("x", "xu", "xt", button);
    QCOMPARE(Cell("TAusgabeAktiv", "PresentAktivIndikativ", 6)->text(), thirdPlural);
    QCOMPARE(Cell("TAusgabeAktiv", "ImperfektAktivKonjunktiv", 1)->text(), imperfectSubjunctive);
    QCOMPARE(Cell("TAusgabePassiv", "PresentAktivIndikativ", 2)->text(), passiveSecond);
    // The buttons are one exclusive group.
    int checked = 0;
    // Counts the checked radio buttons by adding each bool. After clicking one of them, exactly
    // one may remain checked.
    for (int i = 1; i <= 5; ++i) {
        checked +=
            Control<QRadioButton>("TVerbmodul", QString("RadioButton%1").arg(i))->isChecked();
    }
    QCOMPARE(checked, 1);
}

void TestVerbWindows::enterInEveryEdit_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("stem");
    QTest::newRow("Wortstamm") << "Wortstamm"
                               << "am";
    QTest::newRow("Perfektstamm") << "Perfektstamm"
                                  << "vol";
    QTest::newRow("Supinstamm") << "Supinstamm"
                                << "port";
}

void TestVerbWindows::enterInEveryEdit() {
    QFETCH(QString, edit);
    QFETCH(QString, stem);
    // Both tables are hidden first, so their visibility afterwards shows that Enter in this
    // particular edit displayed them.
    Window("TAusgabeAktiv")->hide();
    Window("TAusgabePassiv")->hide();
    // The perfect and supine stems are derived from the row's stem, so "am" becomes "amav" and
    // "amat".
    EnterVerb(stem, stem + "av", stem + "at", "RadioButton1", edit);
    QVERIFY(Window("TAusgabeAktiv")->isVisible());
    QVERIFY(Window("TAusgabePassiv")->isVisible());
    QCOMPARE(Cell("TAusgabeAktiv", "PresentAktivIndikativ", 1)->text(), stem + "o");
    QCOMPARE(Cell("TAusgabePassiv", "PresentAktivIndikativ", 1)->text(), stem + "or");
    // Pressing Enter keeps the module window open beside the tables.
    QVERIFY(Window("TVerbmodul")->isVisible());
}

void TestVerbWindows::secondFillReplacesEveryCell() {
    EnterVerb("laud", "laudav", "laudat", "RadioButton1");
    const QStringList activeBefore = CellTexts("TAusgabeAktiv");
    const QStringList passiveBefore = CellTexts("TAusgabePassiv");
    // The second verb uses different stems and the second conjugation button, so every one of the
    // 120 cells should change.
    EnterVerb("terr", "terru", "territ", "RadioButton2");
    const QStringList active = CellTexts("TAusgabeAktiv");
    const QStringList passive = CellTexts("TAusgabePassiv");
    // Compares index by index: each new text must start with "terr" and differ from the laudare
    // text in the same cell.
    for (int i = 0; i < 60; ++i) {
        // Every form of terrere starts with its stem; none is left over.
        QVERIFY2(active[i].startsWith("terr") && active[i] != activeBefore[i],
                 qPrintable(active[i]));
        QVERIFY2(passive[i].startsWith("terr") && passive[i] != passiveBefore[i],
                 qPrintable(passive[i]));
    }
    // Index 0 is the first person of the present indicative. Index 59 of the passive table is the
    // sixth person of Futur2Aktiv, built from the supine "territ".
    QCOMPARE(active[0], QStringLiteral("terreo"));
    QCOMPARE(passive[59], QStringLiteral("territi erunt"));
}

void TestVerbWindows::tablesNameTheWordAndLeaveTheFocus_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    // The button clicked; none: Enter is pressed in the field.
    QTest::addColumn<QString>("button");
    // The window that shows the forms, and what it says below them.
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("word");
    // The word label shows the infinitive made from the stem and class ("port" with the first
    // button gives "portare") or the vocabulary line. In the line with a meaning, the double blank
    // collapses to one and " : " becomes " – ".
    QTest::newRow("Los geht's... by Enter") << "Wortstamm"
                                            << "port" << QString() << "TAusgabeAktiv"
                                            << "portare";
    QTest::newRow("Übernehmen by Enter")
        << "Vokabel"
        << "laudare, laudo, laudavi, laudatum" << QString() << "TAusgabeAktiv"
        << "laudare, laudo, laudavi, laudatum";
    QTest::newRow("Übernehmen clicked, with a meaning")
        << "Vokabel" << QString::fromUtf8("trādere,  trādō, trādidī, trāditum : übergeben")
        << "VokabelButton"
        << "TAusgabeAktiv" << QString::fromUtf8("trādere, trādō, trādidī, trāditum – übergeben");
    QTest::newRow("Weitere Formen... clicked") << "Wortstamm"
                                               << "port"
                                               << "WeitereFormen"
                                               << "TNominalformen"
                                               << "portare";
}

// The tables come to the front, but the pupil goes on typing in the module
// window: it stays active, and the field keeps the cursor.
void TestVerbWindows::tablesNameTheWordAndLeaveTheFocus() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, button);
    QFETCH(QString, table);
    QFETCH(QString, word);
    // A verb is entered first, so the tables already exist with content before the module window
    // is made active again.
    EnterVerb("laud", "laudav", "laudat", "RadioButton1");
    QWidget* module = Window("TVerbmodul");
    module->activateWindow();
    // Activation is handed to the window system, so the check retries until the module window is
    // reported active.
    QTRY_COMPARE(QApplication::activeWindow(), module);
    auto* edit = Control<QLineEdit>("TVerbmodul", field);
    TypeInto(edit, text);
    edit->setFocus();
    if (!button.isEmpty()) {
        QTest::mouseClick(Control<QPushButton>("TVerbmodul", button), Qt::LeftButton);
    } else {
        QTest::keyClick(edit, Qt::Key_Return);
    }
    QVERIFY(Window(table)->isVisible());
    // After the click or the Enter key, the module window must be active once more and the edited
    // field must still be its focus widget.
    QTRY_COMPARE(QApplication::activeWindow(), module);
    QCOMPARE(module->focusWidget(), edit);
    QCOMPARE(Control<QLabel>(table, "Wort")->text(), word);
    // When the active table is the one shown, the passive table must carry the same word below its
    // forms.
    if (table == QLatin1String("TAusgabeAktiv")) {
        QCOMPARE(Control<QLabel>("TAusgabePassiv", "Wort")->text(), word);
    }
    // Hides the nominal forms window so later rows do not start with it open.
    Window("TNominalformen")->hide();
}

void TestVerbWindows::wideForms_data() {
    QTest::addColumn<QStringList>("stems");
    QTest::addColumn<QString>("classButton");
    QTest::addColumn<bool>("designed"); // every form fits the designed columns
    // The rows run in turn: a short verb after long ones is back in shape.
    QTest::newRow("laudare") << QStringList{"laud", "laudav", "laudat"} << "RadioButton1" << true;
    // Longer stems produce forms too wide for the designed columns, so these rows expect a
    // different window size.
    QTest::newRow("administrare") << QStringList{"administr", "administrav", "administrat"}
                                  << "RadioButton1" << false;
    QTest::newRow("circumvenire") << QStringList{"circumven", "circumven", "circumvent"}
                                  << "RadioButton3" << false;
    // Twenty-eight letters used for all three stems. This row puts forms near the 30-character cut
    // into the table.
    const QString stem(28, QLatin1Char('m'));
    QTest::newRow("30 characters") << QStringList{stem, stem, stem} << "RadioButton1" << false;
    // Repeats the first row. After the wide verbs, the tables must return to 531 by 343 and to the
    // designed column positions.
    QTest::newRow("laudare again")
        << QStringList{"laud", "laudav", "laudat"} << "RadioButton1" << true;
}

// Every form is shown whole: where one does not fit its column, the columns
// move apart and the window grows, and only then.
void TestVerbWindows::wideForms() {
    QFETCH(QStringList, stems);
    QFETCH(QString, classButton);
    QFETCH(bool, designed);
    EnterVerb(stems[0], stems[1], stems[2], classButton);
    const int lefts[] = {24, 112, 232, 320, 440};
    for (const char* window : {"TAusgabeAktiv", "TAusgabePassiv"}) {
        QWidget* w = Window(window);
        // Even when it grows, each table keeps equal minimum and maximum sizes, so it stays fixed
        // in size.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        // The table has the designed size exactly when the row says that every form fits.
        QCOMPARE(w->size() == QSize(531, 343), designed);
        for (int column = 0; column < 10; ++column) {
            QLabel* top = Cell(window, ColumnPrefixes[column], 1);
            const int place = column % 5;
            if (designed) {
                // The left edges are pinned to the designed values only when nothing had to move.
                QCOMPARE(top->x(), lefts[place]);
            }
            // The next column's cells start right of this one's end.
            const int nextLeft =
                place < 4 ? Cell(window, ColumnPrefixes[column + 1], 1)->x() : w->width();
            for (int person = 1; person <= 6; ++person) {
                QLabel* cell = Cell(window, ColumnPrefixes[column], person);
                // Measures each text in its cell's font, so a cell narrower than its form fails
                // and the form's text is printed.
                QVERIFY2(QFontMetrics(cell->font()).horizontalAdvance(cell->text()) <=
                             cell->width(),
                         qPrintable(cell->text()));
                // All six persons of a column share the x of person 1.
                QCOMPARE(cell->x(), top->x());
                QVERIFY(cell->geometry().right() < nextLeft);
            }
        }
    }
}

void TestVerbWindows::closingHidesFilledTables() {
    EnterVerb("laud", "laudav", "laudat", "RadioButton1");
    const QStringList active = CellTexts("TAusgabeAktiv");
    // Closing the filled tables' module window must hide both tables, just as it does for tables
    // that were never filled.
    QVERIFY(Window("TVerbmodul")->close());
    QVERIFY(!Window("TAusgabeAktiv")->isVisible());
    QVERIFY(!Window("TAusgabePassiv")->isVisible());
    // Opened again, the module keeps its input and the tables their forms.
    Window("TVerbmodul")->show();
    // Opening the module again shows the perfect stem entered before it was closed.
    QCOMPARE(Control<QLineEdit>("TVerbmodul", "Perfektstamm")->text(), QStringLiteral("laudav"));
    Window("TAusgabeAktiv")->show();
    // The active table shown again must hold exactly the 60 texts captured before the close.
    QCOMPARE(CellTexts("TAusgabeAktiv"), active);
}

void TestVerbWindows::vocabularyLine_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("line");
    // Afterwards: "again" presses "Los geht's...", "edited" types "port"
    // as the present stem, picks the a-conjugation and presses it.
    QTest::addColumn<QString>("then");
    // The three stems and the class button; empty: as before the line.
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("form");
    // The tables shown: 0 none (a refused line hides them), 1 the active,
    // 2 both.
    QTest::addColumn<int>("tablesShown");
    // Part of the hint; empty: the hint is empty.
    QTest::addColumn<QString>("hint");
    const char* A = "TAusgabeAktiv";
    const char* P = "TAusgabePassiv";
    const QStringList same;
    // Builds one row and converts the UTF-8 literals for the line, the starting text, the expected
    // form and the hint to QString.
    auto row = [](const char* name, const char* before, const char* line, const char* then,
                  const QStringList& fields, const char* window, const char* cell, const char* form,
                  int tablesShown, const char* hint) {
        QTest::newRow(name) << QString::fromUtf8(before) << QString::fromUtf8(line) << then
                            << fields << window << cell << QString::fromUtf8(form) << tablesShown
                            << QString::fromUtf8(hint);
    };
    // "xyz" is taken and refused first. The valid line then fills the three stems and the first
    // button, and the passive perfect reads "laudatus sum".
    row("regular, length marks, after a refused line", "xyz", "laudāre, laudō, laudāvī, laudātum",
        "", {"laud", "laudav", "laudat", "RadioButton1"}, P, "PerfektAktivIndikativ1",
        "laudatus sum", 2, "");
    row("short i", "", "capere, capio, cepi, captum: fassen", "",
        {"cap", "cep", "capt", "RadioButton4"}, A, "PresentAktivIndikativ6", "capiunt", 2, "");
    row("ferre", "", "ferre, fero, tuli, latum", "", {"fer", "tul", "lat", ""}, A,
        "PresentAktivIndikativ2", "fers", 2, "unregelmäßiges Verb");
    row("ferre passive", "", "ferre, fero, tuli, latum", "", same, P, "PresentAktivIndikativ2",
        "ferris", 2, "unregelmäßiges Verb");
    // For esse only the perfect stem "fu" reaches the fields and no class button is checked. Only
    // the active table is shown.
    row("esse without passive", "", "esse, sum, fui, futurus", "", {"", "fu", "", ""}, A,
        "PresentAktivIndikativ1", "sum", 1, "unregelmäßiges Verb");
    // "again" presses the first button after the line. The 120 cells must stay exactly as the line
    // left them.
    row("esse again", "", "esse, sum, fui, futurus", "again", same, A, "ImperfektAktivKonjunktiv3",
        "esset", 1, "unregelmäßiges Verb");
    // Typing "port" and picking the first class before pressing makes it a regular verb: "portas",
    // both tables, and an empty hint.
    row("esse edited", "", "esse, sum, fui, futurus", "edited", same, A, "PresentAktivIndikativ2",
        "portas", 2, "");
    // An irregular verb: no class, and only the stems its tables use.
    row("abesse", "", "abesse, absum, āfuī: abwesend sein", "", {"", "afu", "", ""}, A,
        "PerfektAktivIndikativ2", "afuisti", 1, "unregelmäßig wie esse");
    row("afferre", "", "afferre, afferō, attulī, allātum: herbeibringen", "again",
        {"affer", "attul", "allat", ""}, P, "PresentAktivIndikativ3", "affertur", 2,
        "unregelmäßig wie ferre");
    row("redire", "", "redīre, redeō, rediī, reditum: zurückkehren", "", {"", "redi", "", ""}, A,
        "PerfektAktivIndikativ2", "redisti", 1, "unregelmäßig wie ire");
    row("facere", "", "facere, facio, feci, factum", "again",
        {"fac", "fec", "fact", "RadioButton4"}, A, "PresentAktivIndikativ6", "faciunt", 2, "fieri");
    row("facere, passive of fieri", "", "facere, facio, feci, factum", "", same, P,
        "PresentAktivIndikativ1", "fio", 2, "fieri");
    row("deponent after esse, then again", "esse, sum, fui, futurus",
        "hortari, hortor, hortatus sum", "again", {"hort", "", "hortat", "RadioButton1"}, A,
        "PresentAktivIndikativ1", "hortor", 1, "Deponens");
    row("deponent, consonant class", "", "sequī, sequor, secūtus sum: folgen", "", same, A,
        "PresentAktivIndikativ2", "sequeris", 1, "Deponens");
    row("semi-deponent", "", "audēre, audeō, ausus sum", "", {"aud", "", "aus", "RadioButton2"}, A,
        "PerfektAktivIndikativ1", "ausus sum", 1, "Semideponens");
    row("fieri", "", "fierī, fīō, factus sum: werden", "", same, A, "ImperfektAktivKonjunktiv1",
        "fierem", 1, "fieri");
    row("intransitive", "", "venire, venio, veni, ventum", "", same, P, "PerfektAktivIndikativ3",
        "ventum est", 2, "man kommt");
    // For this intransitive verb the passive person checked shows a dash, and the hint contains
    // "man".
    row("intransitive, other persons", "", "currere, curro, cucurri, cursum", "", same, P,
        "PresentAktivIndikativ1", "—", 2, "man");
    row("no supine", "", "fugere, fugio, fugi, fugiturus", "", same, P, "PerfektAktivIndikativ1",
        "—", 2, "");
    // The longest message the reader writes quotes the line.
    const QByteArray wide =
        QByteArray(29, 'W') + ", " + QByteArray(29, 'W') + ", " + QByteArray(29, 'W');
    // After esse, a refused line hides both tables and leaves the cell at "sum".
    row("long nonsense", "esse, sum, fui, futurus", wide.constData(), "", same, A,
        "PresentAktivIndikativ1", "sum", 0, "Verstanden");
    // A noun line is refused, and the cell still shows "fers" from the ferre line typed before.
    row("noun", "ferre, fero, tuli, latum", "urbs, urbis f.", "", same, A, "PresentAktivIndikativ2",
        "fers", 0, "Substantiv");
}

void TestVerbWindows::vocabularyLine() {
    QFETCH(QString, before);
    QFETCH(QString, line);
    QFETCH(QString, then);
    QFETCH(QStringList, fields);
    QFETCH(QString, window);
    QFETCH(QString, cell);
    QFETCH(QString, form);
    QFETCH(int, tablesShown);
    QFETCH(QString, hint);
    const QString module = QStringLiteral("TVerbmodul");
    auto* edit = Control<QLineEdit>(module, "Vokabel");
    auto* label = Control<QLabel>(module, "VokabelHinweis");
    auto* button1 = Control<QPushButton>(module, "Button1");
    QVERIFY(edit && label && button1);
    Window(module)->show();
    // Reads the three stems and the object name of the checked button in RadioButton1's button
    // group. An empty name stands for no button checked.
    auto fieldsShown = [&module] {
        const QAbstractButton* checked =
            Control<QRadioButton>(module, "RadioButton1")->group()->checkedButton();
        return QStringList{Control<QLineEdit>(module, "Wortstamm")->text(),
                           Control<QLineEdit>(module, "Perfektstamm")->text(),
                           Control<QLineEdit>(module, "Supinstamm")->text(),
                           checked ? checked->objectName() : QString()};
    };
    // Concatenates both tables into 120 texts, active table first.
    auto tables = [] { return CellTexts("TAusgabeAktiv") + CellTexts("TAusgabePassiv"); };
    // Enter in the field takes the line; it does not press "Los geht's...".
    if (!before.isEmpty()) {
        TypeInto(edit, before);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // Captured before the line is taken, so that a refused line can be shown to leave the fields
    // as they were.
    const QStringList fieldsBefore = fieldsShown();
    TypeInto(edit, line);
    QTest::keyClick(edit, Qt::Key_Return);
    if (then == "edited") {
        TypeInto(Control<QLineEdit>(module, "Wortstamm"), "port");
        ClickRadio(Control<QRadioButton>(module, "RadioButton1"));
    }
    // Captured before any "again" click. The fields check below therefore sees what the line
    // itself set, and "again" can compare the tables against this snapshot.
    const QStringList shown = fieldsShown();
    const QStringList formsShown = tables();
    if (!then.isEmpty()) {
        QTest::mouseClick(button1, Qt::LeftButton);
    }
    // With no expected fields and no line typed before, the fields are not checked at all.
    if (!fields.isEmpty()) {
        QCOMPARE(shown, fields);
    } else if (!before.isEmpty()) {
        // A refused line changes nothing.
        QCOMPARE(shown, fieldsBefore);
    }
    // The last character of the cell name is the person: "PresentAktivIndikativ6" splits into
    // "PresentAktivIndikativ" and 6. This works because persons never exceed one digit.
    QCOMPARE(Cell(window, cell.chopped(1), cell.right(1).toInt())->text(), form);
    if (then == "again") {
        QCOMPARE(tables(), formsShown);
    }
    // 0 means both tables are hidden, 1 means only the active table is shown, and 2 means both are
    // shown.
    QCOMPARE(Window("TAusgabeAktiv")->isVisible(), tablesShown >= 1);
    QCOMPARE(Window("TAusgabePassiv")->isVisible(), tablesShown == 2);
    // Requires the hint label to be empty exactly when the row expects no hint.
    QCOMPARE(label->text().isEmpty(), hint.isEmpty());
    // The expected hint only has to appear somewhere in the label text, and the whole label text
    // is printed on failure.
    QVERIFY2(label->text().contains(hint), qPrintable(label->text()));
    // The hint is never cut off.
    QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(label->text()));
    // The label must also end above the bottom edge of its window.
    QVERIFY(label->geometry().bottom() < label->window()->height());
    // Taking the line, even a refused one, leaves the vocabulary field as typed.
    QCOMPARE(edit->text(), line);
}

// "Weitere Formen..." fills the window for the stems or the line taken
// over; "Los geht's..." refills it while it is visible.
void TestVerbWindows::nominalFormsWindow_data() {
    QTest::addColumn<QString>("line");
    // The three stems and the class button, typed when there is no line.
    QTest::addColumn<QStringList>("stems");
    // Stems entered with "Los geht's..." afterwards, or none.
    QTest::addColumn<QStringList>("then");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("form");
    auto row = [](const char* name, const char* line, const QStringList& stems,
                  const QStringList& then, const char* cell, const char* form) {
        QTest::newRow(name) << QString::fromUtf8(line) << stems << then << cell
                            << QString::fromUtf8(form);
    };
    const QStringList laud{"laud", "laudav", "laudat", "RadioButton1"};
    // Each row names one label in the nominal forms window and the text it must show.
    row("stems", "", laud, {}, "PPP", "laudatus, -a, -um");
    row("stems gerund", "", laud, {}, "Gerundium", "laudandi, laudando, ad laudandum, laudando");
    // After "Weitere Formen...", regere is entered with the fifth button. The visible window must
    // then show regere's forms instead of laudare's.
    row("refilled", "", laud, {"reg", "rex", "rect", "RadioButton5"}, "Gerundivum",
        "regendus, -a, -um");
    row("ferre", "ferre, fero, tuli, latum", {}, {}, "ImpSg", "fer");
    // For esse the PPA cell shows a dash.
    row("esse", "esse, sum, fui, futurus", {}, {}, "PPA", "—");
    row("deponent", "cōnārī, cōnor, cōnātus sum: versuchen", {}, {}, "PPerfDep",
        "conatus, -a, -um");
    // This line starts with the first person "sequor" rather than the infinitive, and the
    // imperative must still be "sequere".
    row("deponent imperative", "sequor, sequi, secutus sum", {}, {}, "ImpSg", "sequere");
    row("semi-deponent", "gaudēre, gaudeō, gāvīsus sum", {}, {}, "InfPerfAkt",
        "gavisum, -am, -um esse");
    row("intransitive", "venire, venio, veni, ventum", {}, {}, "PPP", "—");
}

void TestVerbWindows::nominalFormsWindow() {
    QFETCH(QString, line);
    QFETCH(QStringList, stems);
    QFETCH(QStringList, then);
    QFETCH(QString, cell);
    QFETCH(QString, form);
    const QString module = QStringLiteral("TVerbmodul");
    // Hidden first, so that its visibility after the click shows the button opened it.
    Window("TNominalformen")->hide();
    if (line.isEmpty()) {
        // stems[3] is the object name of the class button to click.
        EnterVerb(stems[0], stems[1], stems[2], stems[3]);
    } else {
        Window(module)->show();
        TypeInto(Control<QLineEdit>(module, "Vokabel"), line);
        QTest::keyClick(Control<QLineEdit>(module, "Vokabel"), Qt::Key_Return);
    }
    // Entering stems or taking a line does not by itself open the nominal forms window.
    QVERIFY(!Window("TNominalformen")->isVisible());
    QTest::mouseClick(Control<QPushButton>(module, "WeitereFormen"), Qt::LeftButton);
    QVERIFY(Window("TNominalformen")->isVisible());
    if (!then.isEmpty()) {
        EnterVerb(then[0], then[1], then[2], then[3]);
    }
    // The label is compared after any refill, so the "refilled" row checks the second verb's form.
    QCOMPARE(Control<QLabel>("TNominalformen", cell)->text(), form);
    // A deponent's forms stand in the active table under their own caption.
    const QString caption = line.contains("sequor") || line.contains("cōnor")
                                ? "Formen des Deponens"
                            : line.contains("gaudeō") ? "Formen des Semideponens"
                                                      : "Formen des Aktivs";
    QCOMPARE(Window("TAusgabeAktiv")->windowTitle(), caption);
}

// QTEST_MAIN creates the application object and runs every private slot. The moc include is needed
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestVerbWindows)
#include "tst_verbwindows.moc"
