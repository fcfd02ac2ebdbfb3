// SPDX-License-Identifier: GPL-3.0-or-later
// The noun module window and the declension table, driven as a pupil
// drives them: typing the two singular forms, clicking gender and class,
// asking for a guess, pressing Enter.

#include "app/Program.h"
#include "nouns/ClassChoice.h"
#include "tests/WindowLookup.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QtTest>

#include <memory>

using namespace sermora;

namespace {

const QString Input = QStringLiteral("TNomenmodulform");
const QString Output = QStringLiteral("TAusgabeDeklination");
const QString NoClass = QStringLiteral("Deklination?");

const QStringList ClassButtonNames{"aoDekl", "kDekl", "mDekl",      "eDekl",
                                   "uDekl",  "iDekl", "unknownDekl"};
const QStringList GenderButtonNames{"SexMale", "SexFemale", "SexNeutral", "sexunknown"};

using testing::Control;
using testing::Window;

// Looks up a line edit by object name among the children of the noun input window; the name is a
// plain C string so literals can be passed directly.
QLineEdit* Edit(const char* name) {
    return Control<QLineEdit>(Input, name);
}

// Same lookup for radio buttons; names come from GenderButtonNames, ClassButtonNames or the data
// rows.
QRadioButton* Radio(const QString& name) {
    return Control<QRadioButton>(Input, name);
}

// Label1 to Label10 of the declension table.
QStringList ShownForms() {
    // Label1 to Label5 sit in the singular block and Label6 to Label10 in the plural block, each
    // running nominative, genitive, dative, accusative, ablative (see the positions in
    // outputLabels_data). The returned list therefore has the same order as the form strings in
    // decline_data and vocabularyLine_data.
    QStringList forms;
    for (int n = 1; n <= 10; ++n) {
        forms << Control<QLabel>(Output, QString("Label%1").arg(n))->text();
    }
    return forms;
}

// Joins the names of all checked buttons with "+", in the order of the given list. None checked
// gives an empty string, and two checked would give "a+b", so a broken exclusive group fails a
// comparison instead of hiding.
QString CheckedOf(const QStringList& names) {
    QString checked;
    for (const QString& name : names) {
        if (Radio(name)->isChecked()) {
            checked += (checked.isEmpty() ? "" : "+") + name;
        }
    }
    return checked;
}

// "a, b, c" as a list; forms never contain a comma.
QStringList List(const char* forms) {
    // Splits only on comma plus blank, so "—" placeholders and forms with macrons stay whole
    // items.
    return QString::fromUtf8(forms).split(QStringLiteral(", "));
}

// Types like a keyboard does; characters outside ASCII arrive as key events
// that carry only their text, as from an input method.
void TypeInto(QLineEdit* edit, const QString& text) {
    // Selecting everything and pressing Delete clears the old text, so the typed text replaces it
    // rather than appending. On an already empty edit the Delete changes nothing.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    for (QChar ch : text) {
        // ASCII goes through keyClick as an ordinary key. A character such as the "ā" in "āe" has
        // no key code, so it is sent with Qt::Key_unknown and only its text.
        if (ch.unicode() < 0x80) {
            QTest::keyClick(edit, ch.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
}

void Click(const QString& radio) {
    QRadioButton* button = Radio(radio);
    // Clicks 6 pixels in from the left at half height. The narrowest radio button in
    // inputControls_data is 73 pixels wide and 17 high, so the point lies inside every button.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// Opens the noun window and fills in both singular forms, gender and class.
void EnterNoun(const QString& nominative, const QString& genitive, const QString& gender,
               const QString& declension) {
    // The window is shown before typing so that key and mouse events reach visible controls. The
    // class is clicked after the gender, matching the tab order from gender group to class group.
    Window(Input)->show();
    TypeInto(Edit("NominativSing"), nominative);
    TypeInto(Edit("GenitivSing"), genitive);
    Click(gender);
    Click(declension);
}

} // namespace

// QtTest runs the private slots in declaration order against one Program. Windows, typed text,
// checked buttons and the table's position carry over from one test and data row to the next, and
// several tests rely on that.
class TestNounWindows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    // Before any declension and any click.
    void outputLabels_data();
    void outputLabels();
    void focusAndTabOrder();
    void tabStopsOnCheckedButtons_data();
    void tabStopsOnCheckedButtons();

    void windowFrames_data();
    void windowFrames();
    void inputControls_data();
    void inputControls();

    void buttonGroupsStayApart_data();
    void buttonGroupsStayApart();
    void decline_data();
    void decline();
    void shortGenitiveDoesNothing_data();
    void shortGenitiveDoesNothing();
    void placement_data();
    void placement();
    void tableNamesTheWordAndLeavesTheFocus_data();
    void tableNamesTheWordAndLeavesTheFocus();
    void closingHidesTable();

    void guess_data();
    void guess();
    void guessSelection_data();
    void guessSelection();

    void vocabularyLine_data();
    void vocabularyLine();
    void determinesForms_data();
    void determinesForms();

private:
    // Created once in initTestCase and destroyed in cleanupTestCase, so every test works on the
    // same windows.
    std::unique_ptr<Program> App;
};

void TestNounWindows::initTestCase() {
    // Built before the first test function runs; every Window() and Control() lookup below expects
    // its windows to exist.
    App = std::make_unique<Program>(7);
}

void TestNounWindows::cleanupTestCase() {
    // Released after the last test, while the QApplication created by QTEST_MAIN still exists.
    App.reset();
}

void TestNounWindows::outputLabels_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");
    // The headers are purple, the case names navy and the form labels teal; all are compared
    // through the label palette's WindowText role.
    const QColor purple("#800080"), navy("#000080"), teal("#008080");
    QTest::newRow("Label21") << "Label21"
                             << "Singular" << QPoint(16, 8) << 16 << true << purple;
    QTest::newRow("Label22") << "Label22"
                             << "Plural" << QPoint(16, 112) << 16 << true << purple;
    const char* cases[] = {"Nominativ", "Genitiv", "Dativ", "Akkusativ", "Ablativ"};
    for (int i = 0; i < 5; ++i) {
        // Case rows are 16 pixels apart starting at 24, so i = 0..4 gives tops 24, 40, 56, 72, 88.
        // The plural block is shifted down 104, giving 128 to 192, just as the "Plural" header at
        // 112 is 104 below "Singular" at 8.
        const int top = 24 + 16 * i;
        QTest::addRow("Label%d", 11 + i)
            << QString("Label%1").arg(11 + i) << cases[i] << QPoint(24, top) << 13 << false << navy;
        QTest::addRow("Label%d", 16 + i) << QString("Label%1").arg(16 + i) << cases[i]
                                         << QPoint(24, top + 104) << 13 << false << navy;
        // Before the first declension every form label reads "Label1".
        QTest::addRow("Label%d", 1 + i)
            << QString("Label%1").arg(1 + i) << "Label1" << QPoint(96, top) << 13 << false << teal;
        QTest::addRow("Label%d", 6 + i) << QString("Label%1").arg(6 + i) << "Label1"
                                        << QPoint(96, top + 104) << 13 << false << teal;
    }
}

void TestNounWindows::outputLabels() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QPoint, pos);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);
    QLabel* label = Control<QLabel>(Output, name);
    QVERIFY(label);
    // Polishing first applies any style sheet, so font and palette reflect what is drawn rather
    // than the defaults.
    label->ensurePolished();
    QCOMPARE(label->text(), text);
    QCOMPARE(label->pos(), pos);
    QCOMPARE(label->font().family(), QStringLiteral("Times New Roman"));
    QCOMPARE(label->font().pixelSize(), pixelSize);
    QCOMPARE(label->font().bold(), bold);
    QCOMPARE(label->palette().color(QPalette::WindowText), colour);
    // Every label must lie wholly within the table's 191 by 243 client area (see
    // windowFrames_data).
    QVERIFY(QRect(0, 0, 191, 243).contains(label->geometry()));
    // Only the form labels at x 96 show typed text, so only they are checked for plain text; the
    // markup row in decline_data relies on this.
    if (pos.x() == 96) {
        // Typed words are shown as they are, never read as markup.
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }
}

