// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/Antworteingabe.h"

#include "grammar/FormAnalysis.h"
#include "quiz/QuizChain.h"
#include "quiz/QuizPictures.h"
#include "quiz/Quizkontrolle.h"
#include "quiz/TaskQuestions.h"
#include "toolkit/ProgramWindows.h"

#include "ui_Antworteingabe.h"
#include "ui_Bestimmungsfelder.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QShowEvent>

#include <algorithm>
#include <span>
#include <string_view>
#include <utility>

namespace sermora {

namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// A key that types text: printable characters, blanks included, without
// Ctrl, Alt or Meta (those are shortcuts and access keys).
bool TypesText(const QKeyEvent& key) {
    const QString text = key.text();
    if (text.isEmpty() ||
        (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        return false;
    }
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

void Fill(QComboBox& box, std::span<const std::string_view> names) {
    for (std::size_t value = 1; value < names.size(); ++value) {
        box.addItem(QString::fromUtf8(names[value].data(), qsizetype(names[value].size())));
    }
}

// Where the boxes of a determination stand, in a grid of two rows.
struct TBoxPlace {
    int Column;
    int Row;
    int Width;
};

} // namespace

void TQuestionWindow::SetUpBoxes() {
    BoxesForm = std::make_unique<Ui::TBestimmungsfelder>();
    BoxesPanel = new QWidget(this);
    BoxesForm->setupUi(BoxesPanel);
    Ui::TBestimmungsfelder& boxes = *BoxesForm;
    const TAnswerBoxes kind = BoxKind;
    boxes.Person->addItems({QStringLiteral("1."), QStringLiteral("2."), QStringLiteral("3.")});
    Fill(*boxes.Numerus, NumberNames());
    Fill(*boxes.Modus, MoodNames());
    Fill(*boxes.Tempus, TenseNames());
    Fill(*boxes.GenusVerbi, VoiceNames());
    Fill(*boxes.Kasus, CaseNames());
    Fill(*boxes.Genus, GenderNames());
    // No caption stands beside the boxes: their hint names them.
    for (QComboBox* box : BoxesPanel->findChildren<QComboBox*>()) {
        box->setAccessibleName(box->toolTip());
    }
    std::vector<std::pair<QComboBox*, TBoxPlace>> places;
    if (kind == TAnswerBoxes::Verb) {
        places = {{boxes.Person, {8, 0, 72}},
                  {boxes.Numerus, {84, 0, 90}},
                  {boxes.Modus, {178, 0, 100}},
                  {boxes.Tempus, {8, 1, 130}},
                  {boxes.GenusVerbi, {142, 1, 100}}};
        boxes.Kasus->hide();
        boxes.Genus->hide();
    } else {
        // The gender box is shown only for a noun with its adjective.
        places = {{boxes.Kasus, {8, 0, 100}},
                  {boxes.Numerus, {112, 0, 90}},
                  {boxes.Genus, {206, 0, 100}}};
        for (QComboBox* box : {boxes.Person, boxes.Modus, boxes.Tempus, boxes.GenusVerbi}) {
            box->hide();
        }
    }
    constexpr int rowHeight = 26;
    int rows = 0;
    QWidget* before = Form->NextButton;
    for (const auto& [box, place] : places) {
        box->setGeometry(place.Column, 4 + place.Row * rowHeight, place.Width, 22);
        rows = std::max(rows, place.Row + 1);
        setTabOrder(before, box);
        before = box;
        Boxes.push_back(box);
        connect(box, &QComboBox::currentIndexChanged, this,
                [this] { Form->Answer->setText(ComposedDetermination()); });
    }
    BoxesHeight = 4 + rows * rowHeight + 4;
    BoxesPanel->resize(BoxesPanel->width(), BoxesHeight);
    BoxesPanel->hide();
}

QString TQuestionWindow::ComposedDetermination() const {
    QStringList words;
    for (const QComboBox* box : Boxes) {
        if (box->currentIndex() >= 0) {
            words << box->currentText();
            if (box == BoxesForm->Person) {
                words << QStringLiteral("Person");
            }
        }
    }
    return words.join(QLatin1Char(' '));
}

void TQuestionWindow::ShowBoxes(bool shown, bool enabled, bool withGender) {
    if (shown && BoxesPanel == nullptr) {
        SetUpBoxes();
    }
    Determining = shown;
    if (BoxesPanel != nullptr) {
        BoxesPanel->setVisible(shown);
        BoxesForm->Genus->setVisible(shown && withGender && BoxKind == TAnswerBoxes::Noun);
    }
    Form->Answer->setReadOnly(shown);
    Form->Answer->setFocusPolicy(shown ? Qt::NoFocus : Qt::StrongFocus);
    for (QComboBox* box : Boxes) {
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(-1);
        box->setEnabled(enabled);
    }
}

TQuestionWindow::TQuestionWindow(QWidget* parent, TAnswerBoxes boxes, TStartPosition start)
    : TFixedDialog(parent, start, 33), Form(std::make_unique<Ui::TFrageform>()), BoxKind(boxes) {
    setWindowTitle(QStringLiteral("Frage:"));
    // The controls are made when the first run shows the window.
    BuildControlsLater([this] { BuildQuestion(); });
}

void TQuestionWindow::BuildQuestion() {
    // The form names the window as designed; each quiz's window keeps its
    // own name.
    const QString name = objectName();
    Form->setupUi(this);
    setObjectName(name);
    DeferLookSheets(this);
    FixClientArea();
    DesignedSize = size();
    DesignedVerdictHeight = Form->Correct->height();
    Form->RightAnswerPic->hide();
    Form->WrongAnswerPic->hide();
    Form->NextButton->hide();
    // "Nächstes" lies over "OK" wherever the form puts them.
    Form->NextButton->setGeometry(Form->SubmitButton->geometry());
    Form->NextButton->raise();
    Form->Answer->setFocus();
    connect(Form->SubmitButton, &QPushButton::clicked, this, &TQuestionWindow::SubmitButtonClick);
    connect(Form->NextButton, &QPushButton::clicked, this, &TQuestionWindow::NextButtonClick);
    Form->NextButton->installEventFilter(this);
}

bool TQuestionWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Form->NextButton && event->type() == QEvent::KeyPress &&
        TypesText(*static_cast<QKeyEvent*>(event))) {
        // A revisited answer cannot change: the key is dropped, and a blank
        // does not press the button either.
        if (Form->Answer->isEnabled() && !Determining) {
            Form->Answer->setText(static_cast<QKeyEvent*>(event)->text());
            Form->Answer->setFocus(Qt::OtherFocusReason);
        }
        return true;
    }
    return TFixedDialog::eventFilter(watched, event);
}

