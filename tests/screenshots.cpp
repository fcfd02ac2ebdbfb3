// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the program's windows to PNG files, for the README and for
// checking their look: sermora_screenshots <folder>
//
// The program starts with a fixed seed, so every run shows the same saying.
// Each area of the program has one function below that fills its windows
// with typical data and saves them.

#include "adjectives/Adjektivmodul.h"
#include "adjectives/AusgabeAdjektiv.h"
#include "app/AboutWindow.h"
#include "app/HelpViewer.h"
#include "app/MainWindowNew.h"
#include "app/Program.h"
#include "determination/FormBestimmen.h"
#include "nouns/Ausgabe3.h"
#include "nouns/Nomenmodul.h"
#include "quiz/Antworteingabe2.h"
#include "quiz/Auswertung.h"
#include "quiz/Fragenliste.h"
#include "quiz/Grading.h"
#include "quiz/Lernstand.h"
#include "quiz/NomenQuiz.h"
#include "quiz/NomenQuizKontrolle.h"
#include "quiz/NounQuestions.h"
#include "quiz/VerbQuestions.h"
#include "quiz/VerbenQuizWindow.h"
#include "quiz/Wortliste.h"
#include "toolkit/Record.h"
#include "toolkit/RunStore.h"
#include "verbs/Ausgabe1.h"
#include "verbs/Ausgabe2.h"
#include "verbs/Nominalformen.h"
#include "verbs/Verbenmodul.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTreeView>

#include <cstdio>
#include <functional>
#include <utility>

namespace {

using sermora::Program;

constexpr std::uint32_t Seed = 2;

// Lets the windows lay themselves out and paint; waits at most `ms`
// milliseconds for `ready` to become true.
void Settle(
    const std::function<bool()>& ready = [] { return true; }, int ms = 3000) {
    QDeadlineTimer deadline(ms);
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    } while (!ready() && !deadline.hasExpired());
    QCoreApplication::processEvents();
}

int Failures = 0;

// Saves what `window` shows as <folder>/<name>.png.
void Save(QWidget* window, const QDir& folder, const QString& name) {
    Settle();
    const QString file = folder.filePath(name + QStringLiteral(".png"));
    if (!window->grab().save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        ++Failures;
        return;
    }
    std::printf("%s\n", qPrintable(file));
}

void ShootMainWindow(Program& program, const QDir& folder) {
    Save(program.windows().MainWindowForm, folder, QStringLiteral("hauptfenster"));
}

void ShootAboutBox(Program& program, const QDir& folder) {
    program.windows().MainWindowForm->ShowInfo();
    Save(program.windows().AboutBox, folder, QStringLiteral("info"));
    program.windows().AboutBox->hide();
}

void ShootHelpViewer(Program& program, const QDir& folder) {
    sermora::TMainWindowForm* main = program.windows().MainWindowForm;
    main->ShowHelp(sermora::HELP_CONTEXT, 12);
    auto* viewer = main->findChild<QWidget*>(QStringLiteral("HelpViewer"));
    auto* contents = viewer->findChild<QTreeView*>(QStringLiteral("HelpContents"));
    if (contents != nullptr) {
        // The contents tree is built in the background.
        Settle([contents] { return contents->model()->rowCount() > 0; });
        contents->expandAll();
    }
    Save(viewer, folder, QStringLiteral("hilfe"));
    viewer->hide();
}

// The verb module and both conjugation tables, with a verb filled in.
void ShootVerbWindows(Program& program, const QDir& folder) {
    sermora::TVerbmodul* module = program.windows().Verbmodul;
    module->show();
    const std::pair<const char*, const char*> stems[] = {
        {"Wortstamm", "laud"}, {"Perfektstamm", "laudav"}, {"Supinstamm", "laudat"}};
    for (const auto& [edit, stem] : stems) {
        module->findChild<QLineEdit*>(QLatin1String(edit))->setText(QLatin1String(stem));
    }
    module->findChild<QRadioButton*>(QStringLiteral("RadioButton1"))->setChecked(true);
    module->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    Save(module, folder, QStringLiteral("verbmodul"));
    Save(program.windows().AusgabeAktiv, folder, QStringLiteral("aktiv"));
    Save(program.windows().AusgabePassiv, folder, QStringLiteral("passiv"));
    module->close();
}

// The noun module and the declension table, with a noun declined.
void ShootNounWindows(Program& program, const QDir& folder) {
    sermora::TNomenmodulform* module = program.windows().Nomenmodulform;
    module->show();
    module->findChild<QLineEdit*>(QStringLiteral("NominativSing"))
        ->setText(QStringLiteral("servus"));
    module->findChild<QLineEdit*>(QStringLiteral("GenitivSing"))->setText(QStringLiteral("servi"));
    module->findChild<QRadioButton*>(QStringLiteral("SexMale"))->setChecked(true);
    module->findChild<QRadioButton*>(QStringLiteral("aoDekl"))->setChecked(true);
    module->findChild<QPushButton*>(QStringLiteral("DeclineNoun"))->click();
    Save(module, folder, QStringLiteral("substantive"));
    Save(program.windows().AusgabeDeklination, folder, QStringLiteral("deklination"));
    module->close();
}