void TestNounWindows::focusAndTabOrder() {
    QWidget* window = Window(Input);
    window->show();
    // Right after showing, the nominative field holds the focus, so a pupil can start typing at
    // once.
    QCOMPARE(window->focusWidget(), Edit("NominativSing"));

    // Each radio group is one tab stop, on its checked button; the gender
    // group comes before the declension group, the vocabulary row last.
    const QStringList expected{"NominativSing", "GenitivSing", "sexunknown", "unknownDekl",
                               "GuessButton",   "DeclineNoun", "Vokabel",    "VokabelButton"};
    QWidget* first = Edit("NominativSing");
    QStringList chain;
    QWidget* w = first;
    // Walks the whole focus chain and keeps only widgets whose policy includes tab focus. The
    // expected list therefore matches only if the unchecked radio buttons carry no tab focus in
    // their policy. The cap of 30 ends the loop even if the chain never leads back to the first
    // widget.
    do {
        if (w->focusPolicy() & Qt::TabFocus) {
            chain << w->objectName();
        }
        w = w->nextInFocusChain();
    } while (w != first && chain.size() < 30);
    QCOMPARE(chain, expected);
    // Because DeclineNoun is the default button, Enter in a line edit presses it; decline and
    // other tests press Return in GenitivSing for that reason.
    QVERIFY(Control<QPushButton>(Input, "DeclineNoun")->isDefault());
}

void TestNounWindows::tabStopsOnCheckedButtons_data() {
    QTest::addColumn<QString>("gender");
    QTest::addColumn<QString>("declension");
    QTest::addColumn<bool>("byClick"); // else set by the program, as "Computertip" does
    QTest::newRow("first buttons, clicked") << "SexMale"
                                            << "aoDekl" << true;
    QTest::newRow("middle buttons, set") << "SexFemale"
                                         << "eDekl" << false;
    QTest::newRow("last buttons, set") << "sexunknown"
                                       << "unknownDekl" << false;
}

void TestNounWindows::tabStopsOnCheckedButtons() {
    QFETCH(QString, gender);
    QFETCH(QString, declension);
    QFETCH(bool, byClick);
    QWidget* window = Window(Input);
    window->show();
    if (byClick) {
        Click(gender);
        Click(declension);
    } else {
        // setChecked on one button unchecks the rest of its exclusive group, just as the program's
        // own guess does, without any click event.
        Radio(gender)->setChecked(true);
        Radio(declension)->setChecked(true);
    }
    // Tabbing starts from the nominative field, whatever earlier tests left focused.
    Edit("NominativSing")->setFocus(Qt::TabFocusReason);
    QStringList reached;
    // Eight presses cover the seven other stops and wrap back to NominativSing, proving the chain
    // closes. The gender and class stops must move to whichever button is now checked.
    for (int press = 0; press < 8; ++press) {
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        reached << window->focusWidget()->objectName();
    }
    QCOMPARE(reached, QStringList({"GenitivSing", gender, declension, "GuessButton", "DeclineNoun",
                                   "Vokabel", "VokabelButton", "NominativSing"}));
}

void TestNounWindows::windowFrames_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("clientArea");
    QTest::addColumn<int>("helpContext");
    QTest::addColumn<bool>("centred");
    QTest::newRow("input") << Input << "Substantive" << QSize(382, 256) << 22 << true;
    QTest::newRow("table") << Output << "Deklination" << QSize(191, 243) << 23 << false;
}