TQuestionWindow::~TQuestionWindow() = default;

void TQuestionWindow::LoadPictures() {
    Form->RightAnswerPic->setIcon(RightAnswerIcon());
    Form->WrongAnswerPic->setIcon(WrongAnswerIcon());
    Form->SubmitButton->setIcon(RightAnswerIcon());
    Form->NextButton->setIcon(NextQuestionIcon());
}

void TQuestionWindow::showEvent(QShowEvent* event) {
    // The pictures are read the first time the window is shown, so that
    // the start of the program does not wait for a quiz nobody may open.
    if (!PicturesLoaded) {
        PicturesLoaded = true;
        LoadPictures();
    }
    TFixedDialog::showEvent(event);
}

void TQuestionWindow::Refresh() {
    EnsureControls();
    const TQuizQuestion* question = Control().Run().CurrentQuestion();
    Form->WrongAnswerPic->hide();
    Form->RightAnswerPic->hide();
    Form->Correct->clear();
    FitVerdict();
    if (question == nullptr) {
        // No run: nothing to show and nothing to answer.
        Form->Question->clear();
        Form->QuestionNo->setText(QStringLiteral("Frage 0:"));
        Form->Answer->clear();
        Form->Answer->setEnabled(false);
        ShowBoxes(false, false, false);
        FitVerdict();
        return;
    }
    Form->Question->setText(FromUtf8(question->QuestionText));
    Form->QuestionNo->setText(FromUtf8(QuestionCaption(*question)));
    ShowBoxes(question->Task == TQuizTask::DetermineForm, question->GivenAnswer.empty(),
              TaskAsksGender(*question));
    FitVerdict();
    if (!question->GivenAnswer.empty()) {
        // Answered before: the answer can no longer change, and judging it
        // again shows the verdict it got.
        Form->Answer->setText(FromUtf8(question->GivenAnswer));
        Form->Answer->setEnabled(false);
        SubmitButtonClick();
    } else {
        Form->Answer->clear();
        Form->Answer->setEnabled(true);
    }
}

