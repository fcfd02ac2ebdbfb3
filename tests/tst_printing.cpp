// SPDX-License-Identifier: GPL-3.0-or-later
// Every kind of sheet written as PDF and read back with pdftotext: titles
// and headings in legible sizes on an A4 page with 2 cm margins, the
// tables hold every form, the worksheet every question and then, from a new
// page on, every answer in the same order, the evaluation its numbers.

#include "adjectives/AusgabeAdjektiv.h"
#include "app/Program.h"
#include "nouns/Ausgabe3.h"
#include "quiz/Auswertung.h"
#include "quiz/NomenQuiz.h"
#include "quiz/QuizSheets.h"
#include "quiz/VerbenQuizWindow.h"
#include "tests/WindowLookup.h"
#include "toolkit/Printing.h"
#include "verbs/Ausgabe1.h"
#include "verbs/Ausgabe2.h"
#include "verbs/Nominalformen.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace sermora;
using testing::Control;

namespace {

// The active and passive columns of laudare, as the table windows show them.
const char* const LaudareForms =
    "laudo,laudas,laudat,laudamus,laudatis,laudant,"
    "laudem,laudes,laudet,laudemus,laudetis,laudent,"
    "laudabam,laudabas,laudabat,laudabamus,laudabatis,laudabant,"
    "laudarem,laudares,laudaret,laudaremus,laudaretis,laudarent,"
    "laudavi,laudavisti,laudavit,laudavimus,laudavistis,laudaverunt,"
    "laudaverim,laudaveris,laudaverit,laudaverimus,laudaveritis,laudaverint,"
    "laudaveram,laudaveras,laudaverat,laudaveramus,laudaveratis,laudaverant,"
    "laudavissem,laudavisses,laudavisset,laudavissemus,laudavissetis,laudavissent,"
    "laudabo,laudabis,laudabit,laudabimus,laudabitis,laudabunt,"
    "laudavero,laudaveris,laudaverit,laudaverimus,laudaveritis,laudaverint,"
    "laudor,laudaris,laudatur,laudamur,laudamini,laudantur,"
    "lauder,lauderis,laudetur,laudemur,laudemini,laudentur,"
    "laudabar,laudabaris,laudabatur,laudabamur,laudabamini,laudabantur,"
    "laudarer,laudareris,laudaretur,laudaremur,laudaremini,laudarentur,"
    "laudatus sum,laudatus es,laudatus est,laudati sumus,laudati estis,laudati sunt,"
    "laudatus sim,laudatus sis,laudatus sit,laudati simus,laudati sitis,laudati sint,"
    "laudatus eram,laudatus eras,laudatus erat,laudati eramus,laudati eratis,laudati erant,"
    "laudatus essem,laudatus esses,laudatus esset,laudati essemus,laudati essetis,"
    "laudati essent,"
    "laudabor,laudaberis,laudabitur,laudabimur,laudabimini,laudabuntur,"
    "laudatus ero,laudatus eris,laudatus erit,laudati erimus,laudati eritis,laudati erunt";

// The text of a PDF with every run of white space made one blank, pages
// kept apart by form feeds.
QString PdfText(const QString& file) {
    // Runs pdftotext with -layout so table columns keep their reading order across a line, and
    // sends the text to standard output ("-") rather than to a file.
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), file,
                   QStringLiteral("-")});
    // A run that takes longer than 20 seconds or exits with an error yields an empty string, which
    // the test later rejects as "pdftotext read nothing".
    if (!process.waitForFinished(20000) || process.exitCode() != 0) {
        return QString();
    }
    QString text = QString::fromUtf8(process.readAllStandardOutput());
    // Form feeds are not in this class, so the page breaks pdftotext writes stay in the text:
    // "a\n\fb" becomes "a \fb".
    text.replace(QRegularExpression(QStringLiteral("[ \\t\\r\\n]+")), QStringLiteral(" "));
    return text;
}

// The smallest height in points of the word `word` wherever it stands on
// the PDF's pages, and the smallest distance of its left edge from the
// page's; -1 when it is not there.
struct TWordBox {
    // -1 marks "not found"; SmallestBox only ever lowers a value once a first match has replaced
    // the -1.
    double Height = -1;
    double Left = -1;
};