void TestNounWindows::windowFrames() {
    QFETCH(QString, window);
    QFETCH(QString, caption);
    QFETCH(QSize, clientArea);
    QFETCH(int, helpContext);
    QFETCH(bool, centred);
    QWidget* w = Window(window);
    QVERIFY(w);
    w->show();
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(w->size(), clientArea);
    QCOMPARE(w->minimumSize(), clientArea);
    // Size, minimum and maximum all equal the client area, so the window cannot be resized by the
    // user.
    QCOMPARE(w->maximumSize(), clientArea);
    QVERIFY(w->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
    QVERIFY(!w->windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    QVERIFY(!w->windowFlags().testAnyFlags(Qt::WindowMinMaxButtonsHint));
    QCOMPARE(w->property("helpContext").toInt(), helpContext);
    if (centred) {
        // Compares the window's centre with the screen's. For example an offset of (3, 4) has a
        // Manhattan length of 7 and passes, while (8, 5) gives 13 and fails.
        const QPoint offCentre = w->geometry().center() - w->screen()->geometry().center();
        QVERIFY2(offCentre.manhattanLength() <= 10,
                 qPrintable(QString("off by %1,%2").arg(offCentre.x()).arg(offCentre.y())));
    }
    // No cancel button: Escape leaves the window open.
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(w->isVisible());
    // The table is hidden again so the next tests start with it closed; the input window stays
    // open.
    if (window == Output) {
        w->hide();
    }
}

void TestNounWindows::inputControls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    // An empty size: only the position is given.
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("checked");
    // Parents are compared by object name, so the form itself is named by Input and the group box
    // by "GroupBox1".
    const QString form = Input;
    const QString group = QStringLiteral("GroupBox1");
    // Hint defaults to an empty tooltip and checked to false, so only the class buttons and the
    // initially checked unknown buttons pass more arguments.
    auto row = [](const char* name, const QString& parent, QRect geometry, const char* text,
                  const char* hint = "", bool checked = false) {
        QTest::newRow(name) << name << parent << geometry << QString::fromUtf8(text)
                            << QString::fromUtf8(hint) << checked;
    };
    row("Label1", form, {8, 8, 0, 0}, "Nominativ Singular:");
    row("NominativSing", form, {112, 8, 121, 21}, "");
    row("Label2", form, {8, 32, 0, 0}, "Genitiv Singular:");
    row("GenitivSing", form, {112, 32, 121, 21}, "");
    row("RadioGroup1", form, {264, 8, 105, 97}, "Geschlecht");
    row("SexMale", form, {280, 32, 73, 17}, "maennlich");
    row("SexFemale", form, {280, 48, 73, 17}, "weiblich");
    row("SexNeutral", form, {280, 64, 73, 17}, "saechlich");
    row("sexunknown", form, {280, 80, 73, 17}, "unbekannt", "", true);
    row("GroupBox1", form, {8, 56, 241, 89}, "Deklination");
    row("aoDekl", group, {16, 16, 97, 17}, "a/o-Deklination",
        "z.B.: servus, servi; serva, servae; forum, fori");
    row("kDekl", group, {16, 32, 105, 17}, "kons. Deklination",
        "z.B.: consul, consulis; vox, vocis; nomen, nominis");
    row("mDekl", group, {16, 48, 89, 17}, "Mischklasse", "z.B.: gens, gentis");
    row("eDekl", group, {16, 64, 89, 17}, "e-Deklination", "z.B.: res, rei");
    row("uDekl", group, {136, 16, 89, 17}, "u-Deklination", "z.B.: fructus, fructus; genu, genus");
    row("iDekl", group, {136, 32, 89, 17}, "i-Deklination", "z.B.: turris, turris; mare, maris");
    row("unknownDekl", group, {136, 48, 89, 17}, "unbekannt", "z.B.: turris, turris; mare, maris",
        true);
    row("GuessButton", group, {136, 64, 83, 17}, "&Computertip");
    row("DeclineNoun", form, {280, 120, 75, 25}, "Los geht's...");
}

void TestNounWindows::inputControls() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QString, hint);
    QFETCH(bool, checked);
    QWidget* control = Control<QWidget>(Input, name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    // The labels are given as {x, y, 0, 0}, so only their position is fixed and their width may
    // follow their caption.
    if (geometry.size().isEmpty()) {
        QCOMPARE(control->pos(), geometry.topLeft());
    } else {
        QCOMPARE(control->geometry(), geometry);
    }
    QString shown;
    // The casts are tried from most to least specific. Radio buttons and the push buttons both
    // land in the QAbstractButton branch, so GuessButton and DeclineNoun are also checked to be
    // unchecked.
    if (auto* label = qobject_cast<QLabel*>(control)) {
        shown = label->text();
        // The caption fits: nothing is clipped, nothing reaches the edit.
        QVERIFY(label->fontMetrics().horizontalAdvance(shown) <= label->width());
        // The edits begin at x 112, so a caption label must end left of that column.
        QVERIFY(label->geometry().right() < 112);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        shown = edit->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        shown = button->text();
        QCOMPARE(button->isChecked(), checked);
    } else if (auto* box = qobject_cast<QGroupBox*>(control)) {
        shown = box->title();
    }
    QCOMPARE(shown, text);
    QCOMPARE(control->toolTip(), hint);
    QCOMPARE(control->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(control->font().pixelSize(), 11);
}

void TestNounWindows::buttonGroupsStayApart_data() {
    QTest::addColumn<QString>("button");
    // One row for each of the 4 gender and 7 class buttons, 11 rows in all.
    for (const QString& name : GenderButtonNames + ClassButtonNames) {
        QTest::addRow("%s", qPrintable(name)) << name;
    }
}

void TestNounWindows::buttonGroupsStayApart() {
    QFETCH(QString, button);
    Window(Input)->show();
    // Sets a known start of SexNeutral and kDekl. For example, button "iDekl" must leave gender at
    // SexNeutral and make the class iDekl. Button "SexNeutral", clicked twice, must stay checked
    // with the class still kDekl.
    Click("SexNeutral");
    Click("kDekl");
    // Clicking a button twice keeps it selected, and a click in one group
    // leaves the other group's selection alone.
    Click(button);
    Click(button);
    const bool gender = GenderButtonNames.contains(button);
    QCOMPARE(CheckedOf(GenderButtonNames), gender ? button : QStringLiteral("SexNeutral"));
    QCOMPARE(CheckedOf(ClassButtonNames), gender ? QStringLiteral("kDekl") : button);
}

void TestNounWindows::decline_data() {
    QTest::addColumn<QString>("nominative");
    QTest::addColumn<QString>("genitive");
    QTest::addColumn<QString>("gender");
    QTest::addColumn<QString>("declension");
    // The ten expected forms run nominative to ablative in the singular, then the same five cases
    // in the plural, as ShownForms reads them.
    QTest::addColumn<QStringList>("forms");
    auto row = [](const char* name, const char* nominative, const char* genitive,
                  const char* gender, const char* declension, const char* forms) {
        QTest::newRow(name) << QString::fromUtf8(nominative) << QString::fromUtf8(genitive)
                            << gender << declension << List(forms);
    };
    // One row for each class code the buttons can give.
    row("1 serva", "serva", "servae", "SexFemale", "aoDekl",
        "serva, servae, servae, servam, serva, servae, servarum, servis, servas, servis");
    row("2 servus", "servus", "servi", "SexMale", "aoDekl",
        "servus, servi, servo, servum, servo, servi, servorum, servis, servos, servis");
    row("4 forum", "forum", "fori", "SexNeutral", "aoDekl",
        "forum, fori, foro, forum, foro, fora, fororum, foris, fora, foris");
    row("5 res", "res", "rei", "SexFemale", "eDekl",
        "res, rei, rei, rem, re, res, rerum, rebus, res, rebus");
    row("6 fructus", "fructus", "fructus", "SexMale", "uDekl",
        "fructus, fructus, fructui, fructum, fructu, fructus, fructuum, fructibus, fructus, "
        "fructibus");
    row("7 genu", "genu", "genus", "SexNeutral", "uDekl",
        "genu, genus, genu, genu, genu, genua, genuum, genibus, genua, genibus");
    row("8 consul", "consul", "consulis", "SexMale", "kDekl",
        "consul, consulis, consuli, consulem, consule, consules, consulum, consulibus, consules, "
        "consulibus");
    row("10 nomen", "nomen", "nominis", "SexNeutral", "kDekl",
        "nomen, nominis, nomini, nomen, nomine, nomina, nominum, nominibus, nomina, nominibus");
    row("11 gens", "gens", "gentis", "SexFemale", "mDekl",
        "gens, gentis, genti, gentem, gente, gentes, gentium, gentibus, gentes, gentibus");
    row("12 turris", "turris", "turris", "SexFemale", "iDekl",
        "turris, turris, turri, turrim, turri, turres, turrium, turribus, turris, turribus");
    row("13 mare", "mare", "maris", "SexNeutral", "iDekl",
        "mare, maris, mari, mare, mari, maria, marium, maribus, maria, maribus");

    // With an empty nominative the table marks it as unknown by the stem from the genitive plus
    // "*", here "voc*" from "vocis", while the other forms are built normally.
    row("vocis without nominative", "", "vocis", "SexFemale", "kDekl",
        "voc*, vocis, voci, vocem, voce, voces, vocum, vocibus, voces, vocibus");
    // No class from the buttons: the engine guesses it from the genitive.
    row("servae guessed", "serva", "servae", "sexunknown", "aoDekl",
        "serva, servae, servae, servam, serva, servae, servarum, servis, servas, servis");
    row("rei guessed", "res", "rei", "sexunknown", "unknownDekl",
        "res, rei, rei, rem, re, res, rerum, rebus, res, rebus");
    // When no class can be found, the two typed forms are echoed and every other label shows
    // "Deklination?".
    row("nothing to guess", "xyz", "abc", "sexunknown", "unknownDekl",
        "xyz, abc, Deklination?, Deklination?, Deklination?, Deklination?, Deklination?, "
        "Deklination?, Deklination?, Deklination?");
    row("nothing to guess, no nominative", "", "abc", "SexFemale", "unknownDekl",
        "Deklination?, abc, Deklination?, Deklination?, Deklination?, Deklination?, "
        "Deklination?, Deklination?, Deklination?, Deklination?");
    // puer with genitive pueri fits more than one gender in the a/o group. Without a gender
    // nothing beyond the typed forms is produced, even though aoDekl is selected.
    row("pueri without gender", "puer", "pueri", "sexunknown", "aoDekl",
        "puer, pueri, Deklination?, Deklination?, Deklination?, Deklination?, Deklination?, "
        "Deklination?, Deklination?, Deklination?");

    // Two characters are enough, however many bytes they take.
    row("two-letter genitive", "", "ae", "SexFemale", "aoDekl",
        "a, ae, ae, am, a, ae, arum, is, as, is");
    // "āe" is two characters but three bytes in UTF-8. The genitive label shows it as typed, while
    // the derived forms come out without the macron.
    row("two characters, three bytes", "", "āe", "SexFemale", "aoDekl",
        "a, āe, ae, am, a, ae, arum, is, as, is");
    row("macrons", "cōnsul", "cōnsulis", "SexMale", "kDekl",
        "cōnsul, cōnsulis, cōnsuli, cōnsulem, cōnsule, cōnsules, cōnsulum, cōnsulibus, "
        "cōnsules, cōnsulibus");
    // Angle brackets pass through into every form unchanged; outputLabels makes sure they are
    // shown as plain text.
    row("markup", "<i>x", "<i>xae", "SexFemale", "aoDekl",
        "<i>x, <i>xae, <i>xae, <i>xam, <i>xa, <i>xae, <i>xarum, <i>xis, <i>xas, <i>xis");
    // Forms of up to 30 characters, wider than the designed column.
    const QByteArray m(26, 'm');
    row("30 characters", m + "us", m + "i", "SexMale", "aoDekl",
        m + "us, " + m + "i, " + m + "o, " + m + "um, " + m + "o, " + m + "i, " + m + "orum, " + m +
            "is, " + m + "os, " + m + "is");
}

void TestNounWindows::decline() {
    QFETCH(QString, nominative);
    QFETCH(QString, genitive);
    QFETCH(QString, gender);
    QFETCH(QString, declension);
    QFETCH(QStringList, forms);
    EnterNoun(nominative, genitive, gender, declension);
    // Return in the genitive field reaches the default DeclineNoun button.
    QTest::keyClick(Edit("GenitivSing"), Qt::Key_Return);
    QVERIFY(Window(Output)->isVisible());
    QCOMPARE(ShownForms(), forms);
    // Every form is shown whole; the column and the window grow only for a
    // form wider than designed.
    bool allFit = true;
    for (int n = 1; n <= 10; ++n) {
        auto* label = Control<QLabel>(Output, QString("Label%1").arg(n));
        // Each label must be wide enough for its whole text and stay in the column at x 96. The
        // table keeps its designed width of 191 exactly when every form also fits in 93 pixels;
        // otherwise it must have grown.
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(needed <= label->width() && label->x() == 96, qPrintable(label->text()));
        allFit = allFit && needed <= 93;
    }
    QCOMPARE(Window(Output)->width() == 191, allFit);
    // After any growth the maximum size follows the new size, so the window stays fixed in size.
    QCOMPARE(Window(Output)->maximumSize(), Window(Output)->size());
    // Declining selects nothing: a guessed class stays off the buttons.
    QCOMPARE(CheckedOf(GenderButtonNames), gender);
    QCOMPARE(CheckedOf(ClassButtonNames), declension);
    QCOMPARE(Edit("NominativSing")->text(), nominative);
    QCOMPARE(Edit("GenitivSing")->text(), genitive);
}

void TestNounWindows::shortGenitiveDoesNothing_data() {
    QTest::addColumn<QString>("genitive");
    // Each genitive has fewer than two characters; the blank counts as one character.
    QTest::newRow("one letter") << "x";
    QTest::newRow("one multi-byte letter") << QString::fromUtf8("ā");
    QTest::newRow("empty") << "";
    QTest::newRow("one blank") << " ";
}

void TestNounWindows::shortGenitiveDoesNothing() {
    QFETCH(QString, genitive);
    // A valid declension first puts known forms in the table and fixes its position, then the
    // table is hidden.
    EnterNoun("servus", "servi", "SexMale", "aoDekl");
    QTest::keyClick(Edit("GenitivSing"), Qt::Key_Return);
    const QStringList before = ShownForms();
    const QPoint placed = Window(Output)->pos();
    Window(Output)->hide();

    TypeInto(Edit("NominativSing"), "vox");
    TypeInto(Edit("GenitivSing"), genitive);
    // Both Enter and a click on the button are tried. Neither may show the table, replace its
    // forms or move it.
    QTest::keyClick(Edit("GenitivSing"), Qt::Key_Return);
    QTest::mouseClick(Control<QPushButton>(Input, "DeclineNoun"), Qt::LeftButton);
    QVERIFY(!Window(Output)->isVisible());
    QCOMPARE(ShownForms(), before);
    QCOMPARE(Window(Output)->pos(), placed);
}

void TestNounWindows::placement_data() {
    QTest::addColumn<QPoint>("input");
    QTest::addColumn<QPoint>("output");
    // The rows run one after the other, so from the second on the table is
    // already shown and has to be moved.
    QTest::newRow("100,50") << QPoint(100, 50) << QPoint(490, 50);
    QTest::newRow("0,0") << QPoint(0, 0) << QPoint(390, 0);
    QTest::newRow("20,300") << QPoint(20, 300) << QPoint(410, 300);
}

void TestNounWindows::placement() {
    QFETCH(QPoint, input);
    QFETCH(QPoint, output);
    QWidget* window = Window(Input);
    window->show();
    window->move(input);
    // QTRY_COMPARE keeps polling because the window system may apply the move later than the call.
    QTRY_COMPARE(window->pos(), input);
    EnterNoun("servus", "servi", "SexMale", "aoDekl");
    QTest::mouseClick(Control<QPushButton>(Input, "DeclineNoun"), Qt::LeftButton);
    QVERIFY(Window(Output)->isVisible());
    // The table is placed 390 pixels to the right of the input window's position at the same
    // height; for example the input at 100,50 puts the table at 490,50.
    QTRY_COMPARE(Window(Output)->pos(), output);
}

void TestNounWindows::tableNamesTheWordAndLeavesTheFocus_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    // What the table says below its forms.
    QTest::addColumn<QString>("word");
    QTest::newRow("Los geht's... by Enter") << "GenitivSing"
                                            << "servi"
                                            << "servus, servi m.";
    // In the table's caption the colon before the meaning becomes a dash, and the length mark in
    // "castrōrum" is kept.
    QTest::newRow("Übernehmen by Enter") << "Vokabel" << QString::fromUtf8("urbs, urbis f.: Stadt")
                                         << QString::fromUtf8("urbs, urbis f. – Stadt");
    QTest::newRow("Übernehmen, plural only")
        << "Vokabel" << QString::fromUtf8("castra, castrōrum n. Pl.: Lager")
        << QString::fromUtf8("castra, castrōrum n. Pl. – Lager");
}

