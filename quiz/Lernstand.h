// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The progress window: the grades over time (one line per quiz), the share
// of right answers per kind of form, and the table of the stored runs,
// whose rows open a run's review list. It can empty the record, save it as
// CSV for a teacher, print it and save it as PDF. The charts come from the
// on-demand library; the window is made the first time it is opened.

#include "grammar/RunRecord.h"
#include "toolkit/FixedDialog.h"

#include <memory>
#include <vector>

namespace Ui {
class TLernstand;
}

namespace sermora {

struct TProgramWindows;

class TLernstand : public TFixedDialog {
    Q_OBJECT

public:
    explicit TLernstand(TProgramWindows& windows, QWidget* parent = nullptr);
    ~TLernstand() override;

    // Reads the record again and shows it.
    void Refresh();
    // The runs shown, oldest first.
    const std::vector<TStoredRun>& Runs() const { return Shown; }

    // A row of `Runden` (newest first): that run's review list.
    void OpenRun(int row);
    // "Lernstand &löschen...": asks, then empties the record.
    void ZuruecksetzenClick();
    // Empties the record without asking.
    void ClearRecord();
    // "Als &CSV speichern...": Qt's file dialog, then RecordCsv as UTF-8.
    void AlsCsvClick();
    // Writes the CSV table of the runs shown to `fileName`.
    bool WriteCsv(const QString& fileName) const;
    // The printed sheet: the charts as pictures and the table of runs.
    QString SheetHtml() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillTable();
    void MakeCharts();

    TProgramWindows& Windows;
    std::unique_ptr<Ui::TLernstand> Form;
    std::vector<TStoredRun> Shown;
    QWidget* GradeChart = nullptr;
    QWidget* ShareChart = nullptr;
};

} // namespace sermora
