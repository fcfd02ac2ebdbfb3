// SPDX-License-Identifier: GPL-3.0-or-later
// The help of an installed program: scripts/check-install.sh copies this
// test into <prefix>/bin of a fresh install and runs it there, so that the
// program's windows look for their help relative to that folder exactly as
// the installed program does. It is no CTest test: in the build tree it
// would only check the build tree.

#include "app/HelpViewer.h"
#include "app/MainWindowNew.h"
#include "app/Program.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHelpEngineCore>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QtTest>

#include <memory>

using namespace sermora;

namespace {

// <prefix>/share/sermora/help of the prefix this test was copied into.
QString InstalledHelpFolder() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../share/sermora/help"));
}

// Whether `path` names a file inside `folder`.
bool Inside(const QString& path, const QString& folder) {
    const QString file = QFileInfo(path).canonicalFilePath();
    const QString root = QFileInfo(folder).canonicalFilePath();
    return !file.isEmpty() && !root.isEmpty() && file.startsWith(root + QLatin1Char('/'));
}

} // namespace

class TstInstalledHelp : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Program> App;

    TMainWindowForm* Main() const { return App->windows().MainWindowForm; }
    QWidget* Viewer() const {
        return Main()->findChild<QWidget*>(QStringLiteral("HelpViewer"),
                                           Qt::FindDirectChildrenOnly);
    }
    QTextBrowser* Browser() const {
        return Viewer()->findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"));
    }

private Q_SLOTS:
    // One program for all requests, as a user has it: one viewer, one
    // search index.
    void initTestCase() {
        App = std::make_unique<Program>(1);
        App->show();
    }

    void cleanupTestCase() { App.reset(); }

    // The program looks for the help beside itself, and the collection it
    // finds there refers to the pages installed with it, not to the build
    // tree they were made in.
    void helpFileOfThePrefix() {
        const QString folder = InstalledHelpFolder();
        QCOMPARE(QFileInfo(Main()->HelpFile()).canonicalFilePath(),
                 QFileInfo(folder + QStringLiteral("/sermora.qhc")).canonicalFilePath());

        QHelpEngineCore collection(Main()->HelpFile());
        collection.setReadOnly(true);
        QVERIFY(collection.setupData());
        const QStringList names = collection.registeredDocumentations();
        QCOMPARE(names.size(), 1);
        const QString pages = collection.documentationFileName(names.first());
        QVERIFY2(Inside(pages, folder), qPrintable(pages));
    }

    void topics_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("data");
        QTest::addColumn<QString>("page");

        QTest::newRow("contents") << int(HELP_CONTENTS) << 0 << "index.html";
        QTest::newRow("help on help") << int(HELP_HELPONHELP) << 0 << "hilfezurhilfe.html";
        QTest::newRow("main window") << int(HELP_CONTEXT) << 1 << "hauptfenster.html";
        QTest::newRow("verb module") << int(HELP_CONTEXT) << 12 << "verbenmodul.html";
        QTest::newRow("declension table") << int(HELP_CONTEXT) << 23 << "deklinationstabelle.html";
        QTest::newRow("evaluation") << int(HELP_CONTEXT) << 35 << "auswertung.html";
    }

    // Each request opens its page from the installed help, with the page's
    // own text (a missing or unreadable help file shows a message instead).
    void topics() {
        QFETCH(int, command);
        QFETCH(int, data);
        QFETCH(QString, page);

        Main()->ShowHelp(command, data);
        QVERIFY(Viewer() != nullptr && Viewer()->isVisible());
        QCOMPARE(Browser()->source().scheme(), QStringLiteral("qthelp"));
        QCOMPARE(Browser()->source().fileName(), page);
        QVERIFY(!Browser()->documentTitle().isEmpty());
        QVERIFY(!Browser()->toPlainText().contains(QStringLiteral("Hilfe nicht verfügbar")));
    }

    void search_data() {
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("title"); // of a page among the hits
        QTest::newRow("Zensur") << "Zensur"
                                << "Die Auswertung und deine Note";
        QTest::newRow("Konjugation") << "Konjugation"
                                     << "Die Konjugationstabellen";
    }

    // The full-text search builds its index from the installed pages in the
    // user's cache and finds a page.
    void search() {
        QFETCH(QString, words);
        QFETCH(QString, title);
        Main()->ShowHelp(HELP_FINDER, 0);
        // The engine reads contents, index and search index in the
        // background; a search typed before it has begun finds nothing.
        auto* contents = Viewer()->findChild<QAbstractItemView*>(QStringLiteral("HelpContents"));
        auto* index = Viewer()->findChild<QAbstractItemView*>(QStringLiteral("HelpIndex"));
        QTRY_VERIFY(contents->model()->rowCount() > 0 && index->model()->rowCount() > 0);
        auto* tabs = Viewer()->findChild<QTabWidget*>(QStringLiteral("HelpTabs"));
        tabs->setCurrentIndex(tabs->count() - 1);
        auto* input = Viewer()->findChild<QLineEdit*>(QStringLiteral("SearchInput"));
        input->setText(words);
        QTest::keyClick(input, Qt::Key_Return);
        auto* results = Viewer()->findChild<QListWidget*>(QStringLiteral("SearchResults"));
        QTRY_VERIFY_WITH_TIMEOUT(!results->findItems(title, Qt::MatchExactly).isEmpty(), 15000);
    }
};

QTEST_MAIN(TstInstalledHelp)
#include "tst_installedhelp.moc"
