// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/Lernstand.h"

#include "quiz/Fragenliste.h"
#include "quiz/Grading.h"
#include "quiz/Progress.h"
#include "toolkit/OnDemand.h"
#include "toolkit/OnDemandLibrary.h"
#include "toolkit/Printing.h"
#include "toolkit/ProgramWindows.h"
#include "toolkit/Record.h"
#include "toolkit/RunStore.h"

#include "ui_Lernstand.h"

#include <QAction>
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QMap>
#include <QMessageBox>
#include <QStandardPaths>

namespace sermora {

namespace {

constexpr int LernstandHelpContext = 38;

enum TColumn { colDate, colQuiz, colTask, colQuestions, colGrade, ColumnCount };

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// "2026-12-09T16:49:14" as "09.12.2026 16:49".
QString ShownDate(const std::string& when) {
    // A When that does not parse as an ISO date-time is shown as stored, not as an empty cell.
    const QDateTime time = QDateTime::fromString(Text(when), Qt::ISODate);
    return time.isValid() ? time.toString(QStringLiteral("dd.MM.yyyy HH:mm")) : Text(when);
}

// A widget drawn as a PNG picture inside the sheet's HTML.
QString PictureHtml(QWidget* widget) {
    // A null chart pointer adds nothing to the sheet.
    if (widget == nullptr) {
        return {};
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // grab() renders the widget as it is drawn now. The PNG bytes collect in `png` through the
    // buffer and are embedded base64-encoded, so the sheet needs no separate image file.
    widget->grab().toImage().save(&buffer, "PNG");
    // The width is capped at 620: a chart 800 pixels wide prints 620 wide, and one 400 wide keeps
    // 400.
    return QStringLiteral("<p><img src=\"data:image/png;base64,%1\" width=\"%2\"></p>")
        .arg(QString::fromLatin1(png.toBase64()))
        .arg(std::min(widget->width(), 620));
}

} // namespace

// AddPrintActions has to run before the two findChild lookups at the end. Those lookups find the
// actions named PrintAction and PdfAction on this dialog, and the Drucken and AlsPdf buttons only
// trigger them.
TLernstand::TLernstand(TProgramWindows& windows, QWidget* parent)
    : TFixedDialog(parent, TStartPosition::DesktopCentre, LernstandHelpContext), Windows(windows),
      Form(std::make_unique<Ui::TLernstand>()) {
    Form->setupUi(this);
    setObjectName(QStringLiteral("TLernstand"));
    QTableWidget* table = Form->Runden;
    table->setColumnCount(ColumnCount);
    table->setHorizontalHeaderLabels({QStringLiteral("Datum"), QStringLiteral("Quiz"),
                                      QStringLiteral("Aufgabe"), QStringLiteral("Fragen"),
                                      QStringLiteral("Note")});
    table->horizontalHeader()->setSectionResizeMode(colTask, QHeaderView::Stretch);
    table->verticalHeader()->hide();
    // The row is newest-first; OpenRun turns it back into an index into Shown.
    connect(table, &QTableWidget::cellActivated, this, [this](int row, int) { OpenRun(row); });
    connect(Form->Zuruecksetzen, &QPushButton::clicked, this, &TLernstand::ZuruecksetzenClick);
    connect(Form->AlsCsv, &QPushButton::clicked, this, &TLernstand::AlsCsvClick);
    connect(Form->Schliessen, &QPushButton::clicked, this, &QWidget::close);
    // The lambda calls SheetHtml only when printing starts, so the sheet shows the runs and charts
    // current at that moment.
    AddPrintActions(
        *this, {[this] { return SheetHtml(); }, [] { return QStringLiteral("Lernstand.pdf"); }});
    connect(Form->Drucken, &QPushButton::clicked,
            findChild<QAction*>(QStringLiteral("PrintAction")), &QAction::trigger);
    connect(Form->AlsPdf, &QPushButton::clicked, findChild<QAction*>(QStringLiteral("PdfAction")),
            &QAction::trigger);
}

TLernstand::~TLernstand() = default;

// The record is read again on every show, so runs stored while the window was hidden appear.
void TLernstand::showEvent(QShowEvent* event) {
    Refresh();
    TFixedDialog::showEvent(event);
}

void TLernstand::Refresh() {
    TRunStore* record = Record(this);
    // With no record, or one that is not open, Shown becomes empty and the table and charts show
    // nothing instead of the last runs.
    Shown = record != nullptr && record->IsOpen() ? record->Runs() : std::vector<TStoredRun>{};
    Form->Datei->setText(QStringLiteral("Gespeichert in %1 (nur auf diesem Computer)")
                             .arg(QDir::toNativeSeparators(RecordFile())));
    FillTable();
    MakeCharts();
}

void TLernstand::FillTable() {
    QTableWidget* table = Form->Runden;
    // setItem deletes an item already in a reused cell, so refilling rows leaks nothing.
    table->setRowCount(static_cast<int>(Shown.size()));
    // The newest run on top.
    int row = 0;
    // Shown is oldest first, so the reverse walk puts the newest run in row 0.
    for (auto run = Shown.rbegin(); run != Shown.rend(); ++run, ++row) {
        const QStringList cells = {ShownDate(run->When), Text(run->Quiz), Text(run->Task),
                                   QString::number(run->Questions.size()), Text(run->Grade)};
        for (int column = 0; column < ColumnCount; ++column) {
            table->setItem(row, column, new QTableWidgetItem(cells[column]));
        }
    }
    table->resizeColumnToContents(colDate);
    table->resizeColumnToContents(colQuiz);
}

void TLernstand::MakeCharts() {
    // There is one line per quiz name. Points are appended in Shown order, so each line runs
    // oldest to newest. The x value is milliseconds since the epoch and the y value is the grade
    // text read as a number.
    QMap<QString, TChartLine> lines;
    for (const TStoredRun& run : Shown) {
        const QDateTime time = QDateTime::fromString(Text(run.When), Qt::ISODate);
        TChartLine& line = lines[Text(run.Quiz)];
        line.Name = Text(run.Quiz);
        line.Points.append(
            QPointF(static_cast<qreal>(time.toMSecsSinceEpoch()), Text(run.Grade).toDouble()));
    }
    QStringList names;
    QList<double> percents;
    // A share with Right 3 and Asked 4 is drawn as 75.0.
    for (const TFormShare& share : FormShares(Shown)) {
        // A part never asked has no share to show.
        if (share.Asked == 0) {
            continue;
        }
        names << Text(share.Name);
        percents << 100.0 * share.Right / share.Asked;
    }
    // Refresh runs on every show. Without deleting the old chart widgets, new charts would pile up
    // next to them in the frames.
    delete GradeChart;
    delete ShareChart;
    QString error;
    GradeChart = CreateGradeChart(lines.values(), Form->NotenVerlaufPlatz, error);
    ShareChart = CreateShareChart(names, percents, Form->SchwaechenPlatz, error);
    // A chart that comes back null is not added, and its frame stays empty.
    if (GradeChart != nullptr) {
        Form->NotenVerlaufRahmen->addWidget(GradeChart);
    }
    if (ShareChart != nullptr) {
        Form->SchwaechenRahmen->addWidget(ShareChart);
    }
}

void TLernstand::OpenRun(int row) {
    // With 4 runs shown, row 0 maps to index 3 and row 3 to index 0. Any other row returns without
    // doing anything.
    const int index = static_cast<int>(Shown.size()) - 1 - row;
    if (index < 0 || index >= static_cast<int>(Shown.size())) {
        return;
    }
    // The review list is the program-wide window from Windows. raise and activateWindow bring it
    // to the front even when it is already open.
    TFragenliste* list = Windows.Fragenliste;
    list->ShowRows(ReviewRowsOf(Shown[static_cast<std::size_t>(index)]));
    list->show();
    list->raise();
    list->activateWindow();
}

void TLernstand::ZuruecksetzenClick() {
    // open() shows the question without blocking, and WA_DeleteOnClose frees it afterwards. The
    // default button is No, so pressing Enter never erases the record.
    auto* ask = new QMessageBox(
        QMessageBox::Question, QStringLiteral("Lernstand löschen"),
        QStringLiteral("Alle gespeicherten Runden löschen? Das lässt sich nicht rückgängig "
                       "machen; auch „Schwächen üben“ beginnt dann von vorn."),
        QMessageBox::Yes | QMessageBox::No, this);
    ask->setObjectName(QStringLiteral("ResetQuestion"));
    ask->setDefaultButton(QMessageBox::No);
    ask->setAttribute(Qt::WA_DeleteOnClose);
    connect(ask, &QMessageBox::finished, this, [this](int answer) {
        if (answer == QMessageBox::Yes) {
            ClearRecord();
        }
    });
    ask->open();
}

// Refresh runs even when no record is open, so the window always matches what is stored.
void TLernstand::ClearRecord() {
    TRunStore* record = Record(this);
    if (record != nullptr && record->IsOpen()) {
        record->Clear();
    }
    Refresh();
}

void TLernstand::AlsCsvClick() {
    // Lernstand.csv in the documents folder is only the suggestion. The default suffix adds .csv
    // to a typed name that has none, and fileSelected fires only when the pupil accepts.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    auto* dialog = new QFileDialog(this, QStringLiteral("Als CSV speichern"),
                                   QDir(folder).filePath(QStringLiteral("Lernstand.csv")),
                                   QStringLiteral("CSV-Dateien (*.csv)"));
    dialog->setObjectName(QStringLiteral("CsvDialog"));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("csv"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& fileName) {
        if (!WriteCsv(fileName)) {
            QMessageBox::warning(this, QStringLiteral("Als CSV speichern"),
                                 QStringLiteral("Die Datei „%1“ lässt sich nicht schreiben.")
                                     .arg(QDir::toNativeSeparators(fileName)));
        }
    });
    dialog->open();
}

