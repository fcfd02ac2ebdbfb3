// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RunDatabase.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>

namespace sermora {

namespace {

// How long a writer waits for another program's lock, in milliseconds.
constexpr int BusyTimeout = 15000;

// The schema, one step per version: step n upgrades version n to n + 1.
// A step only adds; nothing is ever dropped.
const char* const SchemaSteps[] = {
    "CREATE TABLE runs ("
    " id INTEGER PRIMARY KEY, started TEXT NOT NULL, quiz TEXT NOT NULL,"
    " task TEXT NOT NULL, settings TEXT NOT NULL, source TEXT NOT NULL,"
    " question_count INTEGER NOT NULL, correct INTEGER NOT NULL,"
    " percent INTEGER NOT NULL, grade TEXT NOT NULL);"
    "CREATE TABLE questions ("
    " run_id INTEGER NOT NULL REFERENCES runs(id) ON DELETE CASCADE,"
    " number INTEGER NOT NULL, question TEXT NOT NULL, given TEXT NOT NULL,"
    " expected TEXT NOT NULL, verdict INTEGER NOT NULL, word TEXT NOT NULL,"
    " form TEXT NOT NULL, word_group TEXT NOT NULL, PRIMARY KEY (run_id, number));",
};
// Migrate reads SchemaSteps[version] for each version below RunSchemaVersion, so the array must
// hold exactly one step per version; a version raised without its step, or a step without the
// version, fails to compile here.
static_assert(std::size(SchemaSteps) == RunSchemaVersion);

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

std::string Utf8(const QVariant& value) {
    return value.toString().toStdString();
}

// Each TRunDatabase needs its own Qt SQL connection name, because addDatabase with a name in use
// replaces that connection; the counter yields "sermora-record-1", "sermora-record-2" and so on,
// also across threads.
QString NewConnectionName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("sermora-record-%1").arg(++counter);
}

// Runs `sql`, one statement; false when it fails.
bool Exec(QSqlDatabase& db, const QString& sql, QString* error = nullptr) {
    // `error` is written only on failure, so in a chain joined by && it holds the text of the step
    // that stopped it.
    QSqlQuery query(db);
    if (query.exec(sql)) {
        return true;
    }
    if (error != nullptr) {
        *error = query.lastError().text();
    }
    return false;
}

// The first column of the first row of `sql`; invalid when it fails.
QVariant Scalar(QSqlDatabase& db, const QString& sql) {
    QSqlQuery query(db);
    if (!query.exec(sql) || !query.next()) {
        return {};
    }
    return query.value(0);
}

} // namespace

TRunDatabase::TRunDatabase(const QString& file) : Path(file), Connection(NewConnectionName()) {
    const QFileInfo info(Path);
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(info.absolutePath())) {
        Fail(QStringLiteral("Der Ordner des Lernstands lässt sich nicht anlegen."), {});
        return;
    }
    if (!Connect()) {
        return;
    }
    QString kept;
    // Damaged and Foreign files are renamed away and the connection reopened on a fresh file at
    // Path; a Newer file is closed and left as it is, and the record stays closed.
    switch (Inspect()) {
    case TFileState::Usable:
        break;
    case TFileState::Newer:
        Disconnect();
        Fail(QStringLiteral("Der Lernstand stammt von einer neueren Version von Sermora. Er "
                            "bleibt unverändert; diese Version speichert keine Runden."),
             {});
        return;
    case TFileState::Damaged:
        kept = KeepAside(QStringLiteral("beschaedigt"));
        break;
    case TFileState::Foreign:
        kept = KeepAside(QStringLiteral("fremd"));
        break;
    }
    // Open is still false here, and Trouble is set only when KeepAside could not move the file or
    // reconnect; that ends the constructor with the record closed.
    if (!Open && !Trouble.isEmpty()) {
        return;
    }
    if (Prepare()) {
        Open = true;
    }
    // The record is open, yet Trouble carries a notice: a caller sees IsOpen() true and Problem()
    // telling where the old file went.
    if (Open && !kept.isEmpty()) {
        Trouble = QStringLiteral("Die Datei des Lernstands war beschädigt oder gehört zu einem "
                                 "anderen Programm. Sie ist unverändert aufbewahrt als\n%1\n"
                                 "Ein neuer Lernstand beginnt in\n%2")
                      .arg(QDir::toNativeSeparators(kept), QDir::toNativeSeparators(Path));
    }
}