// The -bbox output lists each word as an XHTML element with its box in points, and the height is
// yMax minus yMin. For example, yMin 100.2 and yMax 118.0 give 17.8. The smallest height and the
// smallest left edge are tracked apart, so they may come from two different occurrences of the
// word.
TWordBox SmallestBox(const QString& file, const QString& word) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), file,
                   QStringLiteral("-")});
    if (!process.waitForFinished(20000) || process.exitCode() != 0) {
        return {};
    }
    // Built once for all calls; it captures xMin, yMin, yMax and the word, while xMax is matched
    // but not kept.
    static const QRegularExpression box(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" "
                       "yMax=\"([0-9.]+)\">([^<]*)</word>"));
    TWordBox smallest;
    for (const QRegularExpressionMatch& m :
         box.globalMatch(QString::fromUtf8(process.readAllStandardOutput()))) {
        // Only exact matches of the whole word count, so "laudo" does not match "laudor".
        if (m.captured(4) != word) {
            continue;
        }
        const double height = m.captured(3).toDouble() - m.captured(2).toDouble();
        if (smallest.Height < 0 || height < smallest.Height) {
            smallest.Height = height;
        }
        const double left = m.captured(1).toDouble();
        if (smallest.Left < 0 || left < smallest.Left) {
            smallest.Left = left;
        }
    }
    return smallest;
}

// The first of `texts` (each a whole word or words) that is not found after
// the one before it in `text`; empty when all are there in this order.
QString MissingInOrder(const QString& text, const QStringList& texts) {
    // Where the search for the next wanted text begins; it only moves forward, so each entry must
    // stand after the one before it.
    qsizetype from = 0;
    for (const QString& wanted : texts) {
        // A wanted text must start at the text's start or after a blank, a period or a form feed,
        // and end at the text's end or before a blank or form feed. So "urbi" does not match
        // inside "urbis". Escaping lets texts such as "1. Sg." or "*" be searched literally.
        const QRegularExpression word(QStringLiteral("(^|[ .\\f])") +
                                      QRegularExpression::escape(wanted) +
                                      QStringLiteral("($|[ \\f])"));
        const QRegularExpressionMatch match = word.match(text, from);
        if (!match.hasMatch()) {
            return wanted;
        }
        // Stepping back one character leaves the blank or form feed that ended this match free to
        // serve as the leading boundary of the next one. In "a b", "a " ends at 2, the search
        // resumes at 1, and "b" still matches. A text listed twice must therefore occur twice.
        from = match.capturedEnd() - 1;
    }
    return QString();
}

// Sets a line edit's text directly, looked up by its window's and its own object name; no key
// events are sent.
void Type(const QString& window, const char* edit, const QString& text) {
    Control<QLineEdit>(window, QString::fromLatin1(edit))->setText(text);
}

} // namespace

class TestPrinting : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before all rows. A missing pdftotext fails the whole test instead of letting each
    // row fail on empty text.
    void initTestCase() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            QFAIL("pdftotext is missing: scripts/setup.sh installs it (poppler-utils)");
        }
        QVERIFY(Folder.isValid());
    }

    void sheetPdf_data();
    void sheetPdf();

private:
    // Holds one PDF per data row, named after the row's tag; the folder and its files go away with
    // the test object.
    QTemporaryDir Folder;
};

