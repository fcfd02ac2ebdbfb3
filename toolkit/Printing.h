// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Printing and PDF for every window that puts something on paper. A sheet
// is an HTML document that QTextDocument lays out on A4 portrait pages with
// 2 cm margins; Qt's print dialog (loaded when first asked for,
// toolkit/OnDemand.h), Qt's own file dialog and Qt's PDF writer do the rest.

#include <QString>

#include <functional>
#include <string_view>

class QMimeData;
class QPageLayout;
class QPagedPaintDevice;
class QWidget;

namespace sermora {

// Text for HTML: the UTF-8 string with <, > and & escaped.
QString HtmlText(std::string_view text);

// A whole sheet: `body` inside a document with the sheets' common style
// sheet (12-point serif type). Tables with class "forms" never wrap a cell;
// an element with class "newpage" starts on a new page.
QString SheetDocument(const QString& body);

// The sheet's title (16 points, bold), plain text; `newPage` starts it on a
// new page.
QString SheetTitle(const QString& title, bool newPage = false);
// A line in the text's size right under the title, plain text.
QString SheetSubtitle(const QString& text);
// A section heading (13 points, bold), plain text.
QString SheetSection(const QString& heading);
// The opening tag of a table of class "forms" as wide as the text area.
QString FormsTableStart();

// A name line and a date line, for the sheets a pupil hands in: with
// today's date, or with a line to write it on.
QString NameAndDateLines(bool today);

// A4 portrait, 2 cm margins.
QPageLayout SheetPageLayout();

// Lays `html` out on the pages of `printer` (a printer or a PDF writer) and
// prints it.
void PrintHtml(const QString& html, QPagedPaintDevice& printer);

// Writes `html` as a PDF file, without asking; false when it cannot.
bool WritePdf(const QString& html, const QString& fileName);

// Qt's print dialog for `parent`; prints when the user accepts it. The
// dialog does not block the event loop. When the print dialog cannot be
// loaded, a message says why.
void PrintWithDialog(QWidget* parent, const QString& html);

// Qt's own file dialog (not the desktop's), suggesting `suggestedName` in
// the user's documents folder; writes the PDF when the user accepts it and
// says so in a message when it cannot be written.
void SavePdfWithDialog(QWidget* parent, const QString& html, const QString& suggestedName);

// A file name made of `word` (laudare -> laudare.pdf); characters a file
// name cannot hold become "_", an empty word gives `fallback`.pdf.
QString PdfFileName(const QString& word, const QString& fallback);

// What a window prints: the sheet's HTML (empty: nothing to print) and the
// suggested PDF file name.
struct TPrintSource {
    std::function<QString()> Html;
    std::function<QString()> FileName;
};

// Adds "&Drucken..." (Ctrl+P) and "Als &PDF speichern..." (Ctrl+Shift+S) to
// the window's context menu and as shortcuts of the whole window. The
// actions are named PrintAction and PdfAction.
void AddPrintActions(QWidget& window, const TPrintSource& source);

// Adds "&Kopieren" (Ctrl+C), named CopyAction, the same way: it puts what
// `data` makes on the clipboard.
void AddCopyAction(QWidget& window, std::function<QMimeData*()> data);

} // namespace sermora
