// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The record of the quiz runs as an SQLite file, through Qt SQL: part of
// the on-demand library (toolkit/RunStore.h says what it offers).
//
// The file carries the program's application id and a schema version
// (PRAGMA user_version). Opening it upgrades an older schema step by step
// and never drops data; a file of a newer version is left alone and nothing
// is stored. A damaged file, or a file of another program, is kept beside
// under a new name and a new record begins. Several programs may write at
// once: the file is in WAL mode and a writer waits for another's lock.

#include "toolkit/RunStore.h"

namespace sermora {

// The schema version this program writes.
inline constexpr int RunSchemaVersion = 1;
// PRAGMA application_id of the record: "SRMA".
inline constexpr int RunApplicationId = 0x53524D41;

class TRunDatabase : public TRunStore {
public:
    // Opens (or creates) the record `file`; its folder is made if need be.
    explicit TRunDatabase(const QString& file);
    ~TRunDatabase() override;
    TRunDatabase(const TRunDatabase&) = delete;
    TRunDatabase& operator=(const TRunDatabase&) = delete;

    QString File() const override { return Path; }
    bool IsOpen() const override { return Open; }
    QString Problem() const override { return Trouble; }
    bool Store(const TStoredRun& run) override;
    std::vector<TStoredRun> Runs() override;
    bool HoldsRuns() override;
    bool Clear() override;

private:
    enum class TFileState { Usable, Damaged, Foreign, Newer };
    TFileState Inspect();
    bool Connect();
    void Disconnect();
    bool Prepare();
    bool Migrate(int from);
    QString KeepAside(const QString& why);
    void Fail(const QString& what, const QString& detail);

    QString Path;
    QString Connection;
    bool Open = false;
    QString Trouble;
};

} // namespace sermora
