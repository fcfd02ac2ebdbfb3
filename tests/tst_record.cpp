// SPDX-License-Identifier: GPL-3.0-or-later
// The record of the quiz runs: a run stored and read back whole, the files
// it must not lose or harm (damaged, another program's, a newer version's,
// a folder it cannot write), a writer killed at random moments, and two
// programs writing at once.
//
//   tst_record --writer <file> <runs> <tag>   stores <runs> runs (0: for ever)

#include "app/RunDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <unistd.h>

using namespace sermora;

namespace {

// Builds a run of `questions` questions whose verdicts alternate, odd numbers Wrong and even
// numbers Right, with Correct set to questions / 2. For example, 3 questions give Correct 1, with
// questions 1 and 3 Wrong and question 2 Right. The tag is appended to Task, so runs from
// different writers differ in that field.
TStoredRun SampleRun(const std::string& tag, int questions) {
    TStoredRun run;
    run.When = "2026-12-07T10:15:00";
    run.Quiz = "Verben-Quiz";
    run.Task = "Präsens, Perfekt; a-Konj. " + tag;
    run.Settings = "10 Fragen";
    run.Source = "Grundwortschatz";
    run.Correct = questions / 2;
    run.Percent = 50;
    run.Grade.assign(1, '4'); // g++ 12 at -O3 warns falsely about a copy of "4"
    for (int n = 1; n <= questions; ++n) {
        run.Questions.push_back({n, "1. Person Indikativ Perfekt Aktiv Singular von laudare",
                                 n % 2 == 0 ? "laudavi" : "laudabam", "laudavi",
                                 n % 2 == 0 ? TStoredVerdict::Right : TStoredVerdict::Wrong,
                                 "laudare", "Perfekt, Indikativ, Aktiv", ""});
    }
    return run;
}

// Entry point of the child process started with --writer. args[2] is the file, args[3] the number
// of runs and args[4] the tag. Each stored run has 20 questions. With 0 runs the loop ends only on
// a failed Store or when the process is killed. The first failed Store exits with 1, which the
// parent's exit-code check then sees.
int RunWriter(const QStringList& args) {
    TRunDatabase record(args.value(2));
    const int runs = args.value(3).toInt();
    for (int n = 0; runs == 0 || n < runs; ++n) {
        if (!record.Store(SampleRun(args.value(4).toStdString(), 20))) {
            return 1;
        }
    }
    return 0;
}

// Runs `sql` on `file` through a connection of its own.
QVariant Ask(const QString& file, const QString& sql) {
    QVariant answer;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("ask"));
        db.setDatabaseName(file);
        db.open();
        QSqlQuery query(db);
        if (query.exec(sql) && query.next()) {
            answer = query.value(0);
        }
        db.close();
    }
    // The connection and query live in the inner block so that they are destroyed first. Qt's
    // removeDatabase expects no QSqlDatabase copy of that name to be alive, and the fixed name
    // "ask" can then be reused by the next call.
    QSqlDatabase::removeDatabase(QStringLiteral("ask"));
    return answer;
}

// Starts this same executable in --writer mode. The caller owns the returned QProcess and must
// delete it. Waiting for the start gives the process an id before the caller sends a signal to it.
QProcess* StartWriter(const QString& file, int runs, const QString& tag) {
    auto* writer = new QProcess;
    writer->start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--writer"), file, QString::number(runs), tag});
    writer->waitForStarted();
    return writer;
}

} // namespace

