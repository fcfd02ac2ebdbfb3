// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The declension table: the ten forms of a noun, singular above plural.

#include "toolkit/FixedDialog.h"

#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class QLabel;
namespace Ui {
class TAusgabeDeklination;
}

namespace sermora {

struct TProgramWindows;

class TAusgabeDeklination : public TFixedDialog {
    Q_OBJECT

public:
    explicit TAusgabeDeklination(TProgramWindows& windows, QWidget* parent = nullptr);
    ~TAusgabeDeklination() override;

    // Shows form `formNumber` (1 to 10, numbered as the engine numbers
    // them) in its label; other numbers are ignored.
    void ShowForm(std::uint8_t formNumber, const std::string& form);
    // Names the noun below the forms; a long name wraps and the window
    // grows downward.
    void ShowWord(const QString& word);

    // What "Drucken..." prints: the noun the noun module declined last
    // (empty before the first), and the PDF's name.
    QString SheetHtml() const;
    QString PdfName() const;

private:
    TProgramWindows& Windows;
    // Makes the form's labels; the window makes them when first needed.
    void BuildTable();
    // Widens the form column, and the window, just as far as the widest
    // form needs; forms that fit leave the designed geometry.
    void FitForms();

    std::unique_ptr<::Ui::TAusgabeDeklination> Form;
    // Label1 to Label10: form number N in FormLabels[N - 1].
    std::array<QLabel*, 10> FormLabels{};
    QSize DesignedSize;
    int DesignedFormWidth = 0;
    int DesignedWordHeight = 0;
};

} // namespace sermora
