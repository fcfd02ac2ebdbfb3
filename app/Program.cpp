#include "app/Program.h"

#include "app/AboutWindow.h"
#include "app/MainWindowNew.h"
#include "nouns/Ausgabe3.h"
#include "nouns/Nomenmodul.h"
#include "quiz/Antworteingabe.h"
#include "quiz/Antworteingabe2.h"
#include "quiz/Auswertung.h"
#include "quiz/NomenQuiz.h"
#include "quiz/NomenQuizKontrolle.h"
#include "quiz/Quizkontrolle.h"
#include "quiz/VerbenQuizWindow.h"
#include "verbs/Ausgabe1.h"
#include "verbs/Ausgabe2.h"
#include "verbs/Verbenmodul.h"

namespace sermora {

Program::Program(std::uint32_t seed) : Random(seed), Windows(Random) {
    MainWindow = std::make_unique<TMainWindowForm>(Windows);
    Windows.MainWindowForm = MainWindow.get();
    QWidget* main = MainWindow.get();
    Windows.VerbenQuiz = new TVerbenQuiz(Windows, main);
    Windows.Nomenmodulform = new TNomenmodulform(Windows, main);
    Windows.AboutBox = new TAboutBox(Windows, main);
    Windows.Verbmodul = new TVerbmodul(Windows, main);
    Windows.AusgabePassiv = new TAusgabePassiv(Windows, main);
    Windows.AusgabeAktiv = new TAusgabeAktiv(Windows, main);
    Windows.Frageform = new TFrageform(Windows, main);
    Windows.Quizcontrol = new TQuizcontrol(Windows, main);
    Windows.AusgabeDeklination = new TAusgabeDeklination(Windows, main);
    Windows.AuswertungsForm = new TAuswertungsForm(Windows, main);
    Windows.QuizEinstellungen = new TQuizEinstellungen(Windows, main);
    Windows.NounQuizControl = new TNounQuizControl(Windows, main);
    Windows.Frageform2 = new TFrageform2(Windows, main);
}

Program::~Program() = default;

void Program::show() {
    MainWindow->show();
}

} // namespace sermora
