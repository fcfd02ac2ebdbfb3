// SPDX-License-Identifier: GPL-3.0-or-later
// The program shell driven as a user drives it: main window, menu, tool
// bar, shortcuts in every window, About box and help viewer.

#include "app/AboutWindow.h"
#include "app/HelpViewer.h"
#include "app/MainWindowNew.h"
#include "app/MenuImages.h"
#include "app/Program.h"
#include "grammar/Random.h"
#include "tests/WindowLookup.h"
#include "toolkit/OnDemand.h"
#include "toolkit/ProgramWindows.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>

using namespace sermora;

namespace {

// Holds the message handler that was in place before initTestCase installed QuietPlatform,
// normally QtTest's own. QuietPlatform forwards to it, so it must be set before QuietPlatform
// receives any message.
QtMessageHandler TestLibHandler = nullptr;

// The headless platform cannot raise windows or grab the keyboard; its
// complaints about that say nothing about the program and are dropped.
void QuietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Only messages that begin with this exact prefix are dropped. Every other message still
    // reaches the test library, so real warnings keep showing in the log.
    if (message.startsWith(QLatin1String("This plugin does not support"))) {
        return;
    }
    // Forwarding keeps the type and context, so QtTest still sorts the message as warning,
    // critical and so on.
    TestLibHandler(type, context, message);
}

// The list entries have the form "Latin=German", and this returns the part before the first '='.
// For "Carpe diem!=Nutze den Tag!" that is "Carpe diem!". Without any '=' the index is -1, and
// left(-1) gives back the whole string.
QString LatinHalf(const QString& saying) {
    return saying.left(saying.indexOf(QLatin1Char('=')));
}

// Everything after the first '=' is kept, so a German half that itself contains '=' stays whole.
// Without any '=' the index is -1, so mid(0) gives back the whole entry.
QString GermanHalf(const QString& saying) {
    return saying.mid(saying.indexOf(QLatin1Char('=')) + 1);
}

// What an icon looks like at menu size, for comparing pictures.
QImage Rendered(const QIcon& icon) {
    // Both pictures are converted to ARGB32 at 16x16, so they compare pixel by pixel whatever
    // format each icon stores internally.
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

// This returns true at the first pixel with any alpha above zero. A fully transparent or empty
// (0x0) image gives false.
bool HasVisiblePixels(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0) {
                return true;
            }
        }
    }
    return false;
}

// Every size an icon offers is a picture of exactly that size: the build
// drew each of them, and the program finds it.
bool HasEverySize(const QIcon& icon) {
    // An icon that offers no sizes at all counts as failing, because all_of alone would be true
    // for an empty list.
    const QList<QSize> sizes = icon.availableSizes();
    return !sizes.isEmpty() && std::all_of(sizes.begin(), sizes.end(), [&](const QSize& size) {
        const QPixmap pixmap = icon.pixmap(size);
        // QIcon::pixmap may return a smaller pixmap than asked for. Requiring the exact size means
        // each listed size really has its own picture, and that picture must not be blank.
        return pixmap.size() == size && HasVisiblePixels(pixmap.toImage());
    });
}

// Whether `window` stands in the middle of `area`. The window frame is not
// known before a window is first shown, so its width may tip the balance.
bool IsCentred(const QWidget* window, const QRect& area) {
    // The distance between the window's centre and the area's centre is allowed up to the frame's
    // extra width (or height) plus one pixel.
    const QPoint offset = window->geometry().center() - area.center();
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    // Example: a frame 8 pixels wider than the inner window allows a horizontal offset of up to 9.
    // Before the frame is known, frame and inner geometry are equal, so the tolerance is 1.
    const int frameWidth = frame.width() - inner.width();
    const int frameHeight = frame.height() - inner.height();
    return std::abs(offset.x()) <= frameWidth + 1 && std::abs(offset.y()) <= frameHeight + 1;
}

// The menu that holds `action` in the menu bar.
QMenu* MenuOf(QMenuBar* bar, QAction* action) {
    // findChildren searches the whole tree below the bar, and the first menu whose own action list
    // contains the action wins. Null means no menu holds it.
    const QList<QMenu*> menus = bar->findChildren<QMenu*>();
    for (QMenu* menu : menus) {
        if (menu->actions().contains(action)) {
            return menu;
        }
    }
    return nullptr;
}

} // namespace

// Test fixture for the whole program shell. init builds a fresh Program before every test function
// and data row, and cleanup destroys it, so no open window, help viewer or typed text carries over
// from one row to the next.
class TstMainWindow : public QObject {
    Q_OBJECT

private:
    // Owns the program under test. It is only valid between init and cleanup, and every helper
    // below dereferences it without checking.
    std::unique_ptr<Program> App;

    // The main form is reached through the program's window set rather than by searching top-level
    // widgets.
    TMainWindowForm* Main() const { return App->windows().MainWindowForm; }

    // A window of the program by object name: the main window, one of the
    // windows it owns (the About box, the help viewer) or a window of its
    // own (modules, tables, quizzes).
    QWidget* Window(const QString& name) const {
        // The search order is the main window itself, then its direct children only, then the
        // top-level windows found by testing::Window. Limiting the second step to direct children
        // keeps a same-named widget deeper inside the main window from being picked.
        if (name == Main()->objectName()) {
            return Main();
        }
        if (auto* child = Main()->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly)) {
            return child;
        }
        return testing::Window(name);
    }

    // The tests rely on this being null until help is asked for the first time.
    QWidget* Viewer() const { return Window(QStringLiteral("HelpViewer")); }

    // Viewer() is dereferenced unchecked, so call this only once a help request has created the
    // viewer.
    QTextBrowser* Browser() const {
        return Viewer()->findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"));
    }

    // The search is recursive below the main window, so it also reaches controls inside the tool
    // bar, the status bar and owned dialogs. It returns null when no object of that name and type
    // exists.
    template <class T> T* Control(const QString& name) const { return Main()->findChild<T*>(name); }

    // Opens a menu of the menu bar with the mouse and clicks one item.
    void ChooseMenuItem(const QString& actionName) const {
        // A failing QVERIFY inside this helper returns from the helper only. The test is marked
        // failed, but the caller keeps running.
        auto* bar = Control<QMenuBar>(QStringLiteral("MainMenu"));
        auto* action = Main()->findChild<QAction*>(actionName);
        QVERIFY2(action != nullptr, qPrintable(actionName));
        QMenu* menu = MenuOf(bar, action);
        QVERIFY(menu != nullptr);
        // The menu title is clicked at its centre within the bar, as a user would click it.
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(menu->menuAction()).center());
        // Menus pop up through the event loop, so the item geometry is only usable once the popup
        // is visible.
        QTRY_VERIFY(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    }

    // Shows `window` and makes it the active window, as a click would.
    static void Activate(QWidget* window) {
        // A window must be exposed before it can take activation, so this waits for that first.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->activateWindow();
        // Not isActiveWindow(): that also holds for a dialog whose parent
        // is the active window.
        QTRY_COMPARE(QApplication::activeWindow(), window);
    }

    // Presses a key combination where the user would: in the focused
    // control of the active window.
    static void PressInActiveWindow(const QKeySequence& keys) {
        // Requires some window to be active. Keys go to the focused control because shortcuts are
        // resolved from there, just as for a real key press.
        QWidget* window = QApplication::activeWindow();
        QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
        // Only the first key combination of the sequence is sent. "Alt+F4" is one combination, but
        // a multi-chord sequence would lose its later chords.
        const QKeyCombination key = keys[0];
        QTest::keyClick(target, key.key(), key.keyboardModifiers());
    }

    // Carries out one way of giving a command: "button" clicks a tool
    // button, "menu" chooses a menu item, "key" presses keys in the active
    // window.
    void Give(const QString& kind, const QString& what) const {
        // Any kind other than "button" or "menu" is taken as key-sequence text, for example "F1"
        // or "Alt+V".
        if (kind == QLatin1String("button")) {
            auto* button = Control<QToolButton>(what);
            QVERIFY2(button != nullptr, qPrintable(what));
            QTest::mouseClick(button, Qt::LeftButton);
        } else if (kind == QLatin1String("menu")) {
            ChooseMenuItem(what);
        } else {
            PressInActiveWindow(QKeySequence(what));
        }
    }

    // Waits until the viewer exists and is shown, then reads the command and data it reports
    // through dynamic properties.
    void ExpectHelpRequest(int command, int data, const QString& page) const {
        QTRY_VERIFY(Viewer() != nullptr && Viewer()->isVisible());
        QCOMPARE(Viewer()->property("helpCommand").toInt(), command);
        QCOMPARE(Viewer()->property("helpData").toInt(), data);
        // An empty page skips the page check. Callers use this where the message page has no fixed
        // name, such as an unknown help number or a broken help file. Only the file name of the
        // source is compared, not its folder.
        if (!page.isEmpty()) {
            QCOMPARE(Browser()->source().fileName(), page);
        }
    }

