// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/Auswertung.h"

#include "quiz/Fragenliste.h"
#include "quiz/Grading.h"
#include "quiz/QuizPictures.h"
#include "quiz/Quizkontrolle.h"
#include "toolkit/Printing.h"
#include "toolkit/ProgramWindows.h"
#include "toolkit/Record.h"

#include "ui_Auswertung.h"

#include <QAction>
#include <QDateTime>
#include <QHideEvent>
#include <QKeyEvent>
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

void TAuswertungsForm::ShowFor(const TQuizRun& run, TQuizControlWindow* quiz) {
    ShowNumbers(Evaluate(run));
    KeepRun(run, quiz);
    show();
    raise();
    activateWindow();
    Form->BitBtn1->setFocus(Qt::OtherFocusReason);
    // Every scored run goes into the record of the runs.
    if (run.HasRun()) {
        const QString now = QDateTime::currentDateTime().toString(Qt::ISODate);
        StoreRun(StoredRunOf(run, now.toStdString()), this);
    }
}

void TAuswertungsForm::KeepRun(const TQuizRun& run, TQuizControlWindow* quiz) {
    Rows = ReviewRows(run);
    Repeat = run.WrongOnes();
    RepeatIn = quiz;
    Form->Wiederholen->setEnabled(RepeatIn != nullptr && Repeat.HasRun());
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
    if (RepeatIn == nullptr || !Repeat.HasRun()) {
        return;
    }
    Windows.Fragenliste->hide();
    hide();
    // A copy: the repeat can be repeated in turn from its own evaluation,
    // and this one keeps its questions until then.
    RepeatIn->Start(Repeat);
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
    TFixedDialog::showEvent(event);
    // Not the button pressed last time: Enter closes, never repeats.
    Form->BitBtn1->setFocus(Qt::OtherFocusReason);
}

void TAuswertungsForm::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    TFixedDialog::keyPressEvent(event);
}

void TAuswertungsForm::hideEvent(QHideEvent* event) {
    TFixedDialog::hideEvent(event);
    if (!event->spontaneous()) {
        BitBtn1Click();
    }
}

} // namespace sermora
