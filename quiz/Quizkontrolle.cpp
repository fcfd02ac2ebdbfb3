// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/Quizkontrolle.h"

#include "quiz/Antworteingabe.h"
#include "quiz/Auswertung.h"
#include "toolkit/ProgramWindows.h"

#include "ui_Quizkontrolle.h"

#include <QCloseEvent>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace sermora {

namespace {

// Room between the question window and the control window under it.
constexpr int WindowGap = 8;

} // namespace

void BringBackMainWindow(TProgramWindows& windows) {
    QWidget* main = windows.MainWidget;
    main->show();
    main->raise();
    main->activateWindow();
}

TQuizControlWindow::TQuizControlWindow(TProgramWindows& windows, QWidget* parent)
    : TFixedDialog(parent, TStartPosition::Given, 33), Windows(windows),
      Form(std::make_unique<Ui::TQuizcontrol>()) {
    Form->setupUi(this);
    FixClientArea();
    // The question window takes the keyboard when a run starts; this window
    // appears beside it without taking the activation away.
    setAttribute(Qt::WA_ShowWithoutActivating);
    connect(Form->SpeedButton1, &QToolButton::clicked, this, &TQuizControlWindow::ToBegin);
    connect(Form->SpeedButton5, &QToolButton::clicked, this, &TQuizControlWindow::BackOne);
    connect(Form->Finish, &QToolButton::clicked, this, &TQuizControlWindow::FinishClick);
    connect(Form->SpeedButton3, &QToolButton::clicked, this, &TQuizControlWindow::ForwardOne);
    connect(Form->SpeedButton4, &QToolButton::clicked, this, &TQuizControlWindow::ToEnd);
}

TQuizControlWindow::~TQuizControlWindow() = default;

QToolButton* TQuizControlWindow::FinishButton() const {
    return Form->Finish;
}

void TQuizControlWindow::Start(TQuizRun run) {
    if (isVisible()) {
        ActivateQuestionWindow();
        return;
    }
    TQuestionWindow& questions = QuestionWindow();
    questions.show();
    // A run that could not be built has no chain: the question window then
    // shows no question and takes no answer.
    QuizRun = std::move(run);
    ToBegin();
    show();
    if (!Placed) {
        Placed = true;
        PlaceUnderQuestionWindow();
    }
    raise();
    // The bars follow on activation as well; refreshing here replaces the
    // last run's numbers even where the window system does not activate
    // the window.
    RefreshBars();
    ActivateQuestionWindow();
    // This window is mapped after the question window; once both are on
    // the screen the question window is made active again, in case the
    // window system gave the activation to the newer one.
    QTimer::singleShot(0, this, [this] {
        if (isVisible()) {
            KeepClearOfQuestionWindow();
            ActivateQuestionWindow();
        }
    });
}

void TQuizControlWindow::ActivateQuestionWindow() {
    TQuestionWindow& questions = QuestionWindow();
    if (!questions.isVisible()) {
        return;
    }
    questions.raise();
    questions.activateWindow();
    questions.FocusAnswer();
}

template <class TMove> void TQuizControlWindow::Navigate(TMove move) {
    TQuestionWindow& questions = QuestionWindow();
    questions.HideNextButton();
    move(QuizRun);
    questions.Refresh();
    KeepClearOfQuestionWindow();
}

void TQuizControlWindow::ToBegin() {
    Navigate([](TQuizRun& run) { run.ToBegin(); });
}

void TQuizControlWindow::BackOne() {
    Navigate([](TQuizRun& run) { run.BackOne(); });
}

void TQuizControlWindow::ForwardOne() {
    Navigate([](TQuizRun& run) { run.ForwardOne(); });
}

void TQuizControlWindow::ToEnd() {
    Navigate([](TQuizRun& run) { run.ToEnd(); });
}

void TQuizControlWindow::RefreshBars() {
    if (!QuestionWindow().isVisible()) {
        return;
    }
    // The digits repeat what the bars report, as they were set.
    Form->ProgressBar1->setValue(QuizRun.AnsweredPercent());
    Form->Label4->setText(QString::number(Form->ProgressBar1->value()));
    Form->ProgressBar2->setValue(QuizRun.CorrectPercent());
    Form->Label3->setText(QString::number(Form->ProgressBar2->value()));
}

bool TQuizControlWindow::CheckAnswer() {
    const bool right = QuizRun.CheckAnswer(QuestionWindow().AnswerText());
    RefreshBars();
    return right;
}

void TQuizControlWindow::FinishClick() {
    // The evaluation is handed the run to score and the quiz that repeats
    // its wrong questions.
    Windows.AuswertungsForm->ShowFor(QuizRun, this);
    hide();
    QuestionWindow().hide();
}

void TQuizControlWindow::FormClose() {
    QuizRun.Discard();
    QuestionWindow().hide();
    BringBackMainWindow(Windows);
}

void TQuizControlWindow::PlaceUnderQuestionWindow() {
    // The first time, the window goes under the question window, so that
    // neither covers the other; afterwards it stays where the pupil put it.
    const QRect question = QuestionWindow().frameGeometry();
    const QRect screenArea = screen()->availableGeometry();
    const QSize frame = frameGeometry().size();
    int x = question.x() + (question.width() - frame.width()) / 2;
    int y = question.bottom() + 1 + WindowGap;
    x = std::clamp(x, screenArea.left(),
                   std::max(screenArea.left(), screenArea.right() + 1 - frame.width()));
    y = std::clamp(y, screenArea.top(),
                   std::max(screenArea.top(), screenArea.bottom() + 1 - frame.height()));
    move(x, y);
}

void TQuizControlWindow::KeepClearOfQuestionWindow() {
    // The question window grows downward for a long verdict or the boxes of
    // a determination; this window then moves out from under it.
    if (isVisible() && QuestionWindow().isVisible() &&
        frameGeometry().intersects(QuestionWindow().frameGeometry())) {
        PlaceUnderQuestionWindow();
    }
}

void TQuizControlWindow::changeEvent(QEvent* event) {
    TFixedDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        RefreshBars();
    }
}

void TQuizControlWindow::closeEvent(QCloseEvent* event) {
    FormClose();
    TFixedDialog::closeEvent(event);
}

TQuizcontrol::TQuizcontrol(TProgramWindows& windows, QWidget* parent)
    : TQuizControlWindow(windows, parent) {
    setObjectName(QStringLiteral("TQuizcontrol"));
}

TQuestionWindow& TQuizcontrol::QuestionWindow() const {
    return *Windows.Frageform;
}

} // namespace sermora