TRunDatabase::~TRunDatabase() {
    // Disconnect checks the name first, so this is harmless after the Newer case has already
    // disconnected.
    Disconnect();
}

bool TRunDatabase::Connect() {
    // SQLite makes the file on open when it is missing, and Inspect then sees it as an empty
    // database with id 0, version 0 and no tables.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Connection);
    db.setDatabaseName(Path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeout));
    if (!db.open()) {
        Fail(QStringLiteral("Der Lernstand lässt sich nicht öffnen."), db.lastError().text());
        return false;
    }
    return true;
}

void TRunDatabase::Disconnect() {
    if (QSqlDatabase::contains(Connection)) {
        // The handle is a temporary that is gone by the next line, so no copy of the connection is
        // alive when removeDatabase drops it.
        QSqlDatabase::database(Connection, false).close();
        QSqlDatabase::removeDatabase(Connection);
    }
}

TRunDatabase::TFileState TRunDatabase::Inspect() {
    QSqlDatabase db = QSqlDatabase::database(Connection, false);
    const QVariant check = Scalar(db, QStringLiteral("PRAGMA quick_check"));
    // A sound file answers the single row "ok"; any other answer, or a query that fails, counts as
    // damaged.
    if (!check.isValid() || check.toString() != QStringLiteral("ok")) {
        return TFileState::Damaged;
    }
    const int id = Scalar(db, QStringLiteral("PRAGMA application_id")).toInt();
    const int version = Scalar(db, QStringLiteral("PRAGMA user_version")).toInt();
    const int tables = Scalar(db, QStringLiteral("SELECT count(*) FROM sqlite_master")).toInt();
    if (id == RunApplicationId) {
        // An older schema of this program is usable, since Prepare migrates it; only a higher
        // version is refused.
        return version > RunSchemaVersion ? TFileState::Newer : TFileState::Usable;
    }
    // An empty file (or one just made) becomes the record.
    return id == 0 && version == 0 && tables == 0 ? TFileState::Usable : TFileState::Foreign;
}

QString TRunDatabase::KeepAside(const QString& why) {
    // The file is closed before it is renamed.
    Disconnect();
    const QFileInfo info(Path);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString kept;
    // Takes the first free name: "record.db" with why "fremd" becomes record-fremd-<stamp>.db, or
    // record-fremd-<stamp>-2.db, -3 and so on when that name is taken within the same second.
    for (int n = 1;; ++n) {
        const QString suffix = n == 1 ? QString() : QStringLiteral("-%1").arg(n);
        kept = info.absoluteDir().filePath(
            QStringLiteral("%1-%2-%3%4.%5")
                .arg(info.completeBaseName(), why, stamp, suffix, info.suffix()));
        if (!QFileInfo::exists(kept)) {
            break;
        }
    }
    // The journal files belong to the file they were written for.
    if (!QFile::rename(Path, kept)) {
        Fail(QStringLiteral("Die Datei des Lernstands ist beschädigt oder gehört zu einem anderen "
                            "Programm und lässt sich nicht beiseitelegen. Sie bleibt "
                            "unverändert; es werden keine Runden gespeichert."),
             {});
        return {};
    }
    for (const QString& journal : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (QFileInfo::exists(Path + journal)) {
            QFile::rename(Path + journal, kept + journal);
        }
    }
    // The new connection opens an empty file at Path, which Prepare then sets up; when it fails,
    // Connect has set Trouble and no name is returned.
    return Connect() ? kept : QString();
}

