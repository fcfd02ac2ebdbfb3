// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The verb module's input window: three stems and a conjugation class,
// handed to the active and the passive table on "Los geht's...".

#include "app/FixedDialog.h"
#include "grammar/LatVerb.h"

#include <memory>
#include <optional>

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

    // The verb of the last "Los geht's...", which both tables show; null
    // before the first.
    const TVerb* ShownVerb() const { return Shown ? &*Shown : nullptr; }
    // Whether the tables show a passive for it: every verb built from three
    // stems has one.
    bool ShownVerbHasPassive() const { return true; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Hides both tables; they keep their forms.
    void FormClose();

    TProgramWindows& Windows;
    std::unique_ptr<::Ui::TVerbmodul> Form;
    std::optional<TVerb> Shown;
};

} // namespace sermora