// The table comes to the front, but the pupil goes on typing in the input
// window: it stays active, and the field keeps the cursor.
void TestNounWindows::tableNamesTheWordAndLeavesTheFocus() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, word);
    EnterNoun("servus", "servi", "SexMale", "aoDekl");
    QTest::keyClick(Edit("GenitivSing"), Qt::Key_Return);
    // The input window is activated and confirmed active before the second Enter. The later check
    // then shows that showing the table did not take activation away.
    Window(Input)->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), Window(Input));
    QLineEdit* edit = Edit(qPrintable(field));
    TypeInto(edit, text);
    // Focus is set back into the field so Return is handled by the field under test.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(Window(Output)->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), Window(Input));
    QCOMPARE(Window(Input)->focusWidget(), edit);
    auto* label = Control<QLabel>(Output, "Wort");
    QCOMPARE(label->text(), word);
    // Never cut off: a long word wraps, and the window grows downward.
    QVERIFY(label->heightForWidth(label->width()) <= label->height());
    // The label's bottom edge must stay inside the table window, so the window grew enough to hold
    // the wrapped caption.
    QVERIFY(label->geometry().bottom() < Window(Output)->height());
}

void TestNounWindows::closingHidesTable() {
    EnterNoun("nomen", "nominis", "SexNeutral", "kDekl");
    QTest::keyClick(Edit("GenitivSing"), Qt::Key_Return);
    QVERIFY(Window(Output)->isVisible());
    const QStringList forms = ShownForms();
    // close() returns true only if the close was accepted; closing the input window must take the
    // table with it.
    QVERIFY(Window(Input)->close());
    QVERIFY(!Window(Input)->isVisible());
    QVERIFY(!Window(Output)->isVisible());
    // Both keep their contents for the next time.
    Window(Input)->show();
    QCOMPARE(Edit("GenitivSing")->text(), QStringLiteral("nominis"));
    QCOMPARE(CheckedOf(ClassButtonNames), QStringLiteral("kDekl"));
    QCOMPARE(ShownForms(), forms);
}

