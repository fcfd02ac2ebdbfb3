// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Program.h"

#include "adjectives/Adjektivmodul.h"
#include "adjectives/AusgabeAdjektiv.h"
#include "app/AboutWindow.h"
#include "app/MainWindowNew.h"
#include "app/MenuImages.h"
#include "determination/FormBestimmen.h"
#include "nouns/Ausgabe3.h"
#include "nouns/Nomenmodul.h"
#include "quiz/Antworteingabe.h"
#include "quiz/Antworteingabe2.h"
#include "quiz/Auswertung.h"
#include "quiz/Fragenliste.h"
#include "quiz/NomenQuiz.h"
#include "quiz/NomenQuizKontrolle.h"
#include "quiz/Quizkontrolle.h"
#include "quiz/VerbenQuizWindow.h"
#include "quiz/Wortliste.h"
#include "toolkit/Accessibility.h"
#include "toolkit/FixedDialog.h"
#include "toolkit/Installation.h"
#include "verbs/Ausgabe1.h"
#include "verbs/Ausgabe2.h"
#include "verbs/Nominalformen.h"
#include "verbs/Verbenmodul.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// The pictures live in a resource of the static window library, which the
// linker keeps only when it is referred to by name.
static void InitResources() {
    Q_INIT_RESOURCE(pictures);
}

namespace sermora {

namespace {

// Qt's own dialogs (files, printing, messages) speak German: Qt's German
// translations, as the distribution installs them. Without them the
// dialogs stay English and nothing else changes.
void LoadQtTranslations() {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QLocale german(QLocale::German, QLocale::Germany);
    for (const QString& catalogue : {QStringLiteral("qtbase"), QStringLiteral("qt_help")}) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(german, catalogue, QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
        } else {
            delete translator;
        }
    }
}

} // namespace

Program::Program(std::uint32_t seed) : Random(seed), Windows(Random) {
    InitResources();
    // The windows are designed in "MS Sans Serif", which no Linux system
    // has; Arial and Times New Roman already map to Liberation Sans and
    // Serif through fontconfig.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    // The form font is the program's font as well: a control made before its
    // window's font reaches it (a line edit lays out its text at once) would
    // otherwise load the platform's default family, which no window shows.
    QGuiApplication::setFont(FormFont());
    LoadQtTranslations();
    QCoreApplication::setApplicationName(QStringLiteral("Sermora!"));
    QCoreApplication::setApplicationVersion(ProgramVersion());
    QGuiApplication::setWindowIcon(ProgramIcon());
    // Lets the desktop match the windows to the installed menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(SERMORA_APP_ID));

    MainWindow = std::make_unique<TMainWindowForm>(Windows);
    // Polished now, before the other windows become its children: a widget
    // polished for the first time polishes all its children too, and with
    // them every hidden window and each of its controls.
    MainWindow->ensurePolished();
    MainWindow->SetHelpFile(HelpCollectionFile());
    Windows.MainWindowForm = MainWindow.get();
    Windows.MainWidget = MainWindow.get();
    QWidget* main = MainWindow.get();
    Windows.VerbenQuiz = Own(new TVerbenQuiz(Windows));
    Windows.Nomenmodulform = Own(new TNomenmodulform(Windows));
    Windows.AboutBox = new TAboutBox(Windows, main);
    Windows.Verbmodul = Own(new TVerbmodul(Windows));
    Windows.AusgabePassiv = Own(new TAusgabePassiv(Windows));
    Windows.AusgabeAktiv = Own(new TAusgabeAktiv(Windows));
    Windows.Frageform = Own(new TFrageform(Windows));
    Windows.Quizcontrol = Own(new TQuizcontrol(Windows));
    Windows.AusgabeDeklination = Own(new TAusgabeDeklination(Windows));
    Windows.AuswertungsForm = Own(new TAuswertungsForm(Windows));
    Windows.QuizEinstellungen = Own(new TQuizEinstellungen(Windows));
    Windows.NounQuizControl = Own(new TNounQuizControl(Windows));
    Windows.Frageform2 = Own(new TFrageform2(Windows));
    Windows.VerbWortliste = Own(new TWortliste(TVocabularyKind::Verb));
    Windows.NounWortliste = Own(new TWortliste(TVocabularyKind::Noun));

    Windows.Fragenliste = Own(new TFragenliste(Windows));
    Windows.Nominalformen = Own(new TNominalformen(Windows));
    Windows.Adjektivmodul = Own(new TAdjektivmodul(Windows));
    Windows.AusgabeAdjektiv = Own(new TAusgabeAdjektiv);
    Windows.FormBestimmen = Own(new TFormBestimmen(Windows));
    Windows.KnownWords = [this] { return KnownWords(); };

    // Qt polishes every new widget at the first turn of the event loop
    // (style, fonts, style sheets); a hidden window is polished when it is
    // first shown instead.
    QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);

    // Screen readers announce every control by its caption and hint: the
    // main window's now, every other window's when it is shown.
    NameControls(main);
    new TControlNamer(main);
}

Program::~Program() = default;

std::vector<TVocabularyEntry> Program::KnownWords() const {
    std::vector<TVocabularyEntry> words;
    for (TWortliste* list : {Windows.VerbWortliste, Windows.NounWortliste}) {
        const std::vector<TVocabularyEntry>& entries = list->Entries();
        words.insert(words.end(), entries.begin(), entries.end());
    }
    for (const TVocabularyEntry* shown :
         {Windows.Verbmodul->ShownWord(), Windows.Nomenmodulform->ShownWord(),
          Windows.Adjektivmodul->ShownWord()}) {
        if (shown != nullptr) {
            words.push_back(*shown);
        }
    }
    return words;
}

void Program::show() {
    MainWindow->show();
}

} // namespace sermora