// Takes a line of a word list in a module window (Enter in its field).
void TakeLine(QWidget* module, const char* line) {
    auto* field = module->findChild<QLineEdit*>(QStringLiteral("Vokabel"));
    field->setText(QString::fromUtf8(line));
    module->findChild<QPushButton*>(QStringLiteral("VokabelButton"))->click();
    field->setFocus();
    field->deselect();
}

// The window of adjectives and pronouns with the table of acer.
void ShootAdjectiveWindows(Program& program, const QDir& folder) {
    sermora::TAdjektivmodul* module = program.windows().Adjektivmodul;
    module->show();
    TakeLine(module, "ācer, ācris, ācre: scharf");
    Save(module, folder, QStringLiteral("adjektive"));
    Save(program.windows().AusgabeAdjektiv, folder, QStringLiteral("adjektiv-acer"));
    module->close();
}

// Both module windows after a line of a word list: an irregular verb, a
// verb whose passive the program does not show, a noun the class buttons
// cannot show.
void ShootVocabulary(Program& program, const QDir& folder) {
    sermora::TVerbmodul* verbs = program.windows().Verbmodul;
    verbs->show();
    TakeLine(verbs, "ferre, fero, tuli, latum: tragen, bringen");
    Save(verbs, folder, QStringLiteral("verbmodul-vokabel"));
    TakeLine(verbs, "facere, facio, fēcī, factum: machen, tun");
    Save(verbs, folder, QStringLiteral("verbmodul-hinweis"));
    // The nominal forms of a deponent.
    TakeLine(verbs, "cōnārī, cōnor, cōnātus sum: versuchen");
    verbs->findChild<QPushButton*>(QStringLiteral("WeitereFormen"))->click();
    Save(program.windows().Nominalformen, folder, QStringLiteral("nominalformen"));
    verbs->close();
    sermora::TNomenmodulform* nouns = program.windows().Nomenmodulform;
    nouns->show();
    TakeLine(nouns, "agricola, agricolae m.: Bauer");
    Save(nouns, folder, QStringLiteral("substantive-vokabel"));
    nouns->close();
}

// Ticks the named check boxes of a quiz settings window.
void TickBoxes(QWidget* settings, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        settings->findChild<QCheckBox*>(QLatin1String(name))->setChecked(true);
    }
}

// Answers the current question of a quiz run, right or wrong, and shows
// the verdict.
void AnswerQuestion(sermora::TQuestionWindow& questions, const sermora::TQuizControlWindow& control,
                    bool right) {
    const std::string& expected = control.Run().CurrentQuestion()->CorrectAnswer;
    questions.findChild<QLineEdit*>(QStringLiteral("Answer"))
        ->setText(QString::fromStdString(right ? expected : expected + "s"));
    questions.SubmitButtonClick();
}

// The quiz windows: both settings windows, a verb run with a right and a
// wrong answer and its control window, the evaluation after eight answers
// and its review list, and a noun question.
void ShootQuizWindows(Program& program, const QDir& folder) {
    sermora::TProgramWindows& windows = program.windows();
    sermora::TVerbenQuiz* verbSettings = windows.VerbenQuiz;
    verbSettings->show();
    TickBoxes(verbSettings, {"PresentAktivIndikativ", "PresentAktivKonjunktiv",
                             "PerfektAktivIndikativ", "PerfektPassivIndikativ",
                             "Futur1AktivIndikativ", "aKonjugation", "KonsKonjugation"});
    Save(verbSettings, folder, QStringLiteral("verbenquiz"));
    verbSettings->StartButtonClick();

    sermora::TFrageform& questions = *windows.Frageform;
    sermora::TQuizcontrol& control = *windows.Quizcontrol;
    AnswerQuestion(questions, control, true);
    Save(&questions, folder, QStringLiteral("frage-richtig"));
    questions.NextButtonClick();
    AnswerQuestion(questions, control, false);
    Save(&questions, folder, QStringLiteral("frage-falsch"));
    Save(&control, folder, QStringLiteral("quizkontrolle"));
    for (int i = 0; i < 6; ++i) {
        questions.NextButtonClick();
        AnswerQuestion(questions, control, true);
    }
    control.FinishClick();
    Save(windows.AuswertungsForm, folder, QStringLiteral("auswertung"));
    windows.AuswertungsForm->FragenAnsehenClick();
    Save(windows.Fragenliste, folder, QStringLiteral("fragenliste"));
    windows.Fragenliste->hide();
    windows.AuswertungsForm->hide();

    sermora::TQuizEinstellungen* nounSettings = windows.QuizEinstellungen;
    nounSettings->show();
    TickBoxes(nounSettings, {"ao", "k", "i"});
    Save(nounSettings, folder, QStringLiteral("substantivquiz"));
    nounSettings->StartButtonClick();
    sermora::TFrageform2& nounQuestions = *windows.Frageform2;
    AnswerQuestion(nounQuestions, *windows.NounQuizControl, false);
    Save(&nounQuestions, folder, QStringLiteral("frage-substantiv"));
    nounQuestions.close();

    // The verb quiz's own list with two usable lines and a noun line.
    sermora::TWortliste* list = windows.VerbWortliste;
    list->show();
    list->findChild<QPlainTextEdit*>(QStringLiteral("Vokabeln"))
        ->setPlainText(QStringLiteral("laudāre, laudō, laudāvī, laudātum: loben\n"
                                      "ferre, fero, tuli, latum: tragen\n"
                                      "urbs, urbis f.: Stadt\n"));
    Save(list, folder, QStringLiteral("wortliste"));
    list->hide();
}

