// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window of a verb's nominal forms: infinitives, participles,
// imperatives, gerund and gerundive, one cell each, filled by the verb
// module's "Weitere Formen...".

#include "grammar/NominalForms.h"
#include "toolkit/FixedDialog.h"

#include <QString>

#include <array>
#include <memory>

class QLabel;
class QMimeData;

namespace Ui {
class TNominalformen;
}

namespace sermora {

struct TProgramWindows;

class TNominalformen : public TFixedDialog {
    Q_OBJECT

public:
    explicit TNominalformen(TProgramWindows& windows, QWidget* parent = nullptr);
    ~TNominalformen() override;

    // Shows the nominal forms of the verb in the cells, and below them the
    // word: `word` (the line as typed) or else the infinitive. It does not
    // show the window.
    void Fill(const TVerb& verb, const TVerbKind& kind, const QString& word = {});

    // What the window prints and copies: a heading with the infinitive and
    // a table of caption and form per line; empty before the first Fill.
    QString SheetHtml() const;
    QString PdfName() const;
    QMimeData* MimeData() const;

private:
    QString TableHtml() const;

    std::unique_ptr<::Ui::TNominalformen> Form;
    std::array<QLabel*, NominalCellCount> Cells{};
    TNominalForms Forms;
    QString Word;
    int DesignedHeight = 0;
    int DesignedWordHeight = 0;
    bool Filled = false;
};

} // namespace sermora
