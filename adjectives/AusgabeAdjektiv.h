// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The table of an adjective or a pronoun: three columns, maskulin, feminin,
// neutrum, with the five cases in the singular above the plural; below
// them, for an adjective, its comparison and adverbs.

#include "adjectives/AdjectiveSheet.h"
#include "toolkit/FixedDialog.h"

#include <QSize>

#include <array>
#include <memory>

class QLabel;
namespace Ui {
class TAusgabeAdjektiv;
}

namespace sermora {

class TAusgabeAdjektiv : public TFixedDialog {
    Q_OBJECT

public:
    explicit TAusgabeAdjektiv(QWidget* parent = nullptr);
    ~TAusgabeAdjektiv() override;

    // Fills the labels and the caption; what it shows is printed and copied.
    void ShowTable(const TAdjectiveTable& table);
    const TAdjectiveTable& Shown() const { return Table; }

private:
    void BuildTable();
    // Widens the three columns, and the window, as far as the widest form
    // needs.
    void FitForms();

    std::unique_ptr<::Ui::TAusgabeAdjektiv> Form;
    // m1..m10, f1..f10, n1..n10 in cell order.
    std::array<QLabel*, 30> Cells{};
    std::array<QLabel*, 5> ComparisonLabels{};
    std::array<QLabel*, 5> ComparisonTitles{};
    TAdjectiveTable Table;
    QSize DesignedSize;
    int DesignedFormWidth = 0;
};

} // namespace sermora
