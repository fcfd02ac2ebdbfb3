// SPDX-License-Identifier: GPL-3.0-or-later
#include "adjectives/AusgabeAdjektiv.h"

#include "toolkit/Printing.h"

#include "ui_AusgabeAdjektiv.h"

#include <algorithm>

namespace sermora {

namespace {

// The window's help topic.
constexpr int HelpTopic = 27;

} // namespace

// The window starts at a position given by its caller, and its labels are built later by
// BuildTable.
TAusgabeAdjektiv::TAusgabeAdjektiv(QWidget* parent)
    : TFixedDialog(parent, TStartPosition::Given, HelpTopic),
      Form(std::make_unique<::Ui::TAusgabeAdjektiv>()) {
    setObjectName(QStringLiteral("TAusgabeAdjektiv"));
    // Until the first ShowTable, every cell holds NoForm.
    Table.Cells.fill(std::string(NoForm));
    BuildControlsLater([this] { BuildTable(); });
    // An empty Title means no table has been shown yet, so printing gets an empty string; the PDF
    // is named after Word.
    AddPrintActions(
        *this, {[this] { return Table.Title.isEmpty() ? QString() : AdjectiveSheetHtml(Table); },
                [this] { return PdfFileName(Table.Word, QStringLiteral("Adjektiv")); }});
    // Until a table is shown, copying yields nullptr.
    AddCopyAction(*this, [this]() -> QMimeData* {
        return Table.Title.isEmpty() ? nullptr : AdjectiveTableMimeData(Table);
    });
}

TAusgabeAdjektiv::~TAusgabeAdjektiv() = default;

void TAusgabeAdjektiv::BuildTable() {
    // The position is kept across setupUi and FixClientArea and is restored afterwards.
    const QPoint position = pos();
    Form->setupUi(this);
    FixClientArea();
    DeferLookSheets(this);
    move(position);
    // Labels are found by object name, made of the gender letter and a number from 1 to 10; for
    // example, "f3" goes to index 1 * 10 + 3 - 1 = 12.
    for (const QChar gender : {u'm', u'f', u'n'}) {
        const std::size_t column = gender == u'm' ? 0 : gender == u'f' ? 1 : 2;
        for (int number = 1; number <= 10; ++number) {
            Cells[column * 10 + number - 1] =
                findChild<QLabel*>(QString(gender) + QString::number(number));
        }
    }
    ComparisonLabels = {Form->Komparativ, Form->Superlativ, Form->Adverb, Form->AdverbKomparativ,
                        Form->AdverbSuperlativ};
    ComparisonTitles = {Form->KomparativTitel, Form->SuperlativTitel, Form->AdverbTitel,
                        Form->AdverbKomparativTitel, Form->AdverbSuperlativTitel};
    // The designed size and the width of the first cell are the base that FitForms widens from
    // each time, rather than from the last widened size.
    DesignedSize = size();
    DesignedFormWidth = Form->m1->width();
}

void TAusgabeAdjektiv::ShowTable(const TAdjectiveTable& table) {
    EnsureControls();
    Table = table;
    setWindowTitle(table.Caption);
    for (std::size_t i = 0; i < Cells.size(); ++i) {
        // The table's cells are indexed in the same order as the labels, from 0 to 29.
        Cells[i]->setText(QString::fromStdString(table.Cells[i]));
    }
    // Without a comparison there are five empty strings, and the labels and their titles are
    // hidden.
    const std::array<std::string, 5> lines =
        table.Comparison
            ? std::array<std::string, 5>{table.Comparison->Comparative,
                                         table.Comparison->Superlative, table.Comparison->Adverb,
                                         table.Comparison->AdverbComparative,
                                         table.Comparison->AdverbSuperlative}
            : std::array<std::string, 5>{};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ComparisonLabels[i]->setText(QString::fromStdString(lines[i]));
        ComparisonLabels[i]->setVisible(table.Comparison.has_value());
        ComparisonTitles[i]->setVisible(table.Comparison.has_value());
    }
    Form->Wort->setText(table.Title);
    FitForms();
}

void TAusgabeAdjektiv::FitForms() {
    // extra is how far the widest form exceeds the designed width, and never less than 0; for
    // example, a designed width of 80 and a widest form of 95 give 15.
    int extra = 0;
    for (QLabel* label : Cells) {
        // ensurePolished applies the style first, so the metrics measure the font the label really
        // uses.
        label->ensurePolished();
        extra = std::max(extra,
                         label->fontMetrics().horizontalAdvance(label->text()) - DesignedFormWidth);
    }
    QLabel* const heads[] = {Form->Kopf1, Form->Kopf2, Form->Kopf3};
    for (std::size_t column = 0; column < 3; ++column) {
        // Each column moves right by the widened cell width plus a 4-pixel gap; with a width of 80
        // and extra of 15, the columns start at x, x + 99 and x + 198.
        const int x = heads[0]->x() + static_cast<int>(column) * (DesignedFormWidth + 4 + extra);
        for (std::size_t number = 0; number < 10; ++number) {
            QLabel* label = Cells[column * 10 + number];
            label->setGeometry(x, label->y(), DesignedFormWidth + extra, label->height());
        }
        heads[column]->move(x, heads[column]->y());
    }
    // The window grows by extra once for each of the three columns.
    const int width = DesignedSize.width() + 3 * extra;
    for (QLabel* label : ComparisonLabels) {
        // The comparison values stretch to 8 pixels short of the window's right edge.
        label->resize(width - label->x() - 8, label->height());
    }
    QLabel& word = *Form->Wort;
    word.ensurePolished();
    // The title wraps to the width less its margin on both sides and is at least 32 pixels high;
    // the window grows by any height above 32.
    const int wordHeight = std::max(32, word.heightForWidth(width - 2 * word.x()));
    word.resize(width - 2 * word.x(), wordHeight);
    ResizeClientArea(QSize(width, DesignedSize.height() + wordHeight - 32));
}

} // namespace sermora