void TestNounWindows::guess_data() {
    QTest::addColumn<QString>("nominative");
    QTest::addColumn<QString>("genitive");
    QTest::addColumn<QString>("genderBefore");
    QTest::addColumn<QString>("classBefore");
    QTest::addColumn<QString>("declension");
    QTest::addColumn<QString>("gender");
    auto row = [](const char* name, const QString& nominative, const QString& genitive,
                  const char* genderBefore, const char* classBefore, const char* declension,
                  const char* gender) {
        QTest::newRow(name) << nominative << genitive << genderBefore << classBefore << declension
                            << gender;
    };
    // Class 1: the gender is set whatever it was.
    row("servae", "", "servae", "SexMale", "kDekl", "aoDekl", "SexFemale");
    row("servae from neuter", "serva", "servae", "SexNeutral", "unknownDekl", "aoDekl",
        "SexFemale");
    // Classes 2 and 4 from the nominative or the gender.
    row("servi servus", "servus", "servi", "sexunknown", "unknownDekl", "aoDekl", "SexMale");
    row("fori forum", "forum", "fori", "sexunknown", "unknownDekl", "aoDekl", "SexNeutral");
    // Genitive -i with nominative puer and no gender cannot be placed, so the class falls back to
    // unknownDekl even though aoDekl was selected before.
    row("pueri puer", "puer", "pueri", "sexunknown", "aoDekl", "unknownDekl", "sexunknown");
    // With puer, a selected gender decides the class, and the gender button is kept.
    row("pueri masculine", "puer", "pueri", "SexMale", "unknownDekl", "aoDekl", "SexMale");
    row("pueri neuter", "puer", "pueri", "SexNeutral", "unknownDekl", "aoDekl", "SexNeutral");
    // The -us nominative outweighs the neuter button: the guess switches the gender to masculine.
    row("templi templus neuter", "templus", "templi", "SexNeutral", "unknownDekl", "aoDekl",
        "SexMale");
    row("servi servum masculine", "servum", "servi", "SexMale", "unknownDekl", "aoDekl", "SexMale");
    // Classes 5 to 10 leave the gender buttons alone.
    row("rei feminine", "res", "rei", "SexFemale", "unknownDekl", "eDekl", "SexFemale");
    row("rei without gender", "res", "rei", "sexunknown", "aoDekl", "eDekl", "sexunknown");
    row("genus neuter", "genu", "genus", "SexNeutral", "unknownDekl", "uDekl", "SexNeutral");
    row("fructus masculine", "fructus", "fructus", "SexMale", "kDekl", "uDekl", "SexMale");
    row("nominis neuter", "nomen", "nominis", "SexNeutral", "unknownDekl", "kDekl", "SexNeutral");
    // turris is guessed as consonant class, not iDekl, and the previous iDekl selection is
    // replaced.
    row("turris", "turris", "turris", "sexunknown", "iDekl", "kDekl", "sexunknown");
    row("gentis", "gens", "gentis", "SexFemale", "mDekl", "kDekl", "SexFemale");
    // Nothing recognised.
    row("empty genitive", "", "", "SexMale", "kDekl", "unknownDekl", "SexMale");
    // A trailing blank or capital letters make the genitive unrecognised, so the class becomes
    // unknownDekl and the gender is left alone.
    row("trailing blank", "serva", "servae ", "SexMale", "aoDekl", "unknownDekl", "SexMale");
    row("capitals", "SERVA", "SERVAE", "SexFemale", "aoDekl", "unknownDekl", "SexFemale");
    // Long and multi-byte genitives are judged by their 30th character.
    row("judged by the 30th character", "", QString(29, 'x') + "ezz", "sexunknown", "unknownDekl",
        "aoDekl", "SexFemale");
    // With 29 macron characters the 30th character is again the "e", counted in characters rather
    // than bytes.
    row("30th of many macrons", "", QString::fromUtf8("ā").repeated(29) + "ex", "sexunknown",
        "unknownDekl", "aoDekl", "SexFemale");
    // rēi is not read like rei: with the macron the guess gives aoDekl and masculine instead of
    // eDekl.
    row("macron before the i", QString::fromUtf8("rēs"), QString::fromUtf8("rēi"), "sexunknown",
        "unknownDekl", "aoDekl", "SexMale");
}

