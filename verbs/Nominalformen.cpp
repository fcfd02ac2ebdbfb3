// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/Nominalformen.h"

#include "toolkit/Printing.h"

#include "ui_Nominalformen.h"

#include <QLabel>
#include <QMimeData>

#include <algorithm>

namespace sermora {

namespace {

// The cell labels, in the order of TNominalCell.
constexpr const char* CellNames[NominalCellCount] = {
    "InfPraesAkt", "InfPraesPass", "InfPerfAkt", "InfPerfPass", "InfFutAkt", "PPA",        "PPP",
    "PPerfDep",    "PFA",          "ImpSg",      "ImpPl",       "Gerundium", "Gerundivum",
};

// The help topic of the conjugation tables.
constexpr int HelpTopic = 13;

// Gives the caption of the cell at this index, read as UTF-8, so the printed, HTML and plain-text
// copies all label each row the same way.
QString Caption(std::size_t cell) {
    return QString::fromUtf8(NominalCellCaption(static_cast<TNominalCell>(cell)));
}

} // namespace

TNominalformen::TNominalformen(TProgramWindows& /*windows*/, QWidget* parent)
    : TFixedDialog(parent, TStartPosition::Given, HelpTopic),
      Form(std::make_unique<::Ui::TNominalformen>()) {
    // Builds the designed form first: the cell lookup below and the designed heights depend on its
    // labels and sizes.
    Form->setupUi(this);
    DeferLookSheets(this);
    FixClientArea();
    for (std::size_t cell = 0; cell < NominalCellCount; ++cell) {
        // Cells[cell] follows the order of CellNames and so of TNominalCell, which lets Fill index
        // Forms and Cells alike.
        Cells[cell] = findChild<QLabel*>(QString::fromLatin1(CellNames[cell]));
        Q_ASSERT(Cells[cell] != nullptr);
    }
    // The designed heights are taken once, before any Fill, so each Fill sizes the window from the
    // design and growth from an earlier long word does not add up.
    DesignedHeight = height();
    DesignedWordHeight = Form->Wort->height();
    move(600, 60); // beside the verb module, right of the conjugation tables
    AddPrintActions(*this, {[this] { return SheetHtml(); }, [this] { return PdfName(); }});
    AddCopyAction(*this, [this] { return MimeData(); });
}

TNominalformen::~TNominalformen() = default;

void TNominalformen::Fill(const TVerb& verb, const TVerbKind& kind, const QString& word) {
    // Forms are kept so that printing and copying can use them later; Filled lets them stop
    // returning empty.
    Forms = NominalFormsOf(verb, kind);
    Filled = true;
    for (std::size_t cell = 0; cell < NominalCellCount; ++cell) {
        Cells[cell]->setText(QString::fromStdString(Forms[cell]));
    }
    // With no word given, the present active infinitive names the verb.
    Word = word.isEmpty() ? QString::fromStdString(Forms[nfInfPraesAkt]) : word;
    // The word below the forms wraps when it must, and the window grows.
    QLabel& shown = *Form->Wort;
    shown.setText(Word);
    shown.ensurePolished();
    // The label keeps its width and only gains height. For example, a designed height of 20 and a
    // wrapped height of 40 make the window 20 taller; a short word never shrinks it below the
    // design.
    const int wordHeight = std::max(DesignedWordHeight, shown.heightForWidth(shown.width()));
    shown.resize(shown.width(), wordHeight);
    ResizeClientArea(QSize(width(), DesignedHeight + wordHeight - DesignedWordHeight));
}

QString TNominalformen::TableHtml() const {
    QString rows;
    for (std::size_t cell = 0; cell < NominalCellCount; ++cell) {
        rows += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                    .arg(Caption(cell).toHtmlEscaped(), HtmlText(Forms[cell]));
    }
    return FormsTableStart() + rows + QStringLiteral("</table>");
}

QString TNominalformen::SheetHtml() const {
    if (!Filled) {
        return {};
    }
    return SheetDocument(SheetTitle(windowTitle() + QStringLiteral(": ") + Word) + TableHtml());
}

QString TNominalformen::PdfName() const {
    return PdfFileName(Filled ? QString::fromStdString(Forms[nfInfPraesAkt]) : QString(),
                       QStringLiteral("Nominalformen"));
}

// Gives null before the first Fill. Otherwise the plain text is the heading, then one "caption,
// tab, form" line per cell.
QMimeData* TNominalformen::MimeData() const {
    if (!Filled) {
        return nullptr;
    }
    const QString heading = windowTitle() + QStringLiteral(": ") + Word;
    QString text = heading + QStringLiteral("\n");
    for (std::size_t cell = 0; cell < NominalCellCount; ++cell) {
        text += Caption(cell) + QStringLiteral("\t") + QString::fromStdString(Forms[cell]) +
                QStringLiteral("\n");
    }
    auto* mime = new QMimeData;
    mime->setText(text);
    mime->setHtml(SheetDocument(SheetSection(heading) + TableHtml()));
    return mime;
}

} // namespace sermora
