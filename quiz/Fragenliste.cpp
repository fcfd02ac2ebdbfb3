// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/Fragenliste.h"

#include "ui_Fragenliste.h"

#include <QHeaderView>

namespace sermora {

namespace {

enum TColumn { colNumber, colQuestion, colGiven, colExpected, colVerdict, ColumnCount };

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// Wrong and unanswered rows stand out on a background of their own; the
// verdict column says the same in words.
QColor RowColour(TReviewVerdict verdict) {
    switch (verdict) {
    case TReviewVerdict::Wrong:
        return QColor(0xFF, 0xD0, 0xD0);
    case TReviewVerdict::Unanswered:
        return QColor(0xFF, 0xEE, 0xB0);
    case TReviewVerdict::Right:
        break;
    }
    return QColor();
}

} // namespace

TFragenliste::TFragenliste(TProgramWindows& /*windows*/, QWidget* parent)
    : TFixedDialog(parent, TStartPosition::DesktopCentre, 37),
      Form(std::make_unique<Ui::TFragenliste>()) {
    setObjectName(QStringLiteral("TFragenliste"));
    // The table is made when the list is first filled or shown.
    BuildControlsLater([this] { BuildList(); });
}

TFragenliste::~TFragenliste() = default;

void TFragenliste::BuildList() {
    Form->setupUi(this);
    setObjectName(QStringLiteral("TFragenliste"));
    // The window can be made larger to read long questions; it is not
    // frozen at its designed size like the program's other windows.
    setMinimumSize(size() / 2);
    QTableWidget* list = Form->Liste;
    list->setColumnCount(ColumnCount);
    list->setHorizontalHeaderLabels(
        {QStringLiteral("Nr."), QStringLiteral("Frage"), QStringLiteral("Deine Antwort"),
         QStringLiteral("Richtige Antwort"), QStringLiteral("Bewertung")});
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->verticalHeader()->hide();
    list->horizontalHeader()->setSectionResizeMode(colQuestion, QHeaderView::Stretch);
    connect(Form->Schliessen, &QPushButton::clicked, this, &QWidget::close);
}

void TFragenliste::ShowRows(const std::vector<TReviewRow>& rows) {
    EnsureControls();
    QTableWidget* list = Form->Liste;
    list->clearContents();
    list->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < list->rowCount(); ++r) {
        const TReviewRow& row = rows[static_cast<std::size_t>(r)];
        const std::string_view verdict = ReviewVerdictText(row.Verdict);
        const QString texts[ColumnCount] = {
            QString::number(row.Number), FromUtf8(row.Question), FromUtf8(row.Given),
            FromUtf8(row.Expected),
            QString::fromUtf8(verdict.data(), static_cast<qsizetype>(verdict.size()))};
        const QColor colour = RowColour(row.Verdict);
        for (int c = 0; c < ColumnCount; ++c) {
            auto* item = new QTableWidgetItem(texts[c]);
            if (colour.isValid()) {
                item->setBackground(colour);
                item->setForeground(Qt::black);
            }
            if (c == colNumber) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            list->setItem(r, c, item);
        }
    }
    list->resizeColumnToContents(colNumber);
    list->resizeColumnToContents(colGiven);
    list->resizeColumnToContents(colExpected);
    list->resizeColumnToContents(colVerdict);
}

} // namespace sermora