void TestNounWindows::guess() {
    QFETCH(QString, nominative);
    QFETCH(QString, genitive);
    QFETCH(QString, genderBefore);
    QFETCH(QString, classBefore);
    QFETCH(QString, declension);
    QFETCH(QString, gender);
    // The table is hidden first, so the later visibility check shows the guess did not open it.
    Window(Output)->hide();
    // The forms are saved first, so the test can show that the guess did not decline anything.
    const QStringList formsBefore = ShownForms();
    EnterNoun(nominative, genitive, genderBefore, classBefore);
    QTest::mouseClick(Control<QPushButton>(Input, "GuessButton"), Qt::LeftButton);
    QCOMPARE(CheckedOf(ClassButtonNames), declension);
    QCOMPARE(CheckedOf(GenderButtonNames), gender);
    // A guess only selects buttons: the input stays, nothing is declined.
    QCOMPARE(Edit("NominativSing")->text(), nominative);
    QCOMPARE(Edit("GenitivSing")->text(), genitive);
    QVERIFY(!Window(Output)->isVisible());
    QCOMPARE(ShownForms(), formsBefore);
}

void TestNounWindows::guessSelection_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("button");
    // -1: the gender buttons stay as they are.
    QTest::addColumn<int>("gender");
    using B = TClassButton;
    auto row = [](int code, B button, int gender) {
        // The row name is the class code; the button is stored as its int value, so the comparison
        // does not depend on TClassButton being printable.
        QTest::addRow("%d", code) << code << int(button) << gender;
    };
    // Code 0 and every code from 14 up, including 254 and 255, map to unknownDekl with the gender
    // left unchanged.
    row(0, B::unknownDekl, -1);
    // Only codes 1 to 4 carry a gender: 1 feminine, 2 and 3 masculine, 4 neuter.
    row(1, B::aoDekl, genderFeminine);
    row(2, B::aoDekl, genderMasculine);
    row(3, B::aoDekl, genderMasculine);
    row(4, B::aoDekl, genderNeuter);
    row(5, B::eDekl, -1);
    row(6, B::uDekl, -1);
    row(7, B::uDekl, -1);
    row(8, B::kDekl, -1);
    row(9, B::kDekl, -1);
    row(10, B::kDekl, -1);
    row(11, B::mDekl, -1);
    row(12, B::iDekl, -1);
    row(13, B::iDekl, -1);
    row(14, B::unknownDekl, -1);
    row(20, B::unknownDekl, -1);
    row(254, B::unknownDekl, -1);
    row(255, B::unknownDekl, -1);
}

