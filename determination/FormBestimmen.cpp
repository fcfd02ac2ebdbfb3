// SPDX-License-Identifier: GPL-3.0-or-later
#include "determination/FormBestimmen.h"

#include "toolkit/Printing.h"
#include "toolkit/ProgramWindows.h"

#include "ui_FormBestimmen.h"

#include <QHeaderView>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

namespace sermora {

namespace {

constexpr int HelpTopic = 51;

// The order of the cells that CellsOf gives and of the headings in TableHtml; the word column is
// shown only for a sentence.
enum TColumn { colWord, colHeadword, colMeaning, colDetermination };

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// The determination as the table shows it; a variant names the regular
// form it stands for.
QString DeterminationCell(const TDetermination& line) {
    QString text = Text(line.Text);
    // A line with a regular form behind it is a variant, and the cell names that form in brackets.
    if (!line.SchoolForm.empty()) {
        text += QStringLiteral(" (Nebenform von %1)").arg(Text(line.SchoolForm));
    }
    return text;
}

// ShowResult, TableHtml and MimeData all rely on this order, and the last two drop the first cell
// when the text is one word.
QStringList CellsOf(const TDetermination& line) {
    return {Text(line.Typed), Text(line.Headword), Text(line.Meaning), DeterminationCell(line)};
}

} // namespace

// The print and copy actions are added at once but read the window's state only when used, through
// lambdas; before the first determination they get an empty sheet and no clipboard data.
TFormBestimmen::TFormBestimmen(TProgramWindows& windows, QWidget* parent)
    : TFixedDialog(parent, TStartPosition::DesktopCentre, HelpTopic), Windows(windows) {
    setObjectName(QStringLiteral("TFormBestimmen"));
    setWindowTitle(QStringLiteral("Form bestimmen"));
    // The controls are made when the window is first shown.
    BuildControlsLater([this] { Build(); });
    AddPrintActions(*this, {[this] { return SheetHtml(); }, [this] { return PdfName(); }});
    AddCopyAction(*this, [this] { return MimeData(); });
}

TFormBestimmen::~TFormBestimmen() = default;

// Runs on first show. FixClientArea follows setupUi so that it sees the laid-out controls. The
// word column starts hidden because a single form needs none, and rows are one line of the table's
// font plus 6 pixels.
void TFormBestimmen::Build() {
    Form = std::make_unique<::Ui::TFormBestimmen>();
    Form->setupUi(this);
    DeferLookSheets(this);
    FixClientArea();
    QTableWidget& table = *Form->Ergebnisse;
    table.setColumnWidth(colWord, 110);
    table.setColumnWidth(colHeadword, 110);
    table.setColumnWidth(colMeaning, 170);
    table.setColumnHidden(colWord, true);
    table.horizontalHeader()->setHighlightSections(false);
    table.verticalHeader()->setDefaultSectionSize(table.fontMetrics().height() + 6);
    connect(Form->Bestimmen, &QPushButton::clicked, this, &TFormBestimmen::BestimmenClick);
    Form->ErgebnisHinweis->setText(
        QStringLiteral("Gib eine lateinische Form oder einen ganzen Satz ein."));
}

// With no KnownWords function set there are no extra words; otherwise the words already in the
// basic index are left out, so nothing is found twice.
std::vector<TVocabularyEntry> TFormBestimmen::ExtraWords() const {
    if (!Windows.KnownWords) {
        return {};
    }
    return WordsNotIn(Windows.KnownWords(), BasicFormIndex());
}

// Rebuilds the extra index only when the word list differs from the one last indexed, in length or
// in any word as SameWord compares them; otherwise the cached index is reused. A reference
// returned earlier becomes invalid when a rebuild replaces it.
const TFormIndex& TFormBestimmen::ExtraIndex() {
    std::vector<TVocabularyEntry> words = ExtraWords();
    const bool same = Extra != nullptr && words.size() == ExtraIndexed.size() &&
                      std::equal(words.begin(), words.end(), ExtraIndexed.begin(), SameWord);
    if (!same) {
        Extra = std::make_unique<TFormIndex>(words);
        ExtraIndexed = std::move(words);
    }
    return *Extra;
}

void TFormBestimmen::BestimmenClick() {
    // The method is public and can run before the window was ever shown, so the controls are made
    // here if need be.
    EnsureControls();
    Typed = Form->Form->text().trimmed();
    const std::string text = Typed.toStdString();
    const TFormIndex& basic = BasicFormIndex();
    Result = DetermineText(text, basic, &ExtraIndex());
    // Empty input still runs the determination, but Determined stays false, so printing and
    // copying give nothing.
    Determined = !Typed.isEmpty();
    ShowResult();
    // Selecting the text lets the next typed form replace it at once.
    Form->Form->selectAll();
    Form->Form->setFocus();
}

// A line whose word differs from the whole typed text means the text was split into words. For
// "rebus" every line's word is "rebus" and the answer is false; with no lines it is false too.
bool TFormBestimmen::IsSentence() const {
    return std::any_of(Result.Lines.begin(), Result.Lines.end(),
                       [this](const auto& line) { return Text(line.Typed) != Typed; });
}

void TFormBestimmen::ShowResult() {
    QTableWidget& table = *Form->Ergebnisse;
    table.clearContents();
    // clearContents keeps the row count, so it is set afresh; the table owns the new items.
    table.setRowCount(static_cast<int>(Result.Lines.size()));
    int row = 0;
    for (const TDetermination& line : Result.Lines) {
        const QStringList cells = CellsOf(line);
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // The tooltip shows the whole text where a narrow column cuts it off.
            item->setToolTip(cells[column]);
            table.setItem(row, column, item);
        }
        ++row;
    }
    table.setColumnHidden(colWord, !IsSentence());
    table.scrollToTop();
    Form->ErgebnisHinweis->setText(Hint());
}