// Each row names the sheet to build and what its PDF must show. The "questions" column means a
// count only for the worksheets and the evaluation; for the tables it selects the verb line
// variant.
void TestPrinting::sheetPdf_data() {
    QTest::addColumn<QString>("sheet");
    // 0 for the tables (1 for the table of an irregular verb's line);
    // otherwise the questions of the worksheet or the evaluation's run.
    QTest::addColumn<int>("questions");
    // A line that "Kopieren" puts on the clipboard as text.
    QTest::addColumn<QString>("copied");
    // A word of the title, which a teacher reads from afar; words of the
    // section headings, at least as large as the text; a word of the text.
    QTest::addColumn<QString>("title");
    // Each of these words is measured with SmallestBox and must be at least as tall as the text
    // word.
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<QString>("text");
    // Only rows whose copied line is not empty check the clipboard, so the worksheet and
    // evaluation rows skip that step.
    QTest::newRow("verb table") << "verb" << 0
                                << "1. Sg.\tlaudo\tlaudem\tlaudabam\tlaudarem\tlaudabo"
                                << "Konjugation:" << QStringList{"Aktiv", "Passiv", "Präsens"}
                                << "laudo";
    QTest::newRow("verb table from a line")
        << "verb line" << 0 << "1. Sg.\ttrado\ttradam\ttradebam\ttraderem\ttradam"
        << "Konjugation:" << QStringList{"Aktiv", "Passiv"} << "trado";
    // 1: the irregular verb.
    QTest::newRow("irregular verb table") << "verb line" << 1 << "unregelmäßiges Verb"
                                          << "Konjugation:" << QStringList{"Aktiv"} << "absum";
    // 2: a deponent, whose forms stand under their own heading.
    QTest::newRow("deponent table")
        << "verb line" << 2 << "1. Sg.\tconor\tconer\tconabar\tconarer\tconabor"
        << "Konjugation:" << QStringList{"Deponens"} << "conatus";
    // An empty heading list makes the heading-size loop check nothing for this sheet.
    QTest::newRow("nominal forms")
        << "nominal forms" << 0 << QString::fromUtf8("Partizip Präsens Aktiv\tconans, conantis")
        << "Infinitive," << QStringList() << "conari";
    QTest::newRow("declension table")
        << "noun" << 0 << "Genitiv\turbis"
        << "Deklination:" << QStringList{"Singular", "Plural"} << "urbi";
    // The copied line holds a dash where the singular would stand, matching the dash the sheet
    // prints.
    QTest::newRow("declension table, plural only")
        << "plural noun" << 0 << "Genitiv\t—"
        << "Deklination:" << QStringList{"Singular", "Plural"} << "castris";
    QTest::newRow("adjective table") << "adjective" << 0 << "Ablativ\tacri\tacri\tacri"
                                     << "Formen" << QStringList{"Singular", "Plural"} << "acrium";
    QTest::newRow("pronoun table") << "pronoun" << 0 << "Genitiv\thuius\thuius\thuius"
                                   << "Formen" << QStringList{"Singular", "Plural"} << "hanc";
    // 99 questions make the worksheet run over more than one page before the key.
    QTest::newRow("verb worksheet of 99 questions")
        << "verb worksheet" << 99 << QString() << "Lateinische" << QStringList{"Lösungen"}
        << "Name:";
    QTest::newRow("noun worksheet") << "noun worksheet" << 7 << QString() << "Lateinische"
                                    << QStringList{"Lösungen"} << "Name:";
    // Twelve questions make the evaluation's counts come out as whole numbers: 8 answered, 4
    // right.
    QTest::newRow("evaluation") << "evaluation" << 12 << QString() << "Auswertung"
                                << QStringList{"Fragen"} << "Zensur:";
}

