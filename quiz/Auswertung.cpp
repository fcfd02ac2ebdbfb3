// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/Auswertung.h"

#include "quiz/Fragenliste.h"
#include "quiz/Grading.h"
#include "quiz/NomenQuizKontrolle.h"
#include "quiz/QuizPictures.h"
#include "quiz/Quizkontrolle.h"
#include "toolkit/Printing.h"
#include "toolkit/ProgramWindows.h"

#include "ui_Auswertung.h"

#include <QAction>
#include <QHideEvent>
#include <QShowEvent>

namespace sermora {

TAuswertungsForm::TAuswertungsForm(TProgramWindows& windows, QWidget* parent)
    : TFixedDialog(parent, TStartPosition::DesktopCentre, 35), Windows(windows),
      Form(std::make_unique<Ui::TAuswertungsForm>()) {
    Form->setupUi(this);
    DeferLookSheets(this);
    FixClientArea();
    setObjectName(QStringLiteral("TAuswertungsForm"));
    // The grade digit stands on the pen stroke.
    Form->Label7->raise();
    connect(Form->BitBtn1, &QPushButton::clicked, this, &QWidget::close);
    connect(Form->FragenAnsehen, &QPushButton::clicked, this,
            &TAuswertungsForm::FragenAnsehenClick);
    connect(Form->Wiederholen, &QPushButton::clicked, this, &TAuswertungsForm::WiederholenClick);
    Form->Wiederholen->setEnabled(false);

    AddPrintActions(
        *this, {[this] { return SheetHtml(); }, [] { return QStringLiteral("Auswertung.pdf"); }});
    QAction* print = findChild<QAction*>(QStringLiteral("PrintAction"));
    QAction* pdf = findChild<QAction*>(QStringLiteral("PdfAction"));
    connect(Form->Drucken, &QPushButton::clicked, print, &QAction::trigger);
    connect(Form->AlsPdf, &QPushButton::clicked, pdf, &QAction::trigger);
}

QString TAuswertungsForm::SheetHtml() const {
    return EvaluationSheetHtml({Form->Label10->text(), Form->Label3->text(), Form->Label4->text(),
                                Form->Label5->text(), Form->Label7->text()},
                               Rows);
}

TAuswertungsForm::~TAuswertungsForm() = default;

void TAuswertungsForm::ShowFor(const TQuizRun& run) {
    RunToScore = &run;
    if (isVisible()) {
        // Showing a visible window shows nothing new: score right here.
        FormShow();
    }
    show();
    raise();
    activateWindow();
}

const TQuizRun* TAuswertungsForm::RunOfVisibleQuiz() const {
    if (Windows.Quizcontrol->isVisible()) {
        return &Windows.Quizcontrol->Run();
    }
    if (Windows.NounQuizControl->isVisible()) {
        return &Windows.NounQuizControl->Run();
    }
    return nullptr;
}

void TAuswertungsForm::FormShow() {
    const TQuizRun* run = RunToScore != nullptr ? RunToScore : RunOfVisibleQuiz();
    RunToScore = nullptr;
    if (run != nullptr) {
        ShowNumbers(Evaluate(*run));
        KeepRun(*run);
    }
}

void TAuswertungsForm::KeepRun(const TQuizRun& run) {
    Rows = ReviewRows(run);
    ToRepeat = QuestionsToRepeat(run);
    RepeatLenient = run.Lenient();
    ScoredQuiz = nullptr;
    for (TQuizControlWindow* quiz : {static_cast<TQuizControlWindow*>(Windows.Quizcontrol),
                                     static_cast<TQuizControlWindow*>(Windows.NounQuizControl)}) {
        if (&quiz->Run() == &run) {
            ScoredQuiz = quiz;
        }
    }
    Form->Wiederholen->setEnabled(ScoredQuiz != nullptr && !ToRepeat.empty());
    // An open review list follows the evaluation.
    if (Windows.Fragenliste->isVisible()) {
        Windows.Fragenliste->ShowRows(Rows);
    }
}

void TAuswertungsForm::FragenAnsehenClick() {
    TFragenliste* list = Windows.Fragenliste;
    list->ShowRows(Rows);
    list->show();
    list->raise();
    list->activateWindow();
}

void TAuswertungsForm::WiederholenClick() {
    if (ScoredQuiz == nullptr || ToRepeat.empty()) {
        return;
    }
    TQuizControlWindow* quiz = ScoredQuiz;
    // The repeat run can be repeated in turn from its own evaluation; this
    // one's questions stay until then.
    std::vector<TQuizQuestion> questions = ToRepeat;
    Windows.Fragenliste->hide();
    hide();
    quiz->StartRepeat(std::move(questions), RepeatLenient);
}

void TAuswertungsForm::ShowNumbers(const TEvaluation& evaluation) {
    Form->Label10->setText(QString::number(evaluation.QuestionCount));
    Form->Label3->setText(QString::number(evaluation.Answered));
    Form->Label4->setText(QString::number(evaluation.Correct));
    if (!evaluation.HasScore) {
        // No questions: percentage and grade stay as they were.
        return;
    }
    Form->Label5->setText(QString::number(evaluation.Percent));
    Form->Label7->setText(QString::fromLatin1(evaluation.Grade.data(),
                                              static_cast<qsizetype>(evaluation.Grade.size())));
}

void TAuswertungsForm::BitBtn1Click() {
    if (isVisible()) {
        hide();
    }
    BringBackMainWindow(Windows);
}

void TAuswertungsForm::LoadPictures() {
    Form->Image1->setPixmap(GradeStroke(Form->Image1->size()));
    Form->BitBtn1->setIcon(CloseIcon());
}

void TAuswertungsForm::showEvent(QShowEvent* event) {
    // The pictures are drawn the first time the window is shown, so that
    // the start of the program does not wait for an evaluation.
    if (!PicturesLoaded) {
        PicturesLoaded = true;
        LoadPictures();
    }
    const bool becomesVisible = !event->spontaneous();
    TFixedDialog::showEvent(event);
    if (becomesVisible) {
        FormShow();
    }
}

void TAuswertungsForm::hideEvent(QHideEvent* event) {
    TFixedDialog::hideEvent(event);
    if (!event->spontaneous()) {
        BitBtn1Click();
    }
}

} // namespace sermora