// Truncate keeps a shorter CSV from leaving the tail of an older file behind. The write counts as
// success only when every byte is written. The CSV comes from Shown, not from a fresh read of the
// record.
bool TLernstand::WriteCsv(const QString& fileName) const {
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    const std::string csv = RecordCsv(Shown);
    return file.write(csv.data(), static_cast<qint64>(csv.size())) ==
           static_cast<qint64>(csv.size());
}

// Rows come newest first, as in the table. The three text fields go through HtmlText; the
// formatted date and the question count are put in as they are.
QString TLernstand::SheetHtml() const {
    QString body = SheetTitle(QStringLiteral("Lernstand"));
    body += SheetSubtitle(QStringLiteral("%1 gespeicherte Runden").arg(Shown.size()));
    body += PictureHtml(GradeChart) + PictureHtml(ShareChart);
    body += SheetSection(QStringLiteral("Runden"));
    body += FormsTableStart() + QStringLiteral("<tr><th>Datum</th><th>Quiz</th><th>Aufgabe</th>"
                                               "<th>Fragen</th><th>Note</th></tr>");
    for (auto run = Shown.rbegin(); run != Shown.rend(); ++run) {
        body += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td></tr>")
                    .arg(ShownDate(run->When), HtmlText(run->Quiz), HtmlText(run->Task))
                    .arg(run->Questions.size())
                    .arg(HtmlText(run->Grade));
    }
    body += QStringLiteral("</table>");
    return SheetDocument(body);
}

} // namespace sermora
