// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The record of the pupil's quiz runs: an SQLite file in the data folder
// (toolkit/DataFolder.h), written and read through Qt SQL. The code that
// does it lives in the on-demand library (app/RunDatabase.cpp), so that
// starting the program does not load Qt SQL; this is what it offers.

#include "grammar/RunRecord.h"

#include <QString>

#include <vector>

namespace sermora {

class TRunStore {
public:
    virtual ~TRunStore() = default;

    // The file of the record.
    virtual QString File() const = 0;
    // False when nothing can be stored (the record could not be opened);
    // Problem() then says why.
    virtual bool IsOpen() const = 0;
    // Empty while all is well; otherwise one German paragraph that says
    // what happened and where the file is. Set by opening and by a store
    // or a reset that failed.
    virtual QString Problem() const = 0;

    // Stores `run` with all its questions in one transaction: completely
    // or not at all. False, with Problem() set, when it could not.
    virtual bool Store(const TStoredRun& run) = 0;
    // Every stored run, oldest first, with its questions.
    virtual std::vector<TStoredRun> Runs() = 0;
    // Whether at least one run is stored.
    virtual bool HoldsRuns() = 0;
    // Removes every run; the file stays, empty.
    virtual bool Clear() = 0;
};

} // namespace sermora
