// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Printing.h"

#include "toolkit/OnDemand.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QMessageBox>
#include <QMimeData>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QStandardPaths>
#include <QTextDocument>
#include <QWidget>

namespace sermora {

namespace {

// Used on all four sides in SheetPageLayout, and read as millimetres because that layout's unit is
// Millimeter, so 20 gives the 2 cm margins.
constexpr qreal MarginMillimetres = 20.0;

// Serif type as in the tables, 12 points; a form cell never breaks. Titles
// and headings are paragraphs of their own class: Qt sizes h1 and h2
// relative to the document's default font whatever the style sheet says.
// Sizes of type in points; margins and padding are taken as device pixels.
const char* const StyleSheet = R"(
body { font-family: "Liberation Serif", "Times New Roman", serif; font-size: 12pt; }
p.title { font-size: 16pt; font-weight: bold; color: #000080; margin-top: 0; margin-bottom: 2pt; }
p.subtitle { margin-top: 0; margin-bottom: 6pt; }
p.section { font-size: 13pt; font-weight: bold; color: #800080; margin-top: 0; margin-bottom: 3pt; }
p.gap { font-size: 8pt; margin: 0; }
table.forms td { white-space: nowrap; }
table.forms th { white-space: nowrap; text-align: left; }
table.forms td.text { white-space: normal; }
table.forms td.question { white-space: normal; font-size: 11pt; }
table.forms td.line { font-size: 11pt; }
td.tense { font-weight: bold; text-decoration: underline; color: #000080; }
td.mood { color: #800080; }
td.case { color: #000080; }
td.wrong { color: #c00000; }
.newpage { page-break-before: always; }
)";

// open() makes the box modal to its window without blocking, so this returns at once.
// WA_DeleteOnClose frees the box when it is dismissed. The object name lets the box be found as a
// child of `parent`.
void SayWarning(QWidget* parent, const QString& name, const QString& title, const QString& text) {
    auto* box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box->setObjectName(name);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// The path is shown with the platform's own separators, so backslashes on Windows.
void SayCannotWrite(QWidget* parent, const QString& fileName) {
    SayWarning(parent, QStringLiteral("PdfNotWrittenMessage"), QStringLiteral("Als PDF speichern"),
               QStringLiteral("Die Datei „%1“ lässt sich nicht schreiben.")
                   .arg(QDir::toNativeSeparators(fileName)));
}

// The window owns the action. WindowShortcut fires the key wherever focus is inside the window.
// ActionsContextMenu turns the window's actions into its right-click menu, so every action added
// here shows up there in the order it was added.
QAction* AddWindowAction(QWidget& window, const QString& name, const QString& text,
                         const QKeySequence& shortcut) {
    auto* action = new QAction(text, &window);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action);
    window.setContextMenuPolicy(Qt::ActionsContextMenu);
    return action;
}

} // namespace

QString HtmlText(std::string_view text) {
    // The size is passed explicitly, so `text` need not end in a null character. toHtmlEscaped
    // also turns double quotes into &quot;.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toHtmlEscaped();
}

QString SheetDocument(const QString& body) {
    // `body` goes in as it is, never escaped; its text must already be escaped, as the Sheet*
    // helpers and HtmlText do.
    return QStringLiteral("<html><head><meta charset=\"utf-8\"><style>") +
           QString::fromLatin1(StyleSheet) + QStringLiteral("</style></head><body>") + body +
           QStringLiteral("</body></html>");
}

QString SheetTitle(const QString& title, bool newPage) {
    // With newPage the class becomes "title newpage", so both rules apply: SheetTitle("A & B",
    // true) gives <p class="title newpage">A &amp; B</p>.
    return QStringLiteral("<p class=\"title%1\">%2</p>")
        .arg(newPage ? QStringLiteral(" newpage") : QString(), title.toHtmlEscaped());
}

QString SheetSubtitle(const QString& text) {
    return QStringLiteral("<p class=\"subtitle\">%1</p>").arg(text.toHtmlEscaped());
}

// The heading is escaped like the title; the gap paragraph comes first, so the space stays with
// the heading.
QString SheetSection(const QString& heading) {
    // Space above it as an empty line of small type: Qt takes the style
    // sheet's margins as pixels of the printer's resolution, which are next
    // to nothing.
    return QStringLiteral("<p class=\"gap\">&nbsp;</p><p class=\"section\">%1</p>")
        .arg(heading.toHtmlEscaped());
}

QString FormsTableStart() {
    // Only the opening tag; the caller closes it with </table>. cellspacing 0 lets the cells
    // touch, and cellpadding 3 keeps the forms apart.
    return QStringLiteral(
        "<table class=\"forms\" width=\"100%\" cellspacing=\"0\" cellpadding=\"3\">");
}

QString NameAndDateLines(bool today) {
    // The date is today's when the HTML is built, not when it is printed.
    return QStringLiteral("<p>Name: ________________________________ &nbsp;&nbsp; Datum: %1</p>")
        .arg(today ? QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))
                   : QStringLiteral("______________"));
}

QPageLayout SheetPageLayout() {
    // Both the print dialog and the PDF writer get this layout, so printed and saved sheets break
    // their pages in the same places.
    return QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
        QPageLayout::Millimeter);
}

void PrintHtml(const QString& html, QPagedPaintDevice& printer) {
    QTextDocument document;
    // Laid out at the printer's resolution on pages of the printer's
    // printable area, so that print() breaks pages where they really end.
    document.documentLayout()->setPaintDevice(&printer);
    // Sizes in points, never the program's form font: that one is sized in
    // pixels, which on a printer's or PDF writer's device (1200 dots per
    // inch) shrink to dots, and Qt sizes headings relative to it.
    QFont font(QStringLiteral("Liberation Serif"));
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(12);
    document.setDefaultFont(font);
    // The page layout's margins already frame the text; a document margin would be added on top of
    // them on every page.
    document.setDocumentMargin(0);
    document.setHtml(html);
    // The page size in device pixels of the printable area. At 1200 dpi, the 170 mm width of A4
    // minus the margins gives 170 / 25.4 × 1200 ≈ 8031 pixels, and the 257 mm height gives ≈
    // 12142.
    document.setPageSize(printer.pageLayout().paintRectPixels(printer.logicalDpiX()).size());
    document.print(&printer);
}

bool WritePdf(const QString& html, const QString& fileName) {
    QFile file(fileName);
    // Truncate empties an existing file, but only once opening has succeeded; on failure the file
    // is left as it was.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    {
        // The inner block ends the writer's life before the file is closed, so nothing the writer
        // still holds is written after close().
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("Sermora"));
        writer.setPageLayout(SheetPageLayout());
        PrintHtml(html, writer);
    }
    file.close();
    // A file that ended up empty counts as a failure, even when no device error is reported.
    return file.error() == QFileDevice::NoError && QFileInfo(fileName).size() > 0;
}

void PrintWithDialog(QWidget* parent, const QString& html) {
    // Empty HTML means the window has nothing to print, and no dialog opens.
    if (html.isEmpty()) {
        return;
    }
    QString error;
    // The HTML is captured by value because the dialog outlives this call. A false return means
    // the print dialog could not be loaded, and `error` holds the reason shown to the user.
    if (!OpenPrintDialog(
            parent, SheetPageLayout(),
            [html](QPagedPaintDevice& printer) { PrintHtml(html, printer); }, error)) {
        SayWarning(parent, QStringLiteral("PrintNotLoadedMessage"), QStringLiteral("Drucken"),
                   error);
    }
}

void SavePdfWithDialog(QWidget* parent, const QString& html, const QString& suggestedName) {
    if (html.isEmpty()) {
        return;
    }
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Without a usable documents folder, the dialog starts in the home folder.
    if (folder.isEmpty() || !QDir(folder).exists()) {
        folder = QDir::homePath();
    }
    auto* dialog = new QFileDialog(parent, QStringLiteral("Als PDF speichern"),
                                   QDir(folder).filePath(suggestedName),
                                   QStringLiteral("PDF-Dateien (*.pdf)"));
    dialog->setObjectName(QStringLiteral("PdfFileDialog"));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    // A name typed without a suffix gets ".pdf" appended.
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The HTML is copied into the slot, which runs after this function has returned. The dialog
    // deletes itself when closed.
    QObject::connect(dialog, &QFileDialog::fileSelected, [html, parent](const QString& fileName) {
        if (!WritePdf(html, fileName)) {
            SayCannotWrite(parent, fileName);
        }
    });
    dialog->open();
}

QString PdfFileName(const QString& word, const QString& fallback) {
    QString name = word.trimmed();
    // Each character a file name cannot hold becomes "_", and so do whitespace and control
    // characters. For example, " a b:c " is trimmed to "a b:c" and gives "a_b_c.pdf".
    for (QChar& c : name) {
        if (c == u'/' || c == u'\\' || c == u':' || c == u'*' || c == u'?' || c == u'"' ||
            c == u'<' || c == u'>' || c == u'|' || c.isSpace() || c.unicode() < 0x20 ||
            c.unicode() == 0x7f) {
            c = u'_';
        }
    }
    // A leading dot would make a hidden file, so such a name, like an empty one, gives way to
    // `fallback`, which is used as given.
    if (name.isEmpty() || name.startsWith(u'.')) {
        name = fallback;
    }
    return name + QStringLiteral(".pdf");
}

void AddPrintActions(QWidget& window, const TPrintSource& source) {
    QWidget* parent = &window;
    QAction* print = AddWindowAction(window, QStringLiteral("PrintAction"),
                                     QStringLiteral("&Drucken..."), QKeySequence::Print);
    // Each slot holds its own copy of `source` and calls its functions at the moment of
    // triggering, so the sheet reflects the window's state then.
    QObject::connect(print, &QAction::triggered,
                     [parent, source] { PrintWithDialog(parent, source.Html()); });
    QAction* pdf = AddWindowAction(window, QStringLiteral("PdfAction"),
                                   QStringLiteral("Als &PDF speichern..."),
                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    QObject::connect(pdf, &QAction::triggered, [parent, source] {
        SavePdfWithDialog(parent, source.Html(), source.FileName());
    });
}

void AddCopyAction(QWidget& window, std::function<QMimeData*()> data) {
    QAction* copy = AddWindowAction(window, QStringLiteral("CopyAction"),
                                    QStringLiteral("&Kopieren"), QKeySequence::Copy);
    QObject::connect(copy, &QAction::triggered, [data] {
        // A null result leaves the clipboard as it is. Otherwise the clipboard takes ownership of
        // the QMimeData.
        if (QMimeData* mime = data()) {
            QApplication::clipboard()->setMimeData(mime);
        }
    });
}

} // namespace sermora