// Each row drives the program's windows as a user would to get the sheet's HTML, along with the
// texts the PDF must show in order and the strings it must not contain. It then writes the PDF and
// checks type sizes, margin, text order and the copied table.
void TestPrinting::sheetPdf() {
    QFETCH(QString, sheet);
    QFETCH(int, questions);
    QFETCH(QString, copied);
    QFETCH(QString, title);
    QFETCH(QStringList, headings);
    QFETCH(QString, text);
    // A fresh Program for each row, so no window keeps input from an earlier row.
    Program program(4711);
    TProgramWindows& windows = program.windows();

    QString html;
    QStringList inOrder;
    // Checked with a plain substring search on every row; each branch may add more.
    QStringList absent{QStringLiteral("undefinded"), QStringLiteral("Label1")};
    // Filled only by the worksheet and evaluation branches.
    TQuizRun run;
    if (sheet == QLatin1String("verb")) {
        Type("TVerbmodul", "Wortstamm", "laud");
        Type("TVerbmodul", "Perfektstamm", "laudav");
        Type("TVerbmodul", "Supinstamm", "laudat");
        Control<QPushButton>("TVerbmodul", "Button1")->click();
        html = windows.AusgabeAktiv->SheetHtml();
        // Both voice windows must produce the same sheet, so printing from either gives one
        // document with both voices.
        QCOMPARE(windows.AusgabePassiv->SheetHtml(), html);
        QCOMPARE(windows.AusgabeAktiv->PdfName(), QStringLiteral("laudare.pdf"));
        inOrder << "laudare"
                << "laud-, laudav-, laudat-"
                << "a-Konjugation"
                << "Aktiv";
        inOrder << "Passiv";
    } else if (sheet == QLatin1String("verb line")) {
        // A line names the verb on the sheet as typed; an irregular verb
        // has neither stems nor a class there.
        const bool irregular = questions == 1;
        const bool deponent = questions == 2;
        // The vocabulary line keeps its macrons in the sheet's heading, while the generated forms
        // are expected without them.
        Type("TVerbmodul", "Vokabel",
             irregular  ? QStringLiteral("abesse, absum, āfuī: abwesend sein")
             : deponent ? QStringLiteral("cōnārī, cōnor, cōnātus sum: versuchen")
                        : QStringLiteral("trādere, trādō, trādidī, trāditum: übergeben"));
        Control<QPushButton>("TVerbmodul", "VokabelButton")->click();
        html = windows.AusgabeAktiv->SheetHtml();
        if (deponent) {
            inOrder << "Konjugation: cōnārī, cōnor, cōnātus sum – versuchen"
                    << "con-, —, conat-"
                    << "Deponens"
                    << "conaris"
                    << "conati essemus";
            // A deponent sheet has no separate passive part and no form marked with an asterisk.
            absent << "Passiv"
                   << "*";
        } else if (irregular) {
            inOrder << "Konjugation: abesse, absum, āfuī – abwesend sein"
                    << "unregelmäßiges Verb"
                    << "afuisti";
            absent << "Stämme"
                   << "konsonantische"
                   << "Passiv";
        } else {
            inOrder << "Konjugation: trādere, trādō, trādidī, trāditum – übergeben"
                    << "trad-, tradid-, tradit-"
                    << "konsonantische Konjugation"
                    << "tradidisti"
                    << "traditi essemus";
        }
    } else if (sheet == QLatin1String("nominal forms")) {
        // The verb is loaded first because "WeitereFormen" opens the nominal forms of the verb
        // that is already loaded.
        Type("TVerbmodul", "Vokabel", QStringLiteral("cōnārī, cōnor, cōnātus sum: versuchen"));
        Control<QPushButton>("TVerbmodul", "VokabelButton")->click();
        Control<QPushButton>("TVerbmodul", "WeitereFormen")->click();
        html = windows.Nominalformen->SheetHtml();
        QCOMPARE(windows.Nominalformen->PdfName(), QStringLiteral("conari.pdf"));
        inOrder << "Infinitive, Partizipien, Imperative: cōnārī, cōnor, cōnātus sum – versuchen"
                << "conari"
                << "conatum, -am, -um esse"
                << "conans, conantis"
                << "conatus, -a, -um"
                << "conamini"
                << "conandus, -a, -um";
    } else if (sheet == QLatin1String("noun")) {
        // Both stems and the gender are set before "DeclineNoun", which declines from these
        // fields.
        Type("TNomenmodulform", "NominativSing", "urbs");
        Type("TNomenmodulform", "GenitivSing", "urbis");
        Control<QAbstractButton>("TNomenmodulform", "SexFemale")->click();
        Control<QAbstractButton>("TNomenmodulform", "mDekl")->click();
        Control<QPushButton>("TNomenmodulform", "DeclineNoun")->click();
        html = windows.AusgabeDeklination->SheetHtml();
        QCOMPARE(windows.AusgabeDeklination->PdfName(), QStringLiteral("urbs.pdf"));
        // "urbes" and "urbibus" are listed twice, so each must be found twice in the PDF, in the
        // order the table prints the cases.
        inOrder << "urbs, urbis f."
                << "Singular"
                << "urbs"
                << "urbis"
                << "urbi"
                << "urbem"
                << "urbe"
                << "Plural"
                << "urbes"
                << "urbium"
                << "urbibus"
                << "urbes"
                << "urbibus";
    } else if (sheet == QLatin1String("plural noun")) {
        Type("TNomenmodulform", "Vokabel", "castra, castrōrum n. Pl.: Lager");
        Control<QPushButton>("TNomenmodulform", "VokabelButton")->click();
        html = windows.AusgabeDeklination->SheetHtml();
        QCOMPARE(windows.AusgabeDeklination->PdfName(), QStringLiteral("castra.pdf"));
        // The dash stands in the singular column of a plural-only noun.
        inOrder << "castra, castrōrum n. Pl. – Lager"
                << "Singular"
                << "—"
                << "Plural"
                << "castra"
                << "castrorum"
                << "castris"
                << "castra"
                << "castris";
    } else if (sheet == QLatin1String("adjective")) {
        Type("TAdjektivmodul", "Vokabel", "ācer, ācris, ācre: scharf");
        Control<QPushButton>("TAdjektivmodul", "VokabelButton")->click();
        // The sheet is built from what the adjective window currently shows.
        html = AdjectiveSheetHtml(windows.AusgabeAdjektiv->Shown());
        inOrder << "Formen des Adjektivs: ācer, ācris, ācre – scharf"
                << "maskulin"
                << "acer"
                << "acris"
                << "acre"
                << "Plural"
                << "acres"
                << "acrium"
                << "Komparativ"
                << "acrior, acrius"
                << "Superlativ"
                << "acerrimus, -a, -um"
                << "Adverb"
                << "acriter";
    } else if (sheet == QLatin1String("pronoun")) {
        testing::Window(QStringLiteral("TAdjektivmodul"));
        auto* pronouns = Control<QComboBox>("TAdjektivmodul", "Pronomen");
        // Emitting activated with the index of "hic, haec, hoc" acts as if the user had picked
        // that entry.
        Q_EMIT pronouns->activated(pronouns->findText(QStringLiteral("hic, haec, hoc")));
        html = AdjectiveSheetHtml(windows.AusgabeAdjektiv->Shown());
        inOrder << "Formen des Pronomens: hic, haec, hoc – Demonstrativpronomen"
                << "hic"
                << "haec"
                << "hoc"
                << "huius"
                << "hanc"
                << "hae"
                << "harum";
        // A pronoun sheet must not carry the comparison part of the adjective sheet.
        absent << "Komparativ";
    } else {
        // The evaluation row also takes this branch and builds its run from the noun quiz
        // settings, since only "verb worksheet" uses the verb quiz.
        const bool verbs = sheet == QLatin1String("verb worksheet");
        if (verbs) {
            windows.VerbenQuiz->TotalAllClick();
            Type("TVerbenQuiz", "NoOfQuestions", QString::number(questions));
            // BuildRun must succeed, and the run must hold exactly the number of questions asked
            // for.
            QVERIFY(windows.VerbenQuiz->BuildRun(run));
        } else {
            Control<QAbstractButton>("TQuizEinstellungen", "MarkAll")->click();
            Type("TQuizEinstellungen", "NoOfQuestions", QString::number(questions));
            QVERIFY(windows.QuizEinstellungen->BuildRun(run));
        }
        QCOMPARE(run.QuestionCount(), questions);
        // Taken before any answer is given, so it lists the questions in the run's order.
        const std::vector<TReviewRow> asked = ReviewRows(run);
        if (sheet == QLatin1String("evaluation")) {
            // Every third answered right, the others wrong or not at all.
            for (int i = 0; i < questions; ++i) {
                if (i % 3 == 0) {
                    run.CheckAnswer(run.CurrentQuestion()->CorrectAnswer);
                } else if (i % 3 == 1) {
                    run.CheckAnswer("falsum");
                }
                run.ForwardOne();
            }
            // The form must be shown for the run before its sheet can be read; hiding it
            // afterwards leaves no open window behind.
            windows.AuswertungsForm->ShowFor(run);
            html = windows.AuswertungsForm->SheetHtml();
            windows.AuswertungsForm->hide();
            inOrder << "Name:"
                    << "Fragen insgesamt: 12"
                    << "davon beantwortet: 8"
                    << "dabei richtig: 4"
                    << "Prozent richtig: 33 %"
                    << "Zensur: 5";
            // After the summary lines the evaluation repeats every question, without numbers, in
            // the run's order.
            for (const TReviewRow& q : asked) {
                inOrder << QString::fromStdString(q.Question);
            }
        } else {
            html = WorksheetHtml(verbs ? QStringLiteral("Lateinische Verben")
                                       : QStringLiteral("Lateinische Substantive"),
                                 asked);
            inOrder << (verbs ? "Lateinische Verben" : "Lateinische Substantive") << "Name:";
            for (const TReviewRow& q : asked) {
                // Each question is expected as "N. question", which MissingInOrder finds because a
                // period may precede a word.
                inOrder << QString::number(q.Number) + ". " + QString::fromStdString(q.Question);
            }
            // The key begins a page of its own.
            inOrder << QStringLiteral("\f") +
                           (verbs ? "Lateinische Verben"
                                  : "Lateinische "
                                    "Substantive") +
                           QStringLiteral(" – Lösungen");
            // The answers follow the key heading with the same numbers as the questions above.
            for (const TReviewRow& q : asked) {
                inOrder << QString::number(q.Number) + ". " + QString::fromStdString(q.Expected);
            }
        }
    }

    if (!copied.isEmpty()) {
        // Every row with a copied line whose name starts with "verb" is a verb table; the
        // worksheet rows start with "verb" too, but never reach this step.
        QWidget* table =
            sheet.startsWith(QLatin1String("verb"))   ? static_cast<QWidget*>(windows.AusgabeAktiv)
            : sheet == QLatin1String("nominal forms") ? static_cast<QWidget*>(windows.Nominalformen)
            : sheet == QLatin1String("adjective") || sheet == QLatin1String("pronoun")
                ? static_cast<QWidget*>(windows.AusgabeAdjektiv)
                : static_cast<QWidget*>(windows.AusgabeDeklination);
        // Triggers the table window's copy action, which must put both HTML and plain text on the
        // clipboard.
        table->findChild<QAction*>(QStringLiteral("CopyAction"))->trigger();
        const QMimeData* data = QApplication::clipboard()->mimeData();
        QVERIFY(data->hasHtml());
        // The plain text is split into lines, and one line must equal the expected row exactly,
        // tabs between its columns included.
        QVERIFY2(data->text().split(u'\n').contains(copied), qPrintable(data->text()));
    }

    // Named after the data tag so each row writes its own file.
    const QString file = Folder.filePath(QTest::currentDataTag() + QStringLiteral(".pdf"));
    QVERIFY(WritePdf(html, file));
    // When SERMORA_KEEP_PDF names a folder, a copy of each PDF is kept there for inspection.
    if (qEnvironmentVariableIsSet("SERMORA_KEEP_PDF")) {
        QFile::copy(file, qEnvironmentVariable("SERMORA_KEEP_PDF") + '/' + QTest::currentDataTag() +
                              QStringLiteral(".pdf"));
    }
    // Word boxes are about 1.1 times the type size: a 16-point title, 11 to
    // 13 points of text, headings no smaller than the text; the text starts
    // about 2 cm (57 points) from the page's left edge.
    const TWordBox titleBox = SmallestBox(file, title);
    const TWordBox textBox = SmallestBox(file, text);
    // Measured heights are type size times about 1.1: 16.5 to 20 for the title, 12 to 14.5 for the
    // text. The title's left edge must lie between 50 and 62 points, about the 57 points of a 2 cm
    // margin.
    QVERIFY2(titleBox.Height >= 16.5 && titleBox.Height <= 20, qPrintable(title));
    QVERIFY2(textBox.Height >= 12 && textBox.Height <= 14.5, qPrintable(text));
    QVERIFY2(titleBox.Left >= 50 && titleBox.Left <= 62, qPrintable(title));
    for (const QString& heading : headings) {
        // The 0.1-point allowance keeps a heading set in the text's own size from failing on
        // rounding.
        QVERIFY2(SmallestBox(file, heading).Height >= textBox.Height - 0.1, qPrintable(heading));
    }
    const QString pdfText = PdfText(file);
    QVERIFY2(!pdfText.isEmpty(), "pdftotext read nothing");
    // On failure QCOMPARE shows the first expected text that was not found.
    QCOMPARE(MissingInOrder(pdfText, inOrder), QString());
    if (sheet == QLatin1String("verb")) {
        // Each laudare form is searched from the start of the text on its own, so only its
        // presence counts, not its order. pdftotext ends every page with a form feed, and trimming
        // removes the last one, so any form feed left in the text means a second page.
        for (const QString& form : QString::fromLatin1(LaudareForms).split(u',')) {
            QVERIFY2(MissingInOrder(pdfText, {form}).isEmpty(), qPrintable(form));
        }
        // Both voices on one page.
        QVERIFY(!pdfText.trimmed().contains(u'\f'));
    }
    // A plain substring search, so an absent string also fails the row when it appears inside a
    // longer word.
    for (const QString& wrong : absent) {
        QVERIFY2(!pdfText.contains(wrong), qPrintable(wrong));
    }
}

// Generates main, which creates the application object that the windows and the clipboard need.
QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
