// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The verb module's input window: three stems and a conjugation class,
// handed to the active and the passive table on "Los geht's...".

#include "app/FixedDialog.h"

#include <memory>

namespace Ui {
class TVerbmodul;
}

namespace sermora {

struct TProgramWindows;

class TVerbmodul : public TFixedDialog {
    Q_OBJECT

public:
    explicit TVerbmodul(TProgramWindows& windows, QWidget* parent = nullptr);
    ~TVerbmodul() override;

    // Fills both tables from the current input and shows them.
    void Button1Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Hides both tables; they keep their forms.
    void FormClose();

    TProgramWindows& Windows;
    std::unique_ptr<::Ui::TVerbmodul> Form;
};

} // namespace sermora
