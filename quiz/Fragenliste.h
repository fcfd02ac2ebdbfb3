// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The review of a scored run: every question with the pupil's answer, the
// expected answer and the verdict, one row each. Opened from the
// evaluation window, which hands it the rows of the run it scored.

#include "quiz/Grading.h"
#include "toolkit/FixedDialog.h"

#include <memory>
#include <vector>

namespace Ui {
class TFragenliste;
}

namespace sermora {

struct TProgramWindows;

class TFragenliste : public TFixedDialog {
    Q_OBJECT

public:
    explicit TFragenliste(TProgramWindows& windows, QWidget* parent = nullptr);
    ~TFragenliste() override;

    // Fills the list with `rows`, replacing what it showed.
    void ShowRows(const std::vector<TReviewRow>& rows);

private:
    // Makes the table; the window makes it when first needed.
    void BuildList();

    std::unique_ptr<Ui::TFragenliste> Form;
};

} // namespace sermora