void TestNounWindows::guessSelection() {
    QFETCH(int, code);
    QFETCH(int, button);
    QFETCH(int, gender);
    // Exercises SelectionForGuess directly, without windows, for each code cast from the row's
    // int.
    const TGuessSelection selection = SelectionForGuess(static_cast<TDeclClass>(code));
    QCOMPARE(int(selection.ClassButton), button);
    // Gender is tested for presence before being read; an absent gender is turned into -1 to match
    // the data column.
    QCOMPARE(selection.Gender ? int(*selection.Gender) : -1, gender);
}

void TestNounWindows::vocabularyLine_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("line");
    // Afterwards "Los geht's..." is pressed again.
    QTest::addColumn<bool>("again");
    // Nominative, genitive, gender and class button; empty: as before the
    // line.
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("forms");
    // Part of the hint; empty: the hint is empty.
    QTest::addColumn<QString>("hint");
    auto row = [](const char* name, const char* before, const char* line, bool again,
                  const QStringList& fields, const char* forms, const char* hint) {
        QTest::newRow(name) << QString::fromUtf8(before) << QString::fromUtf8(line) << again
                            << fields << List(forms) << QString::fromUtf8(hint);
    };
    const char* urbs = "urbs, urbis, urbi, urbem, urbe, urbes, urbium, urbibus, urbes, urbibus";
    const char* agricola = "agricola, agricolae, agricolae, agricolam, agricola, agricolae, "
                           "agricolarum, agricolis, agricolas, agricolis";
    // The line "xyz" is entered and refused first. The urbs line must still be taken over
    // completely, with an empty hint.
    row("mixed class, after a refused line", "xyz", "urbs, urbis f.: Stadt", false,
        {"urbs", "urbis", "SexFemale", "mDekl"}, urbs, "");
    row("neuter i-stem", "", "mare, maris n.", false, {"mare", "maris", "SexNeutral", "iDekl"},
        "mare, maris, mari, mare, mari, maria, marium, maribus, maria, maribus", "");
    // The fields receive the forms without length marks: "virgō" becomes "virgo".
    row("length marks", "", "virgō, virginis f.", false,
        {"virgo", "virginis", "SexFemale", "kDekl"},
        "virgo, virginis, virgini, virginem, virgine, virgines, virginum, virginibus, virgines, "
        "virginibus",
        "");
    // Without a gender, the buttons take the one the class implies.
    row("u-declension neuter without gender", "", "cornu, cornus", false,
        {"cornu", "cornus", "SexNeutral", "uDekl"},
        "cornu, cornus, cornu, cornu, cornu, cornua, cornuum, cornibus, cornua, cornibus", "");
    // The hint names the word when its gender is unusual for its class, here a masculine of the
    // a-declension.
    row("masculine of the a-declension", "", "agricola, agricolae m.", false,
        {"agricola", "agricolae", "SexMale", "aoDekl"}, agricola, "agricola");
    // Pressing "Los geht's..." again afterwards keeps the same fields, forms and hint.
    row("agricola again", "", "agricola, agricolae m.", true,
        {"agricola", "agricolae", "SexMale", "aoDekl"}, agricola, "agricola");
    row("feminine of the o-declension", "", "humus, humi f.", false,
        {"humus", "humi", "SexFemale", "aoDekl"},
        "humus, humi, humo, humum, humo, humi, humorum, humis, humos, humis", "humus");
    // The longest message the reader writes quotes the line.
    const QByteArray wide =
        QByteArray(29, 'W') + ", " + QByteArray(29, 'W') + ", " + QByteArray(29, 'W');
    // An empty fields list means the fields must be unchanged, here still mare from the line
    // entered before.
    row("long nonsense", "mare, maris n.", wide.constData(), false, {},
        "mare, maris, mari, mare, mari, maria, marium, maribus, maria, maribus", "Verstanden");
    // The verb line is refused with a hint containing "Verb". Pressing the button again then
    // brings back the urbs table from the line before.
    row("verb", "urbs, urbis f.", "laudare, laudo, laudavi, laudatum", true, {}, urbs, "Verb");
    // Used only in the plural: no singular in the fields or the table.
    const char* castra = "—, —, —, —, —, castra, castrorum, castris, castra, castris";
    row("plural only", "", "castra, castrōrum n. Pl.: Lager", false,
        {"—", "—", "SexNeutral", "aoDekl"}, castra, "");
    row("plural only again", "", "castra, castrorum n. Pl.", true,
        {"—", "—", "SexNeutral", "aoDekl"}, castra, "");
    // Without a gender on a plural-only line, neuter is taken from the class the line implies.
    row("plural only, gender from the class", "", "moenia, moenium Pl.", false,
        {"—", "—", "SexNeutral", "iDekl"},
        "—, —, —, —, —, moenia, moenium, moenibus, moenia, moenibus", "");
    // What the reader cannot place, it says so with examples of nouns.
    row("mark not placed", "urbs, urbis f.", "castra, castrorum n. Plx.", false, {}, urbs,
        "Das Programm konnte „castrorum n. Plx.“ nicht einordnen. Erwartet sind lateinische "
        "Formen aus Buchstaben (auch mit Längenzeichen wie ā), durch Kommas getrennt, zum "
        "Beispiel „urbs, urbis f.“ oder „castra, castrorum n. Pl.“.");
}

