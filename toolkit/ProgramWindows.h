// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's twenty-one windows and its one random generator, reachable from
// every window. The windows are created once at start-up, in the order below,
// and live until the program ends; a window looks its partners up here when
// an event needs them (a partner created after it is there by then).

#include "grammar/Random.h"
#include "grammar/Vocabulary.h"

#include <functional>
#include <vector>

class QWidget;

namespace sermora {

class TMainWindowForm;
class TVerbenQuiz;
class TNomenmodulform;
class TAboutBox;
class TVerbmodul;
class TAusgabePassiv;
class TAusgabeAktiv;
class TFrageform;
class TQuizcontrol;
class TAusgabeDeklination;
class TAuswertungsForm;
class TQuizEinstellungen;
class TNounQuizControl;
class TFrageform2;
class TWortliste;
class TFragenliste;
class TNominalformen;
class TAdjektivmodul;
class TAusgabeAdjektiv;
class TFormBestimmen;
class TLernstand;

struct TProgramWindows {
    explicit TProgramWindows(TRandom& random) : Random(random) {}

    TRandom& Random;
    TMainWindowForm* MainWindowForm = nullptr;
    // The same window as a plain widget, for the windows that only bring it
    // back.
    QWidget* MainWidget = nullptr;
    TVerbenQuiz* VerbenQuiz = nullptr;
    TNomenmodulform* Nomenmodulform = nullptr;
    TAboutBox* AboutBox = nullptr;
    TVerbmodul* Verbmodul = nullptr;
    TAusgabePassiv* AusgabePassiv = nullptr;
    TAusgabeAktiv* AusgabeAktiv = nullptr;
    TFrageform* Frageform = nullptr;
    TQuizcontrol* Quizcontrol = nullptr;
    TAusgabeDeklination* AusgabeDeklination = nullptr;
    TAuswertungsForm* AuswertungsForm = nullptr;
    TQuizEinstellungen* QuizEinstellungen = nullptr;
    TNounQuizControl* NounQuizControl = nullptr;
    TFrageform2* Frageform2 = nullptr;
    TWortliste* VerbWortliste = nullptr;
    TWortliste* NounWortliste = nullptr;
    TFragenliste* Fragenliste = nullptr;
    TNominalformen* Nominalformen = nullptr;
    TAdjektivmodul* Adjektivmodul = nullptr;
    TAusgabeAdjektiv* AusgabeAdjektiv = nullptr;
    TFormBestimmen* FormBestimmen = nullptr;

    // The words the program knows beside the basic vocabulary: the lines of
    // both quiz word lists and the word each module shows, as they are now.
    std::function<std::vector<TVocabularyEntry>()> KnownWords;
    // Made the first time it is opened: its charts load Qt Charts.
    TLernstand* Lernstand = nullptr;
};

} // namespace sermora