private Q_SLOTS:
    // Runs once before all tests. The returned previous handler is the one QuietPlatform forwards
    // to.
    void initTestCase() {
        TestLibHandler = qInstallMessageHandler(QuietPlatform);
        // Keeps the help viewer's cache copy out of the user's own cache.
        QStandardPaths::setTestModeEnabled(true);
        // In test mode the standard locations point to a test folder, so this deletes any help
        // cache left by an earlier run there and every run starts without a cached copy.
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
             QStringLiteral("/sermora"))
            .removeRecursively();
    }

    // The Program is built with the argument 1 exactly as written. The main window is then
    // activated so that key presses from the tests reach it.
    void init() {
        App = std::make_unique<Program>(1);
        App->show();
        QVERIFY(QTest::qWaitForWindowExposed(Main()));
        Activate(Main());
    }

    // Destroying the program closes and frees all its windows before the next row's init.
    void cleanup() { App.reset(); }

    // --- the saying --------------------------------------------------

    void sayingList_data() {
        // One row per list entry. The two flags say that the entry's half carries an extra "
        // (...)" after the given text, which the rows do not spell out.
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("latin");
        QTest::addColumn<bool>("latinEndsInName");
        QTest::addColumn<QString>("german");
        QTest::addColumn<bool>("germanEndsInRemark");

        // Rows are named by their 1-based position, so a failure reads as "sayings(6)".
        const auto row = [](int position, const char* latin, bool name, const char* german,
                            bool remark) {
            QTest::addRow("%d", position) << position << QString::fromUtf8(latin) << name
                                          << QString::fromUtf8(german) << remark;
        };
        row(1, "Carpe diem!", true, "Nutze den Tag!", false);
        row(2, "Cogito, ergo sum.", true, "Ich denke, also bin ich.", false);
        row(3, "Altius, citius, fortius! (ludis Graecorum)", false, "Hoeher, schneller, weiter!",
            false);
        row(4, "Pensa? Canis meus id comedit!", false, "Hausaufgaben? Die hat mein Hund gegessen!",
            false);
        row(5, "Errare humanum est.", true, "Irren ist menschlich.", false);
        row(6, "Veni, vidi, vici.", true, "Ich kam, sah und siegte.", true);
        row(7, "Vir sapit qui pauca loquitur.", false, "Ein schlauer Mensch redet wenig.", false);
        row(8, "Alea iacta est.", true,
            "Die Wuerfel sind gefallen. (Nachdem er den Rubicon ueberquert hatte.)", false);
        row(9, "Latina est omnium linguarum.", false, "Latein ist in allen Sprachen.", false);
        row(10, "O tempora! O mores!", true, "Ach diese Zeiten! Ach diese Sitten!", false);
        row(11, "Ars longa, vita brevis.", true, "Das Leben ist kurz, Kunst bleibt fuer lange.",
            false);
        row(12, "Frater magnus te observat.", true,
            "Big Brother is watching you. (in seinem Buch 1984)", false);
        row(13, "Vis tecum sit.", false, "Möge die Macht mit dir sein. (Star Wars)", false);
        row(14, "Di eos adiuvant, qui se ipsos adiuvant.", true,
            "Die Goetter helfen denen, die sich selbst helfen.", false);
        row(15, "Ora et labora", false, "Bete und arbeite! (Leitspruch der Benediktinermoenche)",
            false);
    }

    // Checks each entry of the hidden saying list against its row, half by half.
    void sayingList() {
        QFETCH(int, position);
        QFETCH(QString, latin);
        QFETCH(bool, latinEndsInName);
        QFETCH(QString, german);
        QFETCH(bool, germanEndsInRemark);

        auto* list = Control<QListWidget>(QStringLiteral("Weisheiten"));
        QCOMPARE(list->count(), 15);
        QVERIFY(!list->isVisible());
        // Positions are 1-based in the rows and 0-based in the list.
        const QString entry = list->item(position - 1)->text();
        // Our own names and remarks: a blank, then text in parentheses.
        const auto endsInParentheses = [](const QString& text, const QString& start) {
            return text.startsWith(start + QStringLiteral(" (")) && text.endsWith(')') &&
                   text.size() > start.size() + 4;
        };
        if (latinEndsInName) {
            QVERIFY2(endsInParentheses(LatinHalf(entry), latin), qPrintable(entry));
        } else {
            QCOMPARE(LatinHalf(entry), latin);
        }
        if (germanEndsInRemark) {
            QVERIFY2(endsInParentheses(GermanHalf(entry), german), qPrintable(entry));
        } else {
            QCOMPARE(GermanHalf(entry), german);
        }
        // Umlauts are written out everywhere but in entry 13.
        if (position != 13) {
            for (const QChar c : entry) {
                QVERIFY2(c.unicode() < 128, qPrintable(entry));
            }
        }
    }

    void sayingFollowsTheDraw() {
        // Reads all list entries once so that a drawn index can be mapped to its text.
        const QStringList entries = [this] {
            QStringList texts;
            auto* list = Control<QListWidget>(QStringLiteral("Weisheiten"));
            for (int row = 0; row < list->count(); ++row) {
                texts << list->item(row)->text();
            }
            return texts;
        }();
        std::set<QString> latinHalves;
        for (const QString& entry : entries) {
            latinHalves.insert(LatinHalf(entry));
        }
        // Fifteen distinct Latin halves make the mapping from index to text unambiguous, so a
        // wrong index cannot pass by showing an identical saying.
        QCOMPARE(latinHalves.size(), std::size_t(15));

        std::set<int> shown;
        // Each seed builds a complete form around its own seeded source. A second source with the
        // same seed then predicts the index, so the check holds only if the saying is the first
        // thing drawn from 15 in that source.
        for (std::uint32_t seed = 0; seed < 300; ++seed) {
            TRandom random(seed);
            TProgramWindows windows(random);
            TMainWindowForm form(windows);
            TRandom same(seed);
            const auto expected = static_cast<int>(Draw(same, 15));
            const auto* saying = form.findChild<QLabel*>(QStringLiteral("Weisheit"));
            QCOMPARE(int(form.SayingIndex()), expected);
            // The label shows the Latin half and its tool tip the German half of the same entry.
            QCOMPARE(saying->text(), LatinHalf(entries[expected]));
            QCOMPARE(saying->toolTip(), GermanHalf(entries[expected]));
            shown.insert(expected);
        }
        // Three hundred seeds must between them reach all 15 sayings, so no index is out of range
        // of the draw.
        QCOMPARE(shown.size(), std::size_t(15));
    }

    // --- look of the main window -------------------------------------

    void clientArea() {
        // Checks the main window's title, fixed client size, window icon, logo text and place on
        // screen.
        auto* menu = Control<QMenuBar>(QStringLiteral("MainMenu"));
        QCOMPARE(Main()->windowTitle(), QStringLiteral("Sermora!"));
        QCOMPARE(Main()->width(), 358);
        // 261 is the client area's height below the menu bar. statusBarPanels checks that the
        // status bar ends exactly there.
        QCOMPARE(Main()->height() - menu->height(), 261);
        // Equal minimum and maximum sizes make the window impossible to resize.
        QCOMPARE(Main()->minimumSize(), Main()->maximumSize());
        // A window of fixed size offers no minimise or maximise button.
        QVERIFY(!Main()->windowFlags().testAnyFlags(Qt::WindowMinMaxButtonsHint));
        QVERIFY(!QApplication::windowIcon().isNull());
        QCOMPARE(Control<QLabel>(QStringLiteral("Label1"))->text() +
                     Control<QLabel>(QStringLiteral("Label2"))->text(),
                 QStringLiteral("Sermora"));
        // Centring is measured against the screen's available geometry, which leaves out the
        // desktop's panels. The About box is measured against the whole screen instead.
        QVERIFY(IsCentred(Main(), Main()->screen()->availableGeometry()));
    }

    void controlPositions_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place"); // width or height -1: not fixed

        // Positions are in client-area coordinates, so the tool bar starts at 0,0 right below the
        // menu bar.
        QTest::newRow("tool bar") << "ToolBar1" << QRect(0, 0, 358, 33);
        QTest::newRow("first logo part") << "Label1" << QRect(32, 40, -1, -1);
        QTest::newRow("second logo part") << "Label2" << QRect(80, 88, -1, -1);
        QTest::newRow("saying") << "Weisheit" << QRect(11, 176, 342, 57);
    }

    void controlPositions() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        auto* control = Control<QWidget>(name);
        QVERIFY(control != nullptr);
        // Positions count from the top left of the client area, which
        // starts below the menu bar.
        const int menuHeight = Control<QMenuBar>(QStringLiteral("MainMenu"))->height();
        // mapTo gives the position inside the main window including the menu bar, so the bar's
        // height is subtracted to get client-area coordinates.
        const QPoint topLeft = control->mapTo(Main(), QPoint(0, 0)) - QPoint(0, menuHeight);
        QCOMPARE(topLeft, place.topLeft());
        // Only the width decides whether the size is checked. The rows either fix both width and
        // height or leave both open.
        if (place.width() >= 0) {
            QCOMPARE(control->size(), place.size());
        }
        // Nothing may stick out below the client area's status bar.
        const auto* status = Control<QStatusBar>(QStringLiteral("StatusBar"));
        // The control's bottom edge in main-window coordinates must not go below the top of the
        // status bar.
        QVERIFY(control->mapTo(Main(), QPoint(0, control->height())).y() <= status->y());
    }

    void labelLook_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("installedFamily");

        // "family" is the name the program asks for. "installedFamily" is what font matching
        // resolves that name to on the test machine, so these rows need the Liberation fonts
        // installed.
        QTest::newRow("Label1") << "Label1"
                                << "Arial" << 48 << true << true << QColor(0x80, 0, 0)
                                << "Liberation Sans";
        QTest::newRow("Label2") << "Label2"
                                << "Times New Roman" << 64 << true << false << QColor(0, 0, 0x80)
                                << "Liberation Serif";
        QTest::newRow("Weisheit") << "Weisheit"
                                  << "Times New Roman" << 19 << true << false
                                  << QColor(0, 0x80, 0x80) << "Liberation Serif";
    }

    void labelLook() {
        QFETCH(QString, name);
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(QColor, colour);
        QFETCH(QString, installedFamily);

        auto* label = Control<QLabel>(name);
        // Polishing applies the style and palette now, so the font and colour read below are the
        // ones the label will actually draw with.
        label->ensurePolished();
        QCOMPARE(label->font().family(), family);
        QCOMPARE(label->font().pixelSize(), pixels);
        QCOMPARE(label->font().bold(), bold);
        QCOMPARE(label->font().italic(), italic);
        // The foreground role's colour is the text colour a QLabel draws with.
        QCOMPARE(label->palette().color(label->foregroundRole()), colour);
        // QFontInfo reports the font actually used after substitution, unlike QFont::family, which
        // keeps the requested name.
        QCOMPARE(QFontInfo(label->font()).family(), installedFamily);
    }

    void fontSubstitution_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("installed");
        QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                       << "Liberation Sans";
        QTest::newRow("Arial") << "Arial"
                               << "Liberation Sans";
        QTest::newRow("Times New Roman") << "Times New Roman"
                                         << "Liberation Serif";
    }

    // Checks that a plain QFont with each family name resolves to the expected installed family,
    // whatever substitution mechanism provides the mapping.
    void fontSubstitution() {
        QFETCH(QString, family);
        QFETCH(QString, installed);
        QCOMPARE(QFontInfo(QFont(family)).family(), installed);
    }

    // Qt's own dialogs speak German: the program loads Qt's translations.
    void qtDialogsInGerman_data() {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("english");
        QTest::newRow("file dialog") << "QFileDialog"
                                     << "Look in:";
        QTest::newRow("message box") << "QPlatformTheme"
                                     << "Cancel";
        QTest::newRow("print dialog") << "QPrintDialog"
                                      << "Print";
    }

    // QCoreApplication::translate returns the source text unchanged when no translation is loaded
    // for that context, so any other text shows that Qt's own catalogue is installed.
    void qtDialogsInGerman() {
        QFETCH(QString, context);
        QFETCH(QString, english);
        // translate takes C strings, so both the context and the text are passed as UTF-8.
        const QString shown =
            QCoreApplication::translate(context.toUtf8().constData(), english.toUtf8().constData());
        QVERIFY2(shown != english, qPrintable(context + QStringLiteral(": ") + shown));
    }

    // A library that is missing, or that another version of the program
    // left behind, is refused with a German message and never called.
    void onDemandLibraryRefused_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        // A path in a folder that does not exist stands for a library that was never installed.
        // The second row uses the path the build supplies through STALE_ONDEMAND_FILE.
        QTest::newRow("missing") << QStringLiteral("/nonexistent/libsermora_ondemand.so")
                                 << QStringLiteral("unvollständig installiert");
        QTest::newRow("another version")
            << QStringLiteral(STALE_ONDEMAND_FILE) << QStringLiteral("anderen Version von Sermora");
    }

    void onDemandLibraryRefused() {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        QString error;
        // A refused library gives nullptr and leaves its reason in error. The reason is only
        // checked by substring, so the rest of the message may change freely.
        QCOMPARE(LoadOnDemandLibraryFile(file, error), nullptr);
        QVERIFY2(error.contains(reason), qPrintable(error));
    }

    // Checks the two status bar panels and where the bar sits in the client area.
    void statusBarPanels() {
        auto* bar = Control<QStatusBar>(QStringLiteral("StatusBar"));
        auto* first = bar->findChild<QLabel*>(QStringLiteral("StatusPanel1"));
        auto* second = bar->findChild<QLabel*>(QStringLiteral("StatusPanel2"));
        QVERIFY(first != nullptr && second != nullptr);
        QCOMPARE(first->width(), 250);
        QCOMPARE(first->text(), QString());
        // The version text ends in exactly two spaces.
        QCOMPARE(second->text(), QStringLiteral("Sermora! v1.02  "));
        QVERIFY(second->alignment() & Qt::AlignRight);
        // The second panel must start at or after the first panel's right edge and end inside the
        // bar.
        QVERIFY(second->x() >= first->x() + first->width());
        QVERIFY(second->x() + second->width() <= bar->width());
        // The status bar closes the client area at the bottom.
        const int menuHeight = Control<QMenuBar>(QStringLiteral("MainMenu"))->height();
        // This is the same 261 that clientArea checks as the client area's height, so the status
        // bar is its bottom edge.
        QCOMPARE(bar->y() + bar->height() - menuHeight, 261);
    }

    // --- pictures ----------------------------------------------------

    void menuImages_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("used");
        for (int index = 0; index < MenuImageCount; ++index) {
            QTest::addRow("image %d", index) << index << (index != 5);
        }
    }

    void menuImages() {
        QFETCH(int, index);
        QFETCH(bool, used);
        const QIcon icon = MenuImage(index);
        // An image exists exactly when its row says it is used.
        QCOMPARE(!icon.isNull(), used);
        if (!used) {
            return;
        }
        // A used image must draw something at menu size, must provide every size it lists, and
        // must differ in pixels from every other used image.
        const QImage picture = Rendered(icon);
        QVERIFY(HasVisiblePixels(picture));
        QVERIFY(HasEverySize(icon));
        // Every picture can be told apart from every other one.
        for (int other = 0; other < MenuImageCount; ++other) {
            // Empty images are skipped, because all of them render alike.
            if (other != index && !MenuImage(other).isNull()) {
                QVERIFY2(Rendered(MenuImage(other)) != picture, qPrintable(QString::number(other)));
            }
        }
    }

    // Nothing the main window does not show is loaded at start-up.
    void picturesAndHelpWaitUntilNeeded() {
        // Control searches recursively, so this finds the picture label of the About box, which is
        // a child of the main window.
        auto* picture = Control<QLabel>(QStringLiteral("ProgramIcon"));
        // An empty pixmap means the About picture was not put into the label at start-up, and a
        // null viewer means no help was loaded either.
        QVERIFY(picture->pixmap().isNull());
        QVERIFY(Viewer() == nullptr);
        // The pictures can still be produced whenever they are asked for. 65x57 is the picture
        // label's size that aboutBoxContents checks.
        QVERIFY(HasVisiblePixels(Rendered(ProgramIcon())));
        QVERIFY(HasVisiblePixels(AboutPicture().pixmap(65, 57).toImage()));
        QVERIFY(HasEverySize(ProgramIcon()));
        QVERIFY(HasEverySize(AboutPicture()));
        // Opening the About box fills its picture label.
        Main()->ShowInfo();
        QTRY_VERIFY(!picture->pixmap().isNull());
    }

    // --- menu and tool bar -------------------------------------------

    void menuBar() {
        // Checks the menu bar's titles and how many entries each menu has.
        auto* bar = Control<QMenuBar>(QStringLiteral("MainMenu"));
        QStringList titles;
        QList<int> counts;
        const QList<QAction*> menus = bar->actions();
        for (QAction* menu : menus) {
            titles << menu->text();
            // Counts include separators. Datei's three are Drucken..., a separator and Beenden,
            // matching the menuItems rows.
            counts << menu->menu()->actions().size();
        }
        QCOMPARE(titles, QStringList({QStringLiteral("Datei"), QStringLiteral("Programmmodule"),
                                      QStringLiteral("Quizgenerator"), QStringLiteral("Hilfe")}));
        QCOMPARE(counts, QList<int>({3, 4, 3, 5}));
    }

    // Each row addresses one entry by menu index and position, with separators counted as
    // positions. The image column indexes MenuImage.
    void menuItems_data() {
        QTest::addColumn<int>("menu");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text"); // empty: a separator
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<int>("image"); // -1: none

        QTest::newRow("Drucken...") << 0 << 0 << "Drucken..."
                                    << "" << 11;
        QTest::newRow("Datei separator") << 0 << 1 << ""
                                         << "" << -1;
        QTest::newRow("Beenden") << 0 << 2 << "Beenden"
                                 << "Alt+F4" << 7;
        QTest::newRow("Verbenmodul") << 1 << 0 << "Verbenmodul"
                                     << "Alt+V" << 0;
        QTest::newRow("Substantivmodul") << 1 << 1 << "Substantivmodul"
                                         << "Alt+S" << 2;
        QTest::newRow("Adjektive und Pronomen") << 1 << 2 << "Adjektive und Pronomen"
                                                << "" << 4;
        QTest::newRow("Form bestimmen") << 1 << 3 << "Form bestimmen"
                                        << "" << 12;
        QTest::newRow("Verben-Quiz") << 2 << 0 << "Verben-Quiz"
                                     << "" << 1;
        QTest::newRow("Substantiv-Quiz") << 2 << 1 << "Substantiv-Quiz"
                                         << "" << 3;
        QTest::newRow("Lernstand") << 2 << 2 << "Lernstand"
                                   << "" << 13;
        QTest::newRow("Hilfe") << 3 << 0 << "Hilfe"
                               << "F1" << 8;
        QTest::newRow("Index") << 3 << 1 << "Index"
                               << "" << 9;
        QTest::newRow("Hilfe zur Hilfe") << 3 << 2 << "Hilfe zur Hilfe"
                                         << "" << -1;
        QTest::newRow("Hilfe separator") << 3 << 3 << ""
                                         << "" << -1;
        QTest::newRow("Info ...") << 3 << 4 << "Info ..."
                                  << "" << 6;
    }

    void menuItems() {
        QFETCH(int, menu);
        QFETCH(int, position);
        QFETCH(QString, text);
        QFETCH(QString, shortcut);
        QFETCH(int, image);

        auto* bar = Control<QMenuBar>(QStringLiteral("MainMenu"));
        // at() asserts on bad indices, so a row's menu and position must exist.
        QAction* item = bar->actions().at(menu)->menu()->actions().at(position);
        QCOMPARE(item->isSeparator(), text.isEmpty());
        if (text.isEmpty()) {
            return;
        }
        // An exact comparison, so a '&' accelerator marker in the text would fail it.
        QCOMPARE(item->text(), text); // no accelerator letters
        QCOMPARE(item->shortcut(), QKeySequence(shortcut));
        if (!shortcut.isEmpty()) {
            // An application-wide context lets these shortcuts work from every window of the
            // program, which shortcutsInEveryWindow exercises.
            QCOMPARE(item->shortcutContext(), Qt::ApplicationShortcut);
        }
        if (image < 0) {
            QVERIFY(item->icon().isNull());
        } else {
            // QIcon has no content equality, so the icons are compared by their rendered pixels.
            QCOMPARE(Rendered(item->icon()), Rendered(MenuImage(image)));
        }
    }

    // Rows are listed in the bar's left-to-right order. A positive gap marks a spacer widget of
    // that width, and image and hint apply only to buttons.
    void toolBarPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("gap"); // 0: a button
        QTest::addColumn<int>("image");
        QTest::addColumn<QString>("hint");

        QTest::newRow("ToolButton2") << "ToolButton2" << 8 << -1 << "";
        QTest::newRow("ToolButton1") << "ToolButton1" << 0 << 7 << "Programm beenden";
        QTest::newRow("ToolButton3") << "ToolButton3" << 8 << -1 << "";
        QTest::newRow("ToolButton11") << "ToolButton11" << 8 << -1 << "";
        QTest::newRow("ToolButton4") << "ToolButton4" << 0 << 0 << "Verbenmodul starten";
        QTest::newRow("ToolButton5") << "ToolButton5" << 0 << 1 << "Verben-Quiz starten";
        QTest::newRow("ToolButton6") << "ToolButton6" << 8 << -1 << "";
        QTest::newRow("ToolButton8") << "ToolButton8" << 8 << -1 << "";
        QTest::newRow("ToolButton7") << "ToolButton7" << 0 << 2 << "Substantivmodul starten...";
        QTest::newRow("ToolButton13") << "ToolButton13" << 0 << 3 << "Substantiv-Quit starten...";
        QTest::newRow("ToolButton14") << "ToolButton14" << 0 << 4 << "Adjektive und Pronomen";
        QTest::newRow("ToolButton15") << "ToolButton15" << 0 << 12 << "Form bestimmen";
        QTest::newRow("ToolButton16") << "ToolButton16" << 0 << 13 << "Lernstand";
        QTest::newRow("ToolButton12") << "ToolButton12" << 76 << -1 << "";
        QTest::newRow("ToolButton9") << "ToolButton9" << 0 << 10 << "";
        QTest::newRow("ToolButton10") << "ToolButton10" << 0 << 6 << "Info anzeigen";
    }

    void toolBarPlaces() {
        QFETCH(QString, name);
        QFETCH(int, gap);
        QFETCH(int, image);
        QFETCH(QString, hint);

        auto* bar = Control<QToolBar>(QStringLiteral("ToolBar1"));
        auto* place = bar->findChild<QWidget*>(name);
        QVERIFY(place != nullptr);
        // Every place must be visible, spacers as well, because their widths set the positions of
        // the buttons after them.
        QVERIFY(place->isVisible());
        auto* button = qobject_cast<QToolButton*>(place);
        // A place is a QToolButton exactly when its gap is 0.
        QCOMPARE(button == nullptr, gap > 0);
        if (gap > 0) {
            QCOMPARE(place->width(), gap);
            return;
        }
        // The hint text is compared exactly as the row states it.
        QCOMPARE(button->toolTip(), hint);
        QCOMPARE(Rendered(button->icon()), Rendered(MenuImage(image)));
    }

    // The places follow one another without spacing, so the wide gap puts
    // the last two buttons at the right end of the bar.
    void toolBarOrder() {
        const QStringList order = {"ToolButton2",  "ToolButton1",  "ToolButton3",  "ToolButton11",
                                   "ToolButton4",  "ToolButton5",  "ToolButton6",  "ToolButton8",
                                   "ToolButton7",  "ToolButton13", "ToolButton14", "ToolButton15",
                                   "ToolButton16", "ToolButton12", "ToolButton9",  "ToolButton10"};
        auto* bar = Control<QToolBar>(QStringLiteral("ToolBar1"));
        // -1 marks that there is no previous place yet, so the first place may start anywhere.
        int right = -1;
        for (const QString& name : order) {
            auto* place = bar->findChild<QWidget*>(name);
            if (right >= 0) {
                // Each place must start exactly where the previous one ends, so any spacing in the
                // bar's layout would fail here.
                QCOMPARE(place->x(), right);
            }
            right = place->x() + place->width();
        }
        // 346 pixels of places inside a bar of 354 between its edges.
        QVERIFY2(bar->width() - right <= 2 + 8, qPrintable(QString::number(bar->width() - right)));
    }

    // --- commands ----------------------------------------------------

    void commands_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("window"); // empty: a help request
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("data");
        QTest::addColumn<QString>("page");

        // Rows that open a window carry zero command and data and an empty page, none of which
        // commands reads for them.
        const auto show = [](const char* name, const char* kind, const char* what,
                             const char* window) {
            QTest::newRow(name) << kind << what << window << 0 << 0 << "";
        };
        const auto help = [](const char* name, const char* kind, const char* what, int command,
                             int data, const char* page) {
            QTest::newRow(name) << kind << what << "" << command << data << page;
        };
        show("verb module button", "button", "ToolButton4", "TVerbmodul");
        show("verb quiz button", "button", "ToolButton5", "TVerbenQuiz");
        show("noun module button", "button", "ToolButton7", "TNomenmodulform");
        show("noun quiz button", "button", "ToolButton13", "TQuizEinstellungen");
        show("info button", "button", "ToolButton10", "TAboutBox");
        show("adjective module button", "button", "ToolButton14", "TAdjektivmodul");
        show("adjective module menu", "menu", "AdjektiveundPronomen1", "TAdjektivmodul");
        show("determining button", "button", "ToolButton15", "TFormBestimmen");
        show("determining menu", "menu", "FormBestimmen1", "TFormBestimmen");
        show("progress button", "button", "ToolButton16", "TLernstand");
        show("progress menu", "menu", "Lernstand1", "TLernstand");
        show("verb module menu", "menu", "Verbenmodul1", "TVerbmodul");
        show("noun module menu", "menu", "Substantivmodul1", "TNomenmodulform");
        show("verb quiz menu", "menu", "VerbenQuiz1", "TVerbenQuiz");
        show("noun quiz menu", "menu", "SubstantivQuiz1", "TQuizEinstellungen");
        show("info menu", "menu", "Info1", "TAboutBox");
        show("Alt+V", "key", "Alt+V", "TVerbmodul");
        show("Alt+S", "key", "Alt+S", "TNomenmodulform");
        help("Drucken... gives topic 41", "menu", "Drucken1", HELP_CONTEXT, 41, "drucken.html");
        help("Hilfe gives the contents", "menu", "Index1", HELP_CONTENTS, 0, "index.html");
        help("F1 gives the contents", "key", "F1", HELP_CONTENTS, 0, "index.html");
        help("Index gives the finder", "menu", "Inhalt1", HELP_FINDER, 0, "index.html");
        help("help index button gives the finder", "button", "ToolButton9", HELP_FINDER, 0,
             "index.html");
        help("Hilfe zur Hilfe", "menu", "HilfezurHilfe1", HELP_HELPONHELP, 0, "hilfezurhilfe.html");
    }

    void commands() {
        QFETCH(QString, kind);
        QFETCH(QString, what);
        QFETCH(QString, window);
        QFETCH(int, command);
        QFETCH(int, data);
        QFETCH(QString, page);

        // Gives the command the way the row says: by button, by menu item or by key.
        Give(kind, what);
        if (!window.isEmpty()) {
            // The window must open without a help viewer being created on the side.
            QTRY_VERIFY(Window(window)->isVisible());
            QVERIFY(Viewer() == nullptr);
            return;
        }
        ExpectHelpRequest(command, data, page);
        // Requests for the finder must also switch the viewer to its index tab.
        if (command == HELP_FINDER) {
            auto* tabs = Viewer()->findChild<QTabWidget*>(QStringLiteral("HelpTabs"));
            QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("IndexPage"));
        }
    }

    // Every one of these windows must already exist right after start-up, so Window finds it, yet
    // none of them may be shown.
    void windowsStartHidden() {
        const QStringList hidden = {"TVerbenQuiz",      "TNomenmodulform",    "TAboutBox",
                                    "TVerbmodul",       "TAusgabePassiv",     "TAusgabeAktiv",
                                    "TFrageform",       "TQuizcontrol",       "TAusgabeDeklination",
                                    "TAuswertungsForm", "TQuizEinstellungen", "TNounQuizControl",
                                    "TFrageform2",      "TFragenliste"};
        for (const QString& name : hidden) {
            QWidget* window = Window(name);
            QVERIFY2(window != nullptr, qPrintable(name));
            QVERIFY2(!window->isVisible(), qPrintable(name));
        }
        QVERIFY(Main()->isVisible());
    }

    // The module, table and quiz windows are windows of their own, not
    // children of the main window that the window manager keeps above it:
    // the main window comes to their front.
    void mainWindowComesToTheFront_data() {
        QTest::addColumn<QString>("window");
        for (const char* name :
             {"TVerbmodul", "TAusgabeAktiv", "TAusgabePassiv", "TNomenmodulform",
              "TAusgabeDeklination", "TVerbenQuiz", "TQuizEinstellungen", "TQuizcontrol",
              "TFrageform", "TNounQuizControl", "TFrageform2", "TAuswertungsForm"}) {
            QTest::newRow(name) << name;
        }
    }

    void mainWindowComesToTheFront() {
        QFETCH(QString, window);
        QWidget* shown = Window(window);
        QVERIFY(shown != nullptr);
        // A parentless top-level window of plain Qt::Window type can end up behind the main
        // window. The comment below explains why a dialog type would not.
        QCOMPARE(shown->parentWidget(), nullptr);
        // A dialog without a parent is marked on X11 as belonging to the
        // whole program, which window managers keep above the main window.
        QCOMPARE(shown->windowType(), Qt::Window);
        // The window must stay visible after the main window takes activation back.
        Activate(shown);
        Activate(Main());
        QVERIFY(shown->isVisible());
    }

    // "edit" names a line edit inside the window that receives typed text, so the test can check
    // that the text survives.
    void showingAVisibleWindowChangesNothing_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("edit"); // empty: none to type into
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("what");

        QTest::newRow("verb module, button") << "TVerbmodul"
                                             << "Wortstamm"
                                             << "button"
                                             << "ToolButton4";
        QTest::newRow("verb module, menu") << "TVerbmodul"
                                           << "Wortstamm"
                                           << "menu"
                                           << "Verbenmodul1";
        QTest::newRow("verb module, Alt+V") << "TVerbmodul"
                                            << "Wortstamm"
                                            << "key"
                                            << "Alt+V";
        QTest::newRow("noun module, button") << "TNomenmodulform"
                                             << "NominativSing"
                                             << "button"
                                             << "ToolButton7";
        QTest::newRow("noun module, Alt+S") << "TNomenmodulform"
                                            << "NominativSing"
                                            << "key"
                                            << "Alt+S";
        QTest::newRow("verb quiz settings, menu") << "TVerbenQuiz"
                                                  << ""
                                                  << "menu"
                                                  << "VerbenQuiz1";
        QTest::newRow("noun quiz settings, button") << "TQuizEinstellungen"
                                                    << ""
                                                    << "button"
                                                    << "ToolButton13";
        QTest::newRow("About box, menu") << "TAboutBox"
                                         << ""
                                         << "menu"
                                         << "Info1";
    }

    void showingAVisibleWindowChangesNothing() {
        QFETCH(QString, window);
        QFETCH(QString, edit);
        QFETCH(QString, kind);
        QFETCH(QString, what);

        // The first command opens the window. It is then changed in ways a second opening would
        // undo: text is typed into it and it is moved by 17,11 pixels from where it was placed.
        Give(kind, what);
        QWidget* shown = Window(window);
        QTRY_VERIFY(shown->isVisible());
        auto* field = edit.isEmpty() ? nullptr : shown->findChild<QLineEdit*>(edit);
        if (field != nullptr) {
            QTest::keyClicks(field, QStringLiteral("laud"));
        }
        shown->move(shown->pos() + QPoint(17, 11));
        const QPoint place = shown->pos();
        // The main window is activated again so the second command comes from there, as it would
        // from a user.
        Activate(Main());

        Give(kind, what);
        // The second command must bring the existing window to the front, without reopening it,
        // moving it, creating a second top-level window of the same name, or clearing the typed
        // text.
        QTRY_VERIFY(QApplication::activeWindow() == shown);
        QVERIFY(shown->isVisible());
        QCOMPARE(shown->pos(), place);
        const QWidgetList windows = QApplication::topLevelWidgets();
        QCOMPARE(std::count_if(windows.begin(), windows.end(),
                               [&](const QWidget* w) { return w->objectName() == window; }),
                 1);
        if (field != nullptr) {
            QCOMPARE(field->text(), QStringLiteral("laud"));
        }
    }

    // --- the main menu's shortcuts in every window -------------------

    void shortcutsInEveryWindow_data() {
        QTest::addColumn<QString>("active");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("window"); // empty: the help contents

        const QStringList windows = {"TMainWindowForm", "TVerbmodul", "TAboutBox", "TFrageform",
                                     "TAusgabeDeklination"};
        const QList<QPair<QString, QString>> keys = {
            {"Alt+V", "TVerbmodul"}, {"Alt+S", "TNomenmodulform"}, {"F1", ""}};
        for (const QString& active : windows) {
            for (const auto& [sequence, window] : keys) {
                QTest::addRow("%s in %s", qPrintable(sequence), qPrintable(active))
                    << active << sequence << window;
            }
        }
    }

    void shortcutsInEveryWindow() {
        QFETCH(QString, active);
        QFETCH(QString, keys);
        QFETCH(QString, window);

        // Activate shows the window first, so windows that start hidden, such as TFrageform, work
        // as the starting point.
        Activate(Window(active));
        PressInActiveWindow(QKeySequence(keys));
        if (window.isEmpty()) {
            ExpectHelpRequest(HELP_CONTENTS, 0, QStringLiteral("index.html"));
        } else {
            QTRY_VERIFY(Window(window)->isVisible());
        }
        // The window the keys were pressed in stays open.
        QVERIFY(Window(active)->isVisible());
    }

    // --- ending the program ------------------------------------------

    void endingTheProgram_data() {
        QTest::addColumn<QString>("active"); // window to start in
        QTest::addColumn<QString>("kind");   // "button", "menu", "key" or "close"
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("atOnce"); // no window is closed on the way

        QTest::newRow("Beenden") << "TMainWindowForm"
                                 << "menu"
                                 << "Beenden1" << true;
        QTest::newRow("quit button") << "TMainWindowForm"
                                     << "button"
                                     << "ToolButton1" << true;
        QTest::newRow("Alt+F4 in the main window") << "TMainWindowForm"
                                                   << "key"
                                                   << "Alt+F4" << true;
        QTest::newRow("Alt+F4 in the verb module") << "TVerbmodul"
                                                   << "key"
                                                   << "Alt+F4" << true;
        QTest::newRow("Alt+F4 in the noun module") << "TNomenmodulform"
                                                   << "key"
                                                   << "Alt+F4" << true;
        QTest::newRow("Alt+F4 in the About box") << "TAboutBox"
                                                 << "key"
                                                 << "Alt+F4" << true;
        QTest::newRow("Alt+F4 in a question window") << "TFrageform"
                                                     << "key"
                                                     << "Alt+F4" << true;
        QTest::newRow("Alt+F4 in the help viewer") << "HelpViewer"
                                                   << "key"
                                                   << "Alt+F4" << true;
        QTest::newRow("closing the main window") << "TMainWindowForm"
                                                 << "close"
                                                 << "" << false;
    }

    // Runs the program's event loop and ends it the way the row says; the
    // loop must return 0 well before the watchdog ends it with 99.
    void endingTheProgram() {
        QFETCH(QString, active);
        QFETCH(QString, kind);
        QFETCH(QString, what);
        QFETCH(bool, atOnce);

        // The help viewer exists only after a help request, so it is created and shown before it
        // can be the starting window.
        if (active == QLatin1String("HelpViewer")) {
            Main()->ShowHelp(HELP_CONTENTS, 0);
        }
        QWidget* start = Window(active);
        Activate(start);
        // If the command never ends the loop, the watchdog leaves it after 10 seconds with 99, and
        // the QCOMPARE below fails instead of the test hanging.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        watchdog.start(10000);
        // QCoreApplication::exit does nothing while no event loop runs, so the command is queued
        // to run once exec has started. The lambda captures the local strings by reference, which
        // is valid because exec returns inside this function.
        QTimer::singleShot(0, this, [&] {
            if (kind == QLatin1String("close")) {
                Main()->close();
            } else {
                Give(kind, what);
            }
        });
        // The loop's return value is the code passed to exit, so 0 means the program ended itself
        // normally.
        QCOMPARE(QCoreApplication::exec(), 0);
        watchdog.stop();
        if (atOnce) {
            QVERIFY(start->isVisible());
            QVERIFY(Main()->isVisible());
        }
    }

    // --- the About box -----------------------------------------------

    void aboutBoxContents() {
        Main()->ShowInfo();
        auto* box = qobject_cast<QDialog*>(Window(QStringLiteral("TAboutBox")));
        QTRY_VERIFY(box->isVisible());
        QCOMPARE(box->windowTitle(), QStringLiteral("Info ..."));
        QCOMPARE(box->size(), QSize(298, 209));
        // Equal minimum and maximum sizes keep the box from being resized.
        QCOMPARE(box->minimumSize(), box->maximumSize());
        const auto text = [box](const char* name) {
            return box->findChild<QLabel*>(QString::fromLatin1(name))->text();
        };
        QCOMPARE(text("ProductName"), QStringLiteral("Sermora!"));
        QCOMPARE(text("Version"), QStringLiteral("Version 1.02"));
        QCOMPARE(text("Comments"), QStringLiteral("Dieses Programm wurde programmiert von"));
        QVERIFY(!text("Label2").isEmpty());
        QVERIFY(text("Copyright").contains(QStringLiteral("2026")));
        auto* product = box->findChild<QLabel*>(QStringLiteral("ProductName"));
        QCOMPARE(product->font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(product->font().pixelSize(), 21);
        auto* author = box->findChild<QLabel*>(QStringLiteral("Label2"));
        QCOMPARE(author->palette().color(author->foregroundRole()), QColor(Qt::red));
        auto* ok = box->findChild<QPushButton*>(QStringLiteral("OKButton"));
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        // As the default button, OK is triggered by Enter, which aboutBoxOnlyHides uses.
        QVERIFY(ok->isDefault());
        QCOMPARE(box->findChild<QLabel*>(QStringLiteral("ProgramIcon"))->size(), QSize(65, 57));
        // Unlike the main window, the box is centred on the whole screen, not on the available
        // area.
        QVERIFY(IsCentred(box, box->screen()->geometry()));
    }

    void aboutBoxOnlyHides_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("OK button") << "OK";
        QTest::newRow("close box") << "close";
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("Escape") << "Escape";
    }

    // Opens the About box, dismisses it in the row's way, then opens it again from the menu.
    void aboutBoxOnlyHides() {
        QFETCH(QString, how);
        QTest::mouseClick(Control<QToolButton>(QStringLiteral("ToolButton10")), Qt::LeftButton);
        // QPointer becomes null if the box is deleted, so it tells hiding apart from destroying
        // the box.
        QPointer<QWidget> box = Window(QStringLiteral("TAboutBox"));
        QTRY_VERIFY(box->isVisible());
        Activate(box);
        const QString author = box->findChild<QLabel*>(QStringLiteral("Label2"))->text();
        if (how == QLatin1String("OK")) {
            QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("OKButton")),
                              Qt::LeftButton);
        } else if (how == QLatin1String("close")) {
            QVERIFY(box->close());
        } else {
            // Return triggers the default OK button, and Escape rejects the dialog.
            QTest::keyClick(box, how == QLatin1String("Enter") ? Qt::Key_Return : Qt::Key_Escape);
        }
        QTRY_VERIFY(!box->isVisible());
        // The box object must survive being dismissed.
        QVERIFY(!box.isNull());
        QVERIFY(Main()->isVisible());

        ChooseMenuItem(QStringLiteral("Info1"));
        QTRY_VERIFY(box->isVisible());
        // Reopening must show the same object with the same author text, and the main window must
        // still hold exactly one TAboutBox.
        QCOMPARE(box->findChild<QLabel*>(QStringLiteral("Label2"))->text(), author);
        QCOMPARE(Main()->findChildren<QWidget*>(QStringLiteral("TAboutBox")).size(), 1);
    }

    // --- the help viewer ---------------------------------------------

    void helpTopics_data() {
        // Maps each help context number to the page file it must open and that page's title.
        QTest::addColumn<int>("context");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");

        QTest::newRow("main window") << 1 << "hauptfenster.html"
                                     << "Das Hauptfenster";
        QTest::newRow("verb module") << 12 << "verbenmodul.html"
                                     << "Das Verbenmodul";
        QTest::newRow("conjugation tables") << 13 << "konjugationstabellen.html"
                                            << "Die Konjugationstabellen";
        QTest::newRow("noun module") << 22 << "substantivmodul.html"
                                     << "Das Substantivmodul";
        QTest::newRow("declension table") << 23 << "deklinationstabelle.html"
                                          << "Die Deklinationstabelle";
        QTest::newRow("verb quiz settings") << 32 << "verbenquiz.html"
                                            << "Das Verben-Quiz einstellen";
        QTest::newRow("quiz windows") << 33 << "quizablauf.html"
                                      << "Fragen beantworten und die Quizkontrolle";
        QTest::newRow("noun quiz settings") << 34 << "substantivquiz.html"
                                            << "Das Substantiv-Quiz einstellen";
        QTest::newRow("evaluation") << 35 << "auswertung.html"
                                    << "Die Auswertung und deine Note";
        QTest::newRow("printing") << 41 << "drucken.html"
                                  << "Drucken";
    }

    void helpTopics() {
        QFETCH(int, context);
        QFETCH(QString, page);
        QFETCH(QString, title);

        // Checks that each context number shows its page, with the page's title and heading,
        // marked in the contents tree.
        Main()->ShowHelp(HELP_CONTEXT, context);
        ExpectHelpRequest(HELP_CONTEXT, context, page);
        QCOMPARE(Browser()->documentTitle(), title);
        // The page's own heading arrived, not just its address.
        QVERIFY(Browser()->toPlainText().startsWith(title));
        // The contents tree marks the page shown.
        auto* contents = Viewer()->findChild<QAbstractItemView*>(QStringLiteral("HelpContents"));
        // The tree can select its item after the page loads, so the test waits for the current
        // item's text.
        QTRY_COMPARE(contents->currentIndex().data().toString(), title);
    }

    // One viewer for every request: the contents tree follows each page.
    void contentsFollowThePage() {
        // Reads the text of the contents tree's current item in whatever viewer exists at the
        // time.
        auto current = [this] {
            return Viewer()
                ->findChild<QAbstractItemView*>(QStringLiteral("HelpContents"))
                ->currentIndex()
                .data()
                .toString();
        };
        // Three requests in a row go to the same viewer, and each must move the tree's selection
        // to the new page.
        Main()->ShowHelp(HELP_CONTEXT, 22);
        QTRY_COMPARE(current(), QStringLiteral("Das Substantivmodul"));
        Main()->ShowHelp(HELP_CONTEXT, 23);
        QTRY_COMPARE(current(), QStringLiteral("Die Deklinationstabelle"));
        Main()->ShowHelp(HELP_CONTENTS, 0);
        // The contents page's tree entry carries this title, with an en dash.
        QTRY_COMPARE(current(), QStringLiteral("Sermora! – Hilfe"));
    }

    void unknownHelpNumber() {
        // Number 99 belongs to no topic. The viewer must still open, report the request and show a
        // message naming the number.
        Main()->ShowHelp(HELP_CONTEXT, 99);
        ExpectHelpRequest(HELP_CONTEXT, 99, QString());
        QVERIFY(Browser()->toPlainText().contains(QStringLiteral("Hilfenummer 99")));
    }

    void windowHelp_data() {
        // A context of 0 means the window has no help, so no viewer may be created for it.
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("context"); // 0: no help request
        QTest::newRow("main window") << "TMainWindowForm" << 1;
        QTest::newRow("verb module") << "TVerbmodul" << 12;
        QTest::newRow("noun module") << "TNomenmodulform" << 22;
        QTest::newRow("question window") << "TFrageform" << 33;
        QTest::newRow("About box") << "TAboutBox" << 0;
    }

    void windowHelp() {
        QFETCH(QString, window);
        QFETCH(int, context);
        // ShowWindowHelp is given the window itself, and each window maps to its own context
        // number.
        Main()->ShowWindowHelp(Window(window));
        if (context == 0) {
            QVERIFY(Viewer() == nullptr);
        } else {
            ExpectHelpRequest(HELP_CONTEXT, context, QString());
            QVERIFY(!Browser()->source().isEmpty());
        }
    }

    // Checks that the help viewer is one window that survives being closed.
    void helpViewerIsOneWindow() {
        QVERIFY(Viewer() == nullptr);
        Main()->ShowHelp(HELP_CONTENTS, 0);
        QPointer<QWidget> viewer = Viewer();
        QTRY_VERIFY(viewer->isVisible());
        // Closing only hides the viewer: the QPointer stays valid.
        QVERIFY(viewer->close());
        QVERIFY(!viewer.isNull() && !viewer->isVisible());
        // A new request shows the same viewer again, with no second one created.
        Main()->ShowHelp(HELP_CONTEXT, 12);
        QTRY_VERIFY(viewer->isVisible());
        QCOMPARE(Main()->findChildren<QWidget*>(QStringLiteral("HelpViewer")).size(), 1);
        // Back to the page shown before.
        auto* back = viewer->findChild<QToolButton*>(QStringLiteral("HelpBack"));
        // The history from before the close is kept, so Back leads to the contents page.
        QVERIFY(back->isEnabled());
        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(Browser()->source().fileName(), QStringLiteral("index.html"));
    }

    // Works through the viewer's three tabs in turn: contents, index and search.
    void helpContentsIndexAndSearch() {
        Main()->Inhalt1Click();
        QTRY_VERIFY(Viewer() != nullptr && Viewer()->isVisible());
        auto* contents = Viewer()->findChild<QAbstractItemView*>(QStringLiteral("HelpContents"));
        // The tree is filled after the viewer opens, so the test waits for rows.
        QTRY_VERIFY(contents->model()->rowCount() > 0);
        QCOMPARE(contents->model()->index(0, 0).data().toString(),
                 QStringLiteral("Sermora! – Hilfe"));

        auto* index = Viewer()->findChild<QAbstractItemView*>(QStringLiteral("HelpIndex"));
        QTRY_VERIFY(index->model()->rowCount() > 0);
        auto* filter = Viewer()->findChild<QLineEdit*>(QStringLiteral("IndexFilter"));
        // Typing into the index filter and pressing Return opens the best match, which for this
        // word is the noun module page.
        QTest::keyClicks(filter, QStringLiteral("Computer"));
        QTest::keyClick(filter, Qt::Key_Return);
        QTRY_COMPARE(Browser()->source().fileName(), QStringLiteral("substantivmodul.html"));

        auto* tabs = Viewer()->findChild<QTabWidget*>(QStringLiteral("HelpTabs"));
        // Tab 2 is taken to be the search tab, going by its position.
        tabs->setCurrentIndex(2);
        auto* input = Viewer()->findChild<QLineEdit*>(QStringLiteral("SearchInput"));
        QTest::keyClicks(input, QStringLiteral("Zensur"));
        QTest::mouseClick(Viewer()->findChild<QPushButton*>(QStringLiteral("SearchButton")),
                          Qt::LeftButton);
        auto* results = Viewer()->findChild<QListWidget*>(QStringLiteral("SearchResults"));
        const QString evaluation = QStringLiteral("Die Auswertung und deine Note");
        // Full-text search can take longer than the 5-second default of QTRY_, so the wait is
        // raised to 15 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!results->findItems(evaluation, Qt::MatchExactly).isEmpty(),
                                 15000);
        QListWidgetItem* hit = results->findItems(evaluation, Qt::MatchExactly).first();
        // The hit is clicked inside the list's viewport, because item rectangles are in viewport
        // coordinates.
        QTest::mouseClick(results->viewport(), Qt::LeftButton, {},
                          results->visualItemRect(hit).center());
        QTRY_COMPARE(Browser()->source().fileName(), QStringLiteral("auswertung.html"));
    }

    void helpSearch_data() {
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("title"); // of a page among the hits
        QTest::newRow("Konjugation") << "Konjugation"
                                     << "Die Konjugationstabellen";
        QTest::newRow("Ablativ") << "Ablativ"
                                 << "Die Deklinationstabelle";
    }

    // The words pupils look for find the pages that explain them.
    void helpSearch() {
        QFETCH(QString, words);
        QFETCH(QString, title);
        Main()->Inhalt1Click();
        QTRY_VERIFY(Viewer() != nullptr && Viewer()->isVisible());
        auto* input = Viewer()->findChild<QLineEdit*>(QStringLiteral("SearchInput"));
        input->setText(words);
        QTest::keyClick(input, Qt::Key_Return);
        auto* results = Viewer()->findChild<QListWidget*>(QStringLiteral("SearchResults"));
        QTRY_VERIFY_WITH_TIMEOUT(!results->findItems(title, Qt::MatchExactly).isEmpty(), 15000);
    }

    void missingHelpFile_data() {
        // Three kinds of broken help file: none at that path, a file that is not a help
        // collection, and a collection copied without the pages it refers to.
        QTest::addColumn<QString>("kind");
        QTest::newRow("no such file") << "missing";
        QTest::newRow("not a help collection") << "garbage";
        QTest::newRow("collection without its help pages") << "orphan";
    }

    void missingHelpFile() {
        QFETCH(QString, kind);
        // The temporary folder and everything in it are removed when the test ends.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QString helpFile = folder.filePath(QStringLiteral("sermora.qhc"));
        QString named = helpFile; // the path the message must name
        if (kind == QLatin1String("garbage")) {
            // The QFile closes and flushes when its block ends, so the file is complete before the
            // program reads it.
            QFile file(helpFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("keine Hilfe");
        } else if (kind == QLatin1String("orphan")) {
            // A collection whose help file is gone is no help file either.
            QVERIFY(QFile::copy(Main()->HelpFile(), helpFile));
        }
        // The new help file is set before any help is asked for, so the first request already uses
        // it.
        Main()->SetHelpFile(helpFile);

        PressInActiveWindow(QKeySequence(Qt::Key_F1));
        // With a broken help file the viewer still opens and reports the request, but it shows a
        // message page instead of a help page.
        ExpectHelpRequest(HELP_CONTENTS, 0, QString());
        const QString message = Browser()->toPlainText();
        // The message names the file in the platform's native path form.
        QVERIFY2(message.contains(QDir::toNativeSeparators(named)), qPrintable(message));
        QVERIFY(message.contains(QStringLiteral("Hilfedatei")));

        // The program goes on: windows open, and help can be asked again.
        Activate(Main());
        QTest::mouseClick(Control<QToolButton>(QStringLiteral("ToolButton4")), Qt::LeftButton);
        QTRY_VERIFY(Window(QStringLiteral("TVerbmodul"))->isVisible());
        // A second help request with the same broken file gives the same kind of message, now for
        // context 41.
        Main()->Drucken1Click();
        ExpectHelpRequest(HELP_CONTEXT, 41, QString());
        QVERIFY(Browser()->toPlainText().contains(QDir::toNativeSeparators(named)));
    }
};

// QTEST_MAIN creates the QApplication and runs every private slot as a test. The moc include is
// needed because a Q_OBJECT class is defined in this file.
QTEST_MAIN(TstMainWindow)
#include "tst_mainwindow.moc"
