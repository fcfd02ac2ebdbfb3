// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/QuizSheets.h"

#include "toolkit/Printing.h"

#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include <array>
#include <utility>

namespace sermora {

namespace {

// Escapes the text but not the class, so the class must be a literal from this file; a null class
// gives a bare cell, e.g. Cell("a<b", "text") gives <td class="text">a&lt;b</td>.
QString Cell(const QString& text, const char* cssClass = nullptr) {
    return cssClass ? QStringLiteral("<td class=\"%1\">%2</td>")
                          .arg(QString::fromLatin1(cssClass), text.toHtmlEscaped())
                    : QStringLiteral("<td>%1</td>").arg(text.toHtmlEscaped());
}

// Room for the answer in hand writing, beside the question.
const QString WritingLine = QStringLiteral("________________________");

// The question's number in a narrow cell: a table as wide as the page
// gives the rest of its width to the text.
QString NumberCell(const TReviewRow& question, const char* cssClass = "") {
    // The number cell always carries a class attribute, empty by default; question 7 with the
    // default becomes <td width="6%" class="">7.</td>.
    return QStringLiteral("<td width=\"6%\" class=\"%1\">%2.</td>")
        .arg(QString::fromLatin1(cssClass))
        .arg(question.Number);
}

} // namespace

// Builds one HTML body in a fixed order (title, name and date lines, totals table, then the
// question table if any) and wraps it once in SheetDocument at the end.
QString EvaluationSheetHtml(const TEvaluationTexts& numbers,
                            const std::vector<TReviewRow>& questions) {
    QString body = SheetTitle(QStringLiteral("Auswertung des Quiz")) + NameAndDateLines(true);
    body += QStringLiteral("<table class=\"forms\" cellspacing=\"0\" cellpadding=\"5\">");
    // The captions are UTF-8 literals decoded per row; only the percentage gets a unit, so a
    // Percent of "75" prints as "75 %".
    const std::array<std::pair<const char*, QString>, 5> totals{{
        {"Fragen insgesamt:", numbers.Questions},
        {"davon beantwortet:", numbers.Answered},
        {"dabei richtig:", numbers.Correct},
        {"Prozent richtig:", numbers.Percent + QStringLiteral(" %")},
        {"Zensur:", numbers.Grade},
    }};
    for (const auto& [caption, value] : totals) {
        body += QStringLiteral("<tr>") + Cell(QString::fromUtf8(caption), "case") + Cell(value) +
                QStringLiteral("</tr>");
    }
    body += QStringLiteral("</table>");
    // With no questions, the section heading and the header row are left out as well, and the
    // sheet ends after the totals.
    if (!questions.empty()) {
        body += SheetSection(QStringLiteral("Fragen")) + FormsTableStart() +
                QStringLiteral("<tr><th width=\"6%\">Nr.</th><th>Frage</th><th>Antwort</th>"
                               "<th>richtige Antwort</th><th></th></tr>");
        for (const TReviewRow& q : questions) {
            // An empty given answer shows as a dash, so an unanswered question is not an empty
            // cell.
            const QString given =
                q.Given.empty() ? QStringLiteral("–") : QString::fromStdString(q.Given);
            // Every verdict other than Right gets the class "wrong"; a right one gets a plain
            // cell.
            body += QStringLiteral("<tr>") + NumberCell(q) +
                    Cell(QString::fromStdString(q.Question), "text") + Cell(given) +
                    Cell(QString::fromStdString(q.Expected)) +
                    Cell(QString::fromStdString(std::string(ReviewVerdictText(q.Verdict))),
                         q.Verdict == TReviewVerdict::Right ? nullptr : "wrong") +
                    QStringLiteral("</tr>");
        }
        body += QStringLiteral("</table>");
    }
    return SheetDocument(body);
}

// Writes two tables into one document: the questions with writing lines, then the key under its
// own SheetTitle; both take their numbers from q.Number, so key and questions match.
QString WorksheetHtml(const QString& title, const std::vector<TReviewRow>& questions) {
    QString body = SheetTitle(title) + NameAndDateLines(false);
    // Room above each line for hand writing.
    body += QStringLiteral(
        "<table class=\"forms\" width=\"100%\" cellspacing=\"0\" cellpadding=\"7\">");
    // The question text is escaped; WritingLine is inserted as it is. An empty question list gives
    // two tables without rows.
    for (const TReviewRow& q : questions) {
        // Question and writing line on one line: Qt breaks a page inside
        // a cell of two lines, which would part them.
        body += QStringLiteral("<tr>") + NumberCell(q, "question") +
                QStringLiteral("<td class=\"question\">%1</td><td class=\"line\">%2</td></tr>")
                    .arg(QString::fromStdString(q.Question).toHtmlEscaped(), WritingLine);
    }
    body += QStringLiteral("</table>");
    body += SheetTitle(title + QStringLiteral(" – Lösungen"), true);
    body += FormsTableStart();
    // The key shows only the number and the expected answer, without a header row.
    for (const TReviewRow& q : questions) {
        body += QStringLiteral("<tr>") + NumberCell(q) + Cell(QString::fromStdString(q.Expected)) +
                QStringLiteral("</tr>");
    }
    return SheetDocument(body + QStringLiteral("</table>"));
}

// The menu is a child of the button and lives as long as it; the lambdas keep their own copies of
// title, fileName and build, and the pointer to the button's window as it was at this call.
void AddWorksheetMenu(QPushButton& button, const QString& title, const QString& fileName,
                      std::function<bool(TQuizRun&)> build) {
    QWidget* window = button.window();
    auto* menu = new QMenu(&button);
    menu->setObjectName(QStringLiteral("WorksheetMenu"));
    // The worksheet of the moment, or an empty text after saying why there
    // is none.
    auto worksheet = [window, title, build] {
        // Each print or PDF request builds a new run, so two requests never share one.
        TQuizRun run;
        if (!build(run)) {
            // Shown with open() and deleted on close, so the request returns at once with an empty
            // text instead of waiting for the message.
            auto* box = new QMessageBox(
                QMessageBox::Information, QStringLiteral("Arbeitsblatt"),
                QStringLiteral("Mit diesen Einstellungen entsteht keine Frage. Kreuze an, was "
                               "abgefragt werden soll, und gib eine Anzahl von 1 bis 99 ein."),
                QMessageBox::Ok, window);
            box->setObjectName(QStringLiteral("NoWorksheetMessage"));
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->open();
            return QString();
        }
        return WorksheetHtml(title, ReviewRows(run));
    };
    QAction* print = menu->addAction(QStringLiteral("&Drucken..."));
    print->setObjectName(QStringLiteral("WorksheetPrintAction"));
    // Each action holds its own copy of the worksheet lambda, and with it of build.
    QObject::connect(print, &QAction::triggered,
                     [window, worksheet] { PrintWithDialog(window, worksheet()); });
    QAction* pdf = menu->addAction(QStringLiteral("Als &PDF speichern..."));
    pdf->setObjectName(QStringLiteral("WorksheetPdfAction"));
    QObject::connect(pdf, &QAction::triggered, [window, worksheet, fileName] {
        SavePdfWithDialog(window, worksheet(), fileName);
    });
    // popup() does not wait: the program goes on while the menu is open.
    QObject::connect(&button, &QPushButton::clicked, menu, [menu, &button] {
        menu->popup(button.mapToGlobal(QPoint(0, button.height())));
    });
}

} // namespace sermora