void TQuestionWindow::SubmitButtonClick() {
    EnsureControls();
    // Blanks alone are no answer: they cannot be seen.
    if (Form->Answer->text().trimmed().isEmpty()) {
        Control().ForwardOne();
        return;
    }
    if (Control().Run().CurrentQuestion() == nullptr) {
        return;
    }
    Form->NextButton->show();
    Form->NextButton->setFocus();
    ShowVerdict(Control().CheckAnswer());
    Control().KeepClearOfQuestionWindow();
}

void TQuestionWindow::ShowVerdict(bool right) {
    // A second submission on the same question may get another verdict:
    // only its own picture stays.
    Form->RightAnswerPic->setVisible(right);
    Form->WrongAnswerPic->setVisible(!right);
    // The verdict on this submission: a later one on the same question is
    // shown, although the first answer is the one that counts.
    const TQuizRun& run = Control().Run();
    Form->Correct->setText(FromUtf8(VerdictText(*run.CurrentQuestion(), run.LastVerdict())));
    FitVerdict();
}

void TQuestionWindow::FitVerdict() {
    QLabel& verdict = *Form->Correct;
    const int needed = verdict.text().isEmpty() ? 0 : verdict.heightForWidth(verdict.width());
    const int extra = std::max(0, needed - DesignedVerdictHeight);
    verdict.resize(verdict.width(), DesignedVerdictHeight + extra);
    // The boxes of a determination stand below everything else.
    if (BoxesPanel != nullptr) {
        BoxesPanel->move(0, DesignedSize.height() + extra);
    }
    ResizeClientArea(DesignedSize + QSize(0, extra + (Determining ? BoxesHeight : 0)));
}

void TQuestionWindow::NextButtonClick() {
    EnsureControls();
    Control().ForwardOne();
    HideNextButton();
    if (!Control().Run().IsLastQuestion()) {
        FocusAnswer();
    }
}

void TQuestionWindow::FormClose() {
    hide();
    TQuizControlWindow& control = Control();
    control.FormClose();
    control.hide();
}

std::string TQuestionWindow::AnswerText() const {
    return Form->Answer != nullptr ? Form->Answer->text().toStdString() : std::string();
}

void TQuestionWindow::HideNextButton() {
    EnsureControls();
    const bool hadFocus = focusWidget() == Form->NextButton;
    Form->NextButton->hide();
    // In the active window the focus moves on by itself; in an inactive one
    // (the pupil navigates in the control window) it would stay on the
    // hidden button.
    if (hadFocus && focusWidget() == Form->NextButton) {
        focusNextChild();
    }
    // While it had the focus "Nächstes" was the default button; Enter in the
    // answer field presses "OK" again.
    Form->SubmitButton->setDefault(true);
}

void TQuestionWindow::FocusAnswer() {
    EnsureControls();
    if (Determining) {
        if (!Boxes.empty() && Boxes.front()->isEnabled()) {
            Boxes.front()->setFocus();
        }
    } else if (Form->Answer->isEnabled()) {
        Form->Answer->setFocus();
    }
}

void TQuestionWindow::closeEvent(QCloseEvent* event) {
    FormClose();
    TFixedDialog::closeEvent(event);
}

TFrageform::TFrageform(TProgramWindows& windows, QWidget* parent)
    : TQuestionWindow(parent, TAnswerBoxes::Verb), Windows(windows) {
    setObjectName(QStringLiteral("TFrageform"));
}

TQuizControlWindow& TFrageform::Control() const {
    return *Windows.Quizcontrol;
}

} // namespace sermora