// The count part is empty when nothing was found. Two lines and one unknown word give "2
// Möglichkeiten. „xyzzy“ ist keine Form …" followed by the advice; with no lines only the
// unknown-words sentence and the advice remain.
QString TFormBestimmen::Hint() const {
    if (Typed.isEmpty()) {
        return QStringLiteral("Gib eine lateinische Form oder einen ganzen Satz ein.");
    }
    const auto count = static_cast<int>(Result.Lines.size());
    QString hint;
    if (count == 1) {
        hint = QStringLiteral("1 Möglichkeit");
    } else if (count > 1) {
        hint = QStringLiteral("%1 Möglichkeiten").arg(count);
    }
    if (Result.Unknown.empty()) {
        return hint;
    }
    QStringList unknown;
    for (const std::string& word : Result.Unknown) {
        unknown << QStringLiteral("„%1“").arg(Text(word));
    }
    const QString which = unknown.size() == 1
                              ? QStringLiteral("%1 ist keine Form eines Wortes, das das "
                                               "Programm kennt.")
                                    .arg(unknown.first())
                              : QStringLiteral("%1 sind keine Formen von Wörtern, die das "
                                               "Programm kennt.")
                                    .arg(unknown.join(QStringLiteral(", ")));
    const QString advice =
        QStringLiteral(" Trage die Vokabelzeile des Wortes in die Wortliste eines Quiz ein "
                       "(\u201eeigene Liste\u201c), dann wird es hier mitbestimmt.");
    return (hint.isEmpty() ? QString() : hint + QStringLiteral(". ")) + which + advice;
}

QString TFormBestimmen::TableHtml() const {
    const bool sentence = IsSentence();
    QString html = FormsTableStart() + QStringLiteral("<tr>");
    const QStringList headings = {QStringLiteral("Wort"), QStringLiteral("Grundform"),
                                  QStringLiteral("Bedeutung"), QStringLiteral("Bestimmung")};
    // Starting at column 1 for a single form leaves out the word column, matching the column
    // hidden in the window.
    for (int column = sentence ? 0 : 1; column < headings.size(); ++column) {
        html += QStringLiteral("<th>%1</th>").arg(headings[column]);
    }
    html += QStringLiteral("</tr>");
    for (const TDetermination& line : Result.Lines) {
        const QStringList cells = CellsOf(line);
        html += QStringLiteral("<tr>");
        for (int column = sentence ? 0 : 1; column < cells.size(); ++column) {
            // Cells are escaped because they hold typed text and the table is built as HTML.
            html += QStringLiteral("<td>%1</td>").arg(cells[column].toHtmlEscaped());
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QString TFormBestimmen::SheetHtml() const {
    if (!Determined) {
        return {};
    }
    return SheetDocument(SheetTitle(windowTitle() + QStringLiteral(": ") + Typed) + TableHtml() +
                         SheetSubtitle(Hint()));
}

QString TFormBestimmen::PdfName() const {
    // Before any determination the file name is built from an empty text.
    return PdfFileName(Determined ? Typed : QString(), QStringLiteral("Bestimmung"));
}

// Returns a newly allocated object, or null before the first determination. The plain text has one
// tab-separated line per analysis, without the word cell for a single form, like the table.
QMimeData* TFormBestimmen::MimeData() const {
    if (!Determined) {
        return nullptr;
    }
    const bool sentence = IsSentence();
    const QString heading = windowTitle() + QStringLiteral(": ") + Typed;
    QString text = heading + QStringLiteral("\n");
    for (const TDetermination& line : Result.Lines) {
        QStringList cells = CellsOf(line);
        if (!sentence) {
            cells.removeFirst();
        }
        text += cells.join(QLatin1Char('\t')) + QStringLiteral("\n");
    }
    auto* mime = new QMimeData;
    mime->setText(text);
    mime->setHtml(SheetDocument(SheetSection(heading) + TableHtml()));
    return mime;
}

} // namespace sermora