bool TRunDatabase::Prepare() {
    QSqlDatabase db = QSqlDatabase::database(Connection, false);
    // WAL lets another program read while this one writes; a folder that
    // does not allow it keeps the default journal.
    Exec(db, QStringLiteral("PRAGMA journal_mode=WAL"));
    Exec(db, QStringLiteral("PRAGMA foreign_keys=ON"));
    QString error;
    // BEGIN IMMEDIATE takes the write lock at once, waiting up to BusyTimeout, so that reading the
    // version and migrating form one step that no other writer can split.
    if (!Exec(db, QStringLiteral("BEGIN IMMEDIATE"), &error)) {
        Fail(QStringLiteral("In den Lernstand lässt sich nicht schreiben."), error);
        return false;
    }
    // Read again under the lock: another program may have set it up.
    const int version = Scalar(db, QStringLiteral("PRAGMA user_version")).toInt();
    if (version > RunSchemaVersion) {
        Exec(db, QStringLiteral("ROLLBACK"));
        Fail(QStringLiteral("Der Lernstand stammt von einer neueren Version von Sermora."), {});
        return false;
    }
    // Migrate reports no text of its own, so unless COMMIT failed the connection's last error is
    // shown.
    if (!Migrate(version) || !Exec(db, QStringLiteral("COMMIT"), &error)) {
        const QString why = error.isEmpty() ? db.lastError().text() : error;
        // SQLite rolls back schema statements too, so a half-run step leaves no tables behind.
        Exec(db, QStringLiteral("ROLLBACK"));
        Fail(QStringLiteral("Der Lernstand lässt sich nicht einrichten."), why);
        return false;
    }
    return true;
}

// From version 0 with RunSchemaVersion 1, only step 0 runs, split at ';' into its two CREATE TABLE
// statements, because one exec runs one statement; a step must therefore hold no ';' inside a
// literal.
bool TRunDatabase::Migrate(int from) {
    QSqlDatabase db = QSqlDatabase::database(Connection, false);
    for (int version = from; version < RunSchemaVersion; ++version) {
        for (const QString& statement :
             QString::fromLatin1(SchemaSteps[version]).split(u';', Qt::SkipEmptyParts)) {
            if (!Exec(db, statement)) {
                return false;
            }
        }
    }
    // The id and version are written inside Prepare's transaction, so a failure leaves neither the
    // tables nor the marks that would make the file look set up.
    return Exec(db, QStringLiteral("PRAGMA application_id=%1").arg(RunApplicationId)) &&
           Exec(db, QStringLiteral("PRAGMA user_version=%1").arg(RunSchemaVersion));
}

void TRunDatabase::Fail(const QString& what, const QString& detail) {
    // Replaces any earlier text: "what\n\nDatei: <path>", then "\n(detail)" when there is a
    // detail.
    Trouble = QStringLiteral("%1\n\nDatei: %2").arg(what, QDir::toNativeSeparators(Path));
    if (!detail.isEmpty()) {
        Trouble += QStringLiteral("\n(%1)").arg(detail);
    }
}