// The window that determines forms, with a whole sentence, and a question
// of the task "Formen bestimmen" with its answer boxes.
void ShootDetermination(Program& program, const QDir& folder) {
    sermora::TProgramWindows& windows = program.windows();
    sermora::TFormBestimmen* window = windows.FormBestimmen;
    window->show();
    window->findChild<QLineEdit*>(QStringLiteral("Form"))
        ->setText(QStringLiteral("Milites hostium urbem oppugnaverunt."));
    window->BestimmenClick();
    Save(window, folder, QStringLiteral("form-bestimmen"));
    window->hide();

    sermora::TVerbenQuiz* settings = windows.VerbenQuiz;
    settings->show();
    settings->findChild<QRadioButton*>(QStringLiteral("Grundwortschatz"))->setChecked(true);
    settings->findChild<QRadioButton*>(QStringLiteral("FormenBestimmen"))->setChecked(true);
    settings->StartButtonClick();
    sermora::TFrageform& questions = *windows.Frageform;
    for (const char* name : {"Person", "Numerus", "Modus"}) {
        questions.findChild<QComboBox*>(QLatin1String(name))->setCurrentIndex(0);
    }
    Save(&questions, folder, QStringLiteral("frage-bestimmen"));
    questions.close();
}

// A week of runs of both quizzes in the record: the grades get better, the
// passive and the ablative stay weak.
sermora::TStoredRun WeekRun(int day, bool verbs) {
    sermora::TStoredRun run;
    const QDateTime when = QDateTime::currentDateTime().addDays(day - 7);
    run.When = when.toString(Qt::ISODate).toStdString();
    run.Quiz = verbs ? "Verben-Quiz" : "Substantiv-Quiz";
    run.Task = verbs ? "Präsens, Perfekt, Plusquamperfekt; a-Konj., kons. Konj."
                     : "a-/o-Deklination, konsonantische Deklination";
    run.Settings = "20 Fragen";
    run.Source = "Grundwortschatz";
    for (int n = 1; n <= 20; ++n) {
        sermora::TStoredQuestion question;
        question.Number = n;
        question.Form = verbs ? sermora::VerbFormKind(static_cast<std::size_t>(n % 4),
                                                      static_cast<std::size_t>(n % 3 + n / 10))
                              : sermora::NounFormKind(static_cast<std::size_t>(n % 10));
        const bool weak = question.Form.find("Passiv") != std::string::npos ||
                          question.Form.find("Ablativ") != std::string::npos;
        const bool right = (n + day) % (weak ? 2 : 7) != 0 && n > 7 - day;
        question.Verdict = right ? sermora::TStoredVerdict::Right : sermora::TStoredVerdict::Wrong;
        run.Correct += right ? 1 : 0;
        run.Questions.push_back(question);
    }
    run.Percent = run.Correct * 5;
    run.Grade = std::string(sermora::SchoolGrade(run.Percent));
    return run;
}

void ShootLernstand(Program& program, const QDir& folder) {
    sermora::TRunStore* record = sermora::Record(nullptr);
    if (record == nullptr || !record->IsOpen()) {
        std::fprintf(stderr, "no record\n");
        ++Failures;
        return;
    }
    for (int day = 0; day < 7; ++day) {
        record->Store(WeekRun(day, true));
        if (day % 2 == 1) {
            record->Store(WeekRun(day, false));
        }
    }
    program.windows().MainWindowForm->ShowLernstand();
    Save(program.windows().Lernstand, folder, QStringLiteral("lernstand"));
    program.windows().Lernstand->hide();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder for the PNG files>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    // The runs the quizzes store, and a week of runs, go into a record of
    // their own.
    QTemporaryDir data;
    qputenv("SERMORA_DATA_DIR", data.path().toLocal8Bit());
    Program program(Seed);
    program.show();
    Settle();

    ShootMainWindow(program, folder);
    ShootAboutBox(program, folder);
    ShootHelpViewer(program, folder);
    ShootVerbWindows(program, folder);
    ShootNounWindows(program, folder);
    ShootAdjectiveWindows(program, folder);
    ShootVocabulary(program, folder);
    ShootQuizWindows(program, folder);
    ShootDetermination(program, folder);
    ShootLernstand(program, folder);
    return Failures == 0 ? 0 : 1;
}