void TestNounWindows::vocabularyLine() {
    QFETCH(QString, before);
    QFETCH(QString, line);
    QFETCH(bool, again);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, forms);
    QFETCH(QString, hint);
    auto* edit = Edit("Vokabel");
    auto* label = Control<QLabel>(Input, "VokabelHinweis");
    QVERIFY(edit && label);
    Window(Input)->show();
    auto fieldsShown = [] {
        return QStringList{Edit("NominativSing")->text(), Edit("GenitivSing")->text(),
                           CheckedOf(GenderButtonNames), CheckedOf(ClassButtonNames)};
    };
    // An earlier line, if given, is entered first so the test can check what a refused line leaves
    // behind.
    if (!before.isEmpty()) {
        TypeInto(edit, before);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // Captured after that earlier line, so rows with an empty fields list compare against its
    // result.
    const QStringList fieldsBefore = fieldsShown();
    // Enter in the field takes the line; it does not press "Los geht's...".
    TypeInto(edit, line);
    QTest::keyClick(edit, Qt::Key_Return);
    if (again) {
        QTest::mouseClick(Control<QPushButton>(Input, "DeclineNoun"), Qt::LeftButton);
    }
    QCOMPARE(fieldsShown(), fields.isEmpty() ? fieldsBefore : fields);
    // A refused line leaves the fields and hides the table of the word
    // before, until "Los geht's..." shows it again.
    QCOMPARE(Window(Output)->isVisible(), !fields.isEmpty() || again);
    QCOMPARE(ShownForms(), forms);
    // The label is empty exactly when no hint is expected. contains() then checks the expected
    // part; for an empty hint it always holds.
    QCOMPARE(label->text().isEmpty(), hint.isEmpty());
    QVERIFY2(label->text().contains(hint), qPrintable(label->text()));
    // The hint is never cut off.
    QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(label->text()));
    QVERIFY(label->geometry().bottom() < label->window()->height());
}

// The window that determines forms: typed and sent with Enter, it shows
// one row per analysis, the word column only for a sentence, and a hint
// that counts them or names the words it does not know; the noun the
// module shows counts as a known word.
void TestNounWindows::determinesForms_data() {
    QTest::addColumn<QString>("moduleLine"); // taken over in the noun module first
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("firstRow");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("wordColumn");
    QTest::addColumn<QString>("hint");
    QTest::newRow("ambiguous form") << ""
                                    << "laudaveris"
                                    << QStringList{"laudaveris", "laudare", "loben",
                                                   "2. Person Singular Konjunktiv Perfekt Aktiv"}
                                    << 2 << false << QString::fromUtf8("2 Möglichkeiten");
    QTest::newRow("variant") << ""
                             << "laudasti"
                             << QStringList{"laudasti", "laudare", "loben",
                                            "2. Person Singular Indikativ Perfekt Aktiv "
                                            "(Nebenform von laudavisti)"}
                             << 1 << false << QString::fromUtf8("1 Möglichkeit");
    QTest::newRow("sentence") << ""
                              << "Milites hostium urbem oppugnaverunt."
                              << QStringList{"Milites", "miles", "Soldat", "Nominativ Plural"} << 5
                              << true << QString::fromUtf8("5 Möglichkeiten");
    QTest::newRow("unknown") << ""
                             << "xyz" << QStringList{} << 0 << false
                             << QString::fromUtf8("„xyz“ ist keine Form eines Wortes");
    QTest::newRow("the module's noun")
        << QString::fromUtf8("rosa, rosae f.: Rose") << QString::fromUtf8("rosārum")
        << QStringList{QString::fromUtf8("rosārum"), "rosa", "Rose", "Genitiv Plural"} << 1 << false
        << QString::fromUtf8("1 Möglichkeit");
}

void TestNounWindows::determinesForms() {
    QFETCH(QString, moduleLine);
    QFETCH(QString, typed);
    QFETCH(QStringList, firstRow);
    QFETCH(int, rows);
    QFETCH(bool, wordColumn);
    QFETCH(QString, hint);
    // The module's word is entered first so the forms window knows it as a known word.
    if (!moduleLine.isEmpty()) {
        TypeInto(Edit("Vokabel"), moduleLine);
        QTest::keyClick(Edit("Vokabel"), Qt::Key_Return);
    }
    const QString window = QStringLiteral("TFormBestimmen");
    Window(window)->show();
    auto* edit = Control<QLineEdit>(window, "Form");
    TypeInto(edit, typed);
    QTest::keyClick(edit, Qt::Key_Return);
    auto* table = Control<QTableWidget>(window, "Ergebnisse");
    QCOMPARE(table->rowCount(), rows);
    QCOMPARE(!table->isColumnHidden(0), wordColumn);
    QStringList shown;
    // Row 0 is read only when rows exist, so a row with no result leaves the list empty to match
    // an empty firstRow. Column 0 is read even when hidden, which is why "laudaveris" starts the
    // expected first row.
    for (int column = 0; rows > 0 && column < table->columnCount(); ++column) {
        shown << table->item(0, column)->text();
    }
    QCOMPARE(shown, firstRow);
    // Only the start of the hint is fixed; what follows the count or message is not checked.
    QVERIFY2(Control<QLabel>(window, "ErgebnisHinweis")->text().startsWith(hint),
             qPrintable(Control<QLabel>(window, "ErgebnisHinweis")->text()));
    // After Enter the whole input is selected, so the next word typed replaces it.
    QCOMPARE(edit->selectedText(), edit->text());
    // Hidden again so the window does not stay open after the last test.
    Window(window)->hide();
}

// Creates the QApplication that every widget above needs, then runs the private slots in
// declaration order.
QTEST_MAIN(TestNounWindows)
#include "tst_nounwindows.moc"