bool TRunDatabase::Store(const TStoredRun& run) {
    if (!Open) {
        return false;
    }
    QSqlDatabase db = QSqlDatabase::database(Connection, false);
    QString error;
    // The write lock is taken before the run row so that the run and its questions become visible
    // together.
    if (!Exec(db, QStringLiteral("BEGIN IMMEDIATE"), &error)) {
        Fail(QStringLiteral("Die Runde ließ sich nicht im Lernstand speichern."), error);
        return false;
    }
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral(
        "INSERT INTO runs (started, quiz, task, settings, source, question_count, correct,"
        " percent, grade) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // The values follow the column list above; question_count is derived from the number of
    // questions, not taken from a field of the run.
    for (const QVariant& value :
         {QVariant(Text(run.When)), QVariant(Text(run.Quiz)), QVariant(Text(run.Task)),
          QVariant(Text(run.Settings)), QVariant(Text(run.Source)),
          QVariant(static_cast<int>(run.Questions.size())), QVariant(run.Correct),
          QVariant(run.Percent), QVariant(Text(run.Grade))}) {
        insert.addBindValue(value);
    }
    bool stored = insert.exec();
    // The new run's row id, written as run_id in each of its questions.
    const qlonglong id = insert.lastInsertId().toLongLong();
    QSqlQuery question(db);
    // No column list: the nine values must follow the column order of the questions table.
    question.prepare(QStringLiteral("INSERT INTO questions VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // Stops at the first question that fails; `stored` then stays false.
    for (std::size_t i = 0; stored && i < run.Questions.size(); ++i) {
        const TStoredQuestion& q = run.Questions[i];
        for (const QVariant& value :
             {QVariant(id), QVariant(q.Number), QVariant(Text(q.Question)), QVariant(Text(q.Given)),
              QVariant(Text(q.Expected)), QVariant(static_cast<int>(q.Verdict)),
              QVariant(Text(q.Word)), QVariant(Text(q.Form)), QVariant(Text(q.Group))}) {
            question.addBindValue(value);
        }
        stored = question.exec();
    }
    // Any failure rolls back the run row as well, so a run is never kept without its questions.
    if (!stored || !Exec(db, QStringLiteral("COMMIT"), &error)) {
        const QString why =
            error.isEmpty()
                ? (stored ? QString() : insert.lastError().text() + question.lastError().text())
                : error;
        Exec(db, QStringLiteral("ROLLBACK"));
        Fail(QStringLiteral("Die Runde ließ sich nicht im Lernstand speichern (ist die Festplatte "
                            "voll?)."),
             why);
        return false;
    }
    return true;
}

std::vector<TStoredRun> TRunDatabase::Runs() {
    std::vector<TStoredRun> runs;
    if (!Open) {
        return runs;
    }
    QSqlDatabase db = QSqlDatabase::database(Connection, false);
    // One snapshot for both tables: a run stored meanwhile by another
    // program is either wholly in it or not at all.
    Exec(db, QStringLiteral("BEGIN"));
    QSqlQuery query(db);
    query.exec(QStringLiteral("SELECT id, started, quiz, task, settings, source, correct, percent,"
                              " grade FROM runs ORDER BY started, id"));
    // Maps a run id to its place in `runs` so that each question joins its run.
    QHash<qlonglong, std::size_t> index;
    while (query.next()) {
        TStoredRun run;
        run.Id = query.value(0).toLongLong();
        run.When = Utf8(query.value(1));
        run.Quiz = Utf8(query.value(2));
        run.Task = Utf8(query.value(3));
        run.Settings = Utf8(query.value(4));
        run.Source = Utf8(query.value(5));
        run.Correct = query.value(6).toInt();
        run.Percent = query.value(7).toInt();
        run.Grade = Utf8(query.value(8));
        index.insert(run.Id, runs.size());
        runs.push_back(std::move(run));
    }
    query.exec(QStringLiteral("SELECT run_id, number, question, given, expected, verdict, word,"
                              " form, word_group FROM questions ORDER BY run_id, number"));
    while (query.next()) {
        const auto found = index.constFind(query.value(0).toLongLong());
        if (found == index.constEnd()) {
            // A question whose run is not in the list is skipped.
            continue;
        }
        TStoredQuestion q;
        q.Number = query.value(1).toInt();
        q.Question = Utf8(query.value(2));
        q.Given = Utf8(query.value(3));
        q.Expected = Utf8(query.value(4));
        // The verdict is stored as its integer value by Store and cast back here.
        q.Verdict = static_cast<TStoredVerdict>(query.value(5).toInt());
        q.Word = Utf8(query.value(6));
        q.Form = Utf8(query.value(7));
        q.Group = Utf8(query.value(8));
        runs[*found].Questions.push_back(std::move(q));
    }
    // Ends the read transaction and releases the snapshot.
    Exec(db, QStringLiteral("COMMIT"));
    return runs;
}

bool TRunDatabase::HoldsRuns() {
    if (!Open) {
        return false;
    }
    QSqlDatabase db = QSqlDatabase::database(Connection, false);
    // EXISTS gives 1 or 0; a failed query reads as 0, so false.
    return Scalar(db, QStringLiteral("SELECT EXISTS (SELECT 1 FROM runs)")).toInt() == 1;
}

bool TRunDatabase::Clear() {
    if (!Open) {
        return false;
    }
    QSqlDatabase db = QSqlDatabase::database(Connection, false);
    QString error;
    // Questions go first, then runs, all in one transaction; && stops at the first failing step,
    // whose text stays in `error`.
    const bool cleared = Exec(db, QStringLiteral("BEGIN IMMEDIATE"), &error) &&
                         Exec(db, QStringLiteral("DELETE FROM questions"), &error) &&
                         Exec(db, QStringLiteral("DELETE FROM runs"), &error) &&
                         Exec(db, QStringLiteral("COMMIT"), &error);
    if (!cleared) {
        Exec(db, QStringLiteral("ROLLBACK"));
        Fail(QStringLiteral("Der Lernstand ließ sich nicht löschen."), error);
        return false;
    }
    // The deleted answers leave the file too, not only the tables.
    Exec(db, QStringLiteral("VACUUM"));
    return true;
}

} // namespace sermora
