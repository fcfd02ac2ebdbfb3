// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A conjugation table window: ten columns (present, imperfect, perfect and
// pluperfect in indicative and subjunctive, future I and future II) of six
// persons each. The active and the passive table are two kinds of this one
// window; they differ only in object name, caption, start position and the
// voice they ask the engine for.

#include "grammar/LatVerb.h"
#include "toolkit/FixedDialog.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QLabel;
namespace Ui {
class TConjugationTable;
}

namespace sermora {

struct TProgramWindows;

struct TConjugationTableKind {
    const char* ObjectName;
    const char* Caption;
    QPoint StartPosition;
    bool Passive;
};

class TConjugationTable : public TFixedDialog {
    Q_OBJECT

public:
    static constexpr int ColumnCount = 10;
    static constexpr int PersonCount = 6;

    // Shows every form of the verb made of these stems in the sixty cells.
    // It does not show the window.
    void Fill(std::string_view stem, std::string_view perfectStem, TConjugation conjugation,
              std::string_view supineStem);
    // Shows every form of `verb`, including those of its irregular-forms
    // table, and names it below the grid by its infinitive. It does not
    // show the window.
    void Fill(const TVerb& verb);
    // Names the verb below the grid otherwise: by its vocabulary line. A
    // long one wraps, and the window grows downward.
    void ShowWord(const QString& word);

    // The window's caption: "Formen des Deponens" for a deponent's forms in
    // the active table; an empty text gives back the window's own caption.
    void SetCaption(const QString& caption);

    // The form in column `column` (0 to 9, in the order Fill asks for them)
    // for person 1 to 6: the engine call behind each cell.
    static std::string CellForm(const TVerb& verb, int column, int person, bool passive);

    // What "Drucken..." prints: both voices of the verb the verb module
    // shows (empty before its first "Los geht's..."), and the PDF's name.
    QString SheetHtml() const;
    QString PdfName() const;

protected:
    TConjugationTable(const TConjugationTableKind& kind, TProgramWindows& windows, QWidget* parent);
    ~TConjugationTable() override;

private:
    // The verb the verb module shows, or null before its first "Los geht's...".
    const TVerb* ShownVerb() const;
    // Makes the form's labels; the window makes them when first needed.
    void BuildTable(const TConjugationTableKind& kind);

    TProgramWindows& Windows;
    // Moves the columns apart, and widens the window, just as far as the
    // widest form of each column needs; with forms that fit, every control
    // is where the form designed it.
    void FitColumns();

    std::unique_ptr<::Ui::TConjugationTable> Form;
    bool Passive;
    QString OwnCaption;
    QString Caption;
    // Cells[column][person - 1], columns in the order Fill asks for them.
    std::array<std::array<QLabel*, PersonCount>, ColumnCount> Cells{};
    // The designed geometry of every label (headings and cells) and the
    // designed client area.
    struct TDesignedLabel {
        QLabel* Label;
        QRect Geometry;
        bool Cell;
    };
    std::vector<TDesignedLabel> DesignedLabels;
    QSize DesignedSize;
};

} // namespace sermora