class TestRecord : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void StoresAndReadsARun() {
        QTemporaryDir dir;
        // The sub folder does not exist yet, so IsOpen being true shows that the record creates
        // missing folders.
        const QString file = dir.filePath(QStringLiteral("sub/lernstand.sqlite"));
        {
            // This record is destroyed at the end of its block before `again` opens the same file,
            // so the read-back goes through a fresh object.
            TRunDatabase record(file);
            QVERIFY2(record.IsOpen(), qPrintable(record.Problem()));
            QVERIFY(!record.HoldsRuns());
            QVERIFY(record.Store(SampleRun("ä", 3)));
        }
        TRunDatabase again(file);
        QVERIFY(again.HoldsRuns());
        const std::vector<TStoredRun> runs = again.Runs();
        QCOMPARE(runs.size(), 1U);
        const TStoredRun expected = SampleRun("ä", 3);
        QCOMPARE(runs[0].Task, expected.Task);
        QCOMPARE(runs[0].Grade, "4");
        QCOMPARE(runs[0].Questions.size(), 3U);
        for (std::size_t i = 0; i < 3; ++i) {
            QCOMPARE(runs[0].Questions[i].Given, expected.Questions[i].Given);
            QCOMPARE(runs[0].Questions[i].Verdict, expected.Questions[i].Verdict);
            QCOMPARE(runs[0].Questions[i].Form, expected.Questions[i].Form);
        }
        // The stored schema version is read straight from the file header through a separate
        // connection.
        QCOMPARE(Ask(file, QStringLiteral("PRAGMA user_version")).toInt(), RunSchemaVersion);
        // Clear must empty the record but keep the file in place.
        QVERIFY(again.Clear());
        QVERIFY(!again.HoldsRuns());
        QVERIFY(QFile::exists(file));
    }

    // What the record does with a file or folder it cannot use: it says
    // so, keeps the pupil's file (aside, under a new name, when damaged or
    // foreign) and either starts anew or stores nothing.
    void KeepsWhatItCannotUse_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("opens");     // a new record begins
        QTest::addColumn<QString>("keptAs"); // part of the kept file's name
        // Only damaged and foreign files are expected to be moved aside. For the other rows the
        // original, if there is one, must stay byte for byte.
        QTest::newRow("damaged file") << "damaged" << true << "beschaedigt";
        QTest::newRow("other program's file") << "foreign" << true << "fremd";
        QTest::newRow("newer version's file") << "newer" << false << "";
        QTest::newRow("folder cannot be made") << "nofolder" << false << "";
        QTest::newRow("read-only folder") << "readonly" << false << "";
    }

    void KeepsWhatItCannotUse() {
        QFETCH(QString, fault);
        QFETCH(bool, opens);
        QFETCH(QString, keptAs);
        QTemporaryDir dir;
        QString file = dir.filePath(QStringLiteral("lernstand.sqlite"));
        QByteArray before;
        if (fault == QStringLiteral("damaged")) {
            {
                TRunDatabase record(file);
                QVERIFY(record.Store(SampleRun("x", 30)));
            }
            QFile damaged(file);
            QVERIFY(damaged.open(QIODevice::ReadWrite));
            // Overwrites 3000 bytes from offset 100 of a file holding a 30-question run.
            damaged.seek(100);
            damaged.write(QByteArray(3000, '\xA5'));
        } else if (fault == QStringLiteral("foreign")) {
            // Creates a valid SQLite file holding only an unrelated table.
            Ask(file, QStringLiteral("CREATE TABLE addresses (name TEXT)"));
        } else if (fault == QStringLiteral("newer")) {
            // Stamps the record's own application id but a schema version one above the known one.
            // The file is then recognised but must be refused, and nothing is moved aside.
            Ask(file, QStringLiteral("PRAGMA application_id=%1").arg(RunApplicationId));
            Ask(file, QStringLiteral("PRAGMA user_version=%1").arg(RunSchemaVersion + 1));
        } else if (fault == QStringLiteral("nofolder")) {
            // A plain file named "plain" sits where the folder would have to be created, so the
            // record's folder cannot be made.
            QFile plain(dir.filePath(QStringLiteral("plain")));
            QVERIFY(plain.open(QIODevice::WriteOnly));
            file = dir.filePath(QStringLiteral("plain/lernstand.sqlite"));
        } else if (fault == QStringLiteral("readonly")) {
            // Permission bits do not stop root, so this row could not fail as intended.
            if (geteuid() == 0) {
                QSKIP("root writes into a read-only folder");
            }
            QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        }
        // `before` is read after any damage, so the comparisons use the file exactly as the record
        // found it. It stays empty for nofolder and readonly, where no file exists.
        QFile original(file);
        if (original.open(QIODevice::ReadOnly)) {
            before = original.readAll();
            original.close();
        }
        {
            TRunDatabase record(file);
            QCOMPARE(record.IsOpen(), opens);
            QVERIFY(!record.Problem().isEmpty());
            // The problem text must name the path in native separators, so on Windows the
            // backslash form is expected.
            QVERIFY(record.Problem().contains(QDir::toNativeSeparators(file)));
            // Storing must succeed exactly when a new record was opened.
            QCOMPARE(record.Store(SampleRun("y", 2)), opens);
        }
        // Gives write permission back so the folder can be listed, read and removed by
        // QTemporaryDir.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (!keptAs.isEmpty()) {
            // Exactly one file whose name contains keptAs and ends in .sqlite must exist, holding
            // the old bytes. A fresh, sound file must then stand at the original path.
            const QStringList kept =
                QDir(dir.path())
                    .entryList({QStringLiteral("*") + keptAs + QStringLiteral("*.sqlite")});
            QCOMPARE(kept.size(), 1);
            QFile aside(dir.filePath(kept[0]));
            QVERIFY(aside.open(QIODevice::ReadOnly));
            QCOMPARE(aside.readAll(), before);
            QCOMPARE(Ask(file, QStringLiteral("PRAGMA integrity_check")).toString(), "ok");
        } else if (!before.isEmpty()) {
            QFile same(file);
            QVERIFY(same.open(QIODevice::ReadOnly));
            QCOMPARE(same.readAll(), before);
        }
    }

    // A writer killed at random moments leaves only whole runs and a sound
    // file.
    void SurvivesAKilledWriter() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("lernstand.sqlite"));
        // Six writers in turn, each storing without end, are killed with SIGKILL after 100 to 399
        // ms. SIGKILL cannot be caught, so no cleanup runs in the writer.
        for (int kill = 0; kill < 6; ++kill) {
            QProcess* writer = StartWriter(file, 0, QStringLiteral("k"));
            QTest::qWait(100 + QRandomGenerator::global()->bounded(300));
            ::kill(static_cast<pid_t>(writer->processId()), SIGKILL);
            writer->waitForFinished();
            delete writer;
        }
        // The raw file is checked before any TRunDatabase opens it, so the result shows only what
        // the killed writers left.
        QCOMPARE(Ask(file, QStringLiteral("PRAGMA integrity_check")).toString(), "ok");
        TRunDatabase record(file);
        QVERIFY(record.IsOpen());
        const std::vector<TStoredRun> runs = record.Runs();
        // At least one run must have been committed, and every run present must be whole, with all
        // 20 questions.
        QVERIFY(!runs.empty());
        for (const TStoredRun& run : runs) {
            QCOMPARE(run.Questions.size(), 20U);
        }
        // Counts runs whose recorded question_count differs from their actual question rows. Zero
        // means no half-stored run remains.
        QCOMPARE(Ask(file, QStringLiteral("SELECT count(*) FROM runs WHERE question_count <> "
                                          "(SELECT count(*) FROM questions WHERE run_id = id)"))
                     .toInt(),
                 0);
    }

    // Two programs storing at once: every run of both is there.
    void TwoProgramsStoreAll() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("lernstand.sqlite"));
        // Both writers are started before either is awaited, so their stores overlap. Each gets 60
        // seconds.
        constexpr int each = 40;
        QProcess* first = StartWriter(file, each, QStringLiteral("a"));
        QProcess* second = StartWriter(file, each, QStringLiteral("b"));
        for (QProcess* writer : {first, second}) {
            QVERIFY(writer->waitForFinished(60000));
            // Exit code 0 means no Store failed in that writer, even while the other one was
            // writing.
            QCOMPARE(writer->exitCode(), 0);
            delete writer;
        }
        TRunDatabase record(file);
        // 2 × 40 = 80 runs must all be present.
        QCOMPARE(record.Runs().size(), std::size_t{2 * each});
    }
};

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // The writer mode is checked before QTest sees the arguments, so the --writer options never
    // reach qExec.
    if (args.value(1) == QStringLiteral("--writer")) {
        return RunWriter(args);
    }
    TestRecord test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_record.moc"
