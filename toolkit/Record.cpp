// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Record.h"

#include "toolkit/DataFolder.h"
#include "toolkit/OnDemand.h"
#include "toolkit/RunStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include <memory>

namespace sermora {

namespace {

// Tried is set by the first Record() even when opening fails, so a failed open is not tried again
// until CloseRecord.
struct TOpenRecord {
    std::unique_ptr<TRunStore> Store;
    bool Tried = false;
    bool Said = false; // a problem has been said once already
};

TOpenRecord& Current() {
    // Built on first use and shared by every function here.
    static TOpenRecord record;
    return record;
}

// Says `problem` in a message that does not block the quiz; once per
// program run (or until CloseRecord).
void SayOnce(const QString& problem, QWidget* parent) {
    TOpenRecord& record = Current();
    // An empty problem means nothing to say and does not use up the one message.
    if (problem.isEmpty() || record.Said) {
        return;
    }
    record.Said = true;
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Lernstand"),
                                problem + QStringLiteral("\n\nDie Quizze gehen weiter."),
                                QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("RecordProblem"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace

QString RecordFile() {
    return QDir(DataFolder()).filePath(QStringLiteral("lernstand.sqlite"));
}

bool RecordFileExists() {
    return QFileInfo(RecordFile()).size() > 0;
}

bool RecordHoldsRuns() {
    TOpenRecord& record = Current();
    // Once opening has been tried, a store that could not be made counts as holding no runs.
    if (record.Tried) {
        return record.Store && record.Store->HoldsRuns();
    }
    return RecordFileExists();
}

TRunStore* Record(QWidget* parent) {
    TOpenRecord& record = Current();
    if (!record.Tried) {
        record.Tried = true;
        // Closed with the application, while Qt SQL still stands.
        qAddPostRoutine(&CloseRecord);
        QString error;
        record.Store = OpenRunStore(RecordFile(), error);
        // A store that was made reports its own problem; without one, the loader's error is shown.
        SayOnce(record.Store ? record.Store->Problem() : error, parent);
    }
    return record.Store.get();
}

void StoreRun(const TStoredRun& run, QWidget* parent) {
    TRunStore* store = Record(parent);
    // A store that never opened is skipped quietly, since its problem was already said when it was
    // opened.
    if (store != nullptr && store->IsOpen() && !store->Store(run)) {
        SayOnce(store->Problem(), parent);
    }
}

void CloseRecord() {
    // Destroying the store closes it, and Tried and Said start over as false.
    Current() = TOpenRecord{};
}

} // namespace sermora
