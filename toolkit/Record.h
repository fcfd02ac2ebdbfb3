// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's one record of the quiz runs (toolkit/RunStore.h), in the
// file lernstand.sqlite of the data folder. It is opened the first time it
// is needed (the first evaluation, the progress window), never at start-up:
// opening it loads the on-demand library with Qt SQL. Whatever goes wrong
// with it is said once, in German, and never stops a quiz.

#include "grammar/RunRecord.h"

#include <QString>

class QWidget;

namespace sermora {

class TRunStore;

// The file of the record: lernstand.sqlite in DataFolder().
QString RecordFile();

// Whether the record file exists; does not open it.
bool RecordFileExists();

// Whether the record holds runs. While it is not open yet, only whether
// its file exists: asking does not open it.
bool RecordHoldsRuns();

// The record, opened now if it is not open yet; nullptr when the library
// cannot be loaded. When opening went wrong, the problem is said once, in
// a message of `parent`.
TRunStore* Record(QWidget* parent);

// Stores `run` in the record; a failure is said once, in a message of
// `parent`, and the quiz goes on.
void StoreRun(const TStoredRun& run, QWidget* parent);

// Closes the record, so that the next use opens it again (for the data
// folder that holds then); the next problem is said again.
void CloseRecord();

} // namespace sermora
