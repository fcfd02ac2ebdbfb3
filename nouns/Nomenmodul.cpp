// SPDX-License-Identifier: GPL-3.0-or-later
#include "nouns/Nomenmodul.h"

#include "app/ProgramWindows.h"
#include "grammar/Utf8.h"
#include "nouns/Ausgabe3.h"

#include "ui_Nomenmodul.h"

#include <QCloseEvent>

#include <string>

namespace sermora {

namespace {

// A genitive needs a stem and an ending: with fewer characters than this
// "Los geht's..." does nothing.
constexpr std::size_t MinGenitiveChars = 2;

} // namespace

TNomenmodulform::TNomenmodulform(TProgramWindows& windows, QWidget* parent)
    : TFixedDialog(parent, TStartPosition::DesktopCentre, 22), Windows(windows),
      Form(std::make_unique<::Ui::TNomenmodulform>()) {
    Form->setupUi(this);
    FixClientArea();
    ClassButtons = {Form->aoDekl, Form->kDekl, Form->mDekl,      Form->eDekl,
                    Form->uDekl,  Form->iDekl, Form->unknownDekl};
    GenderButtons = {Form->SexMale, Form->SexFemale, Form->SexNeutral};
    TabToCheckedRadioButtons(this);
    Form->NominativSing->setFocus();
    connect(Form->DeclineNoun, &QPushButton::clicked, this, &TNomenmodulform::DeclineNounClick);
    connect(Form->GuessButton, &QPushButton::clicked, this, &TNomenmodulform::GuessButtonClick);
}

TNomenmodulform::~TNomenmodulform() = default;

TNounGender TNomenmodulform::CheckedGender() const {
    for (std::size_t code = 0; code < GenderButtons.size(); ++code) {
        if (GenderButtons[code]->isChecked()) {
            return static_cast<TNounGender>(code);
        }
    }
    return genderUndetermined;
}

TClassButton TNomenmodulform::CheckedClassButton() const {
    for (std::size_t i = 0; i < ClassButtons.size(); ++i) {
        if (ClassButtons[i]->isChecked()) {
            return static_cast<TClassButton>(i);
        }
    }
    return TClassButton::unknownDekl;
}

void TNomenmodulform::DeclineNounClick() {
    const std::string genitive = Form->GenitivSing->text().toStdString();
    if (CharCount(genitive) < MinGenitiveChars) {
        return;
    }
    const TNounGender gender = CheckedGender();
    const TDeclClass declClass = DeclClassFor(CheckedClassButton(), gender);
    TNoun noun = CreateNoun(Form->NominativSing->text().toStdString(), genitive, gender, declClass);

    TAusgabeDeklination& output = *Windows.AusgabeDeklination;
    for (std::uint8_t number = 1; number <= FormCount; ++number) {
        output.ShowForm(number, GetNounForm(noun, number));
    }
    // Both positions are those of the window frames.
    output.move(pos() + QPoint(OutputOffset, 0));
    output.show();
    // In front again and active, also when it was open already behind this
    // window, as when it is first shown.
    output.raise();
    output.activateWindow();
}

void TNomenmodulform::GuessButtonClick() {
    const TNoun noun =
        CreateNoun(Form->NominativSing->text().toStdString(),
                   Form->GenitivSing->text().toStdString(), CheckedGender(), undeterminedClass);
    const TGuessSelection selection = SelectionForGuess(GuessDeclClass(noun));
    ClassButtons[static_cast<std::size_t>(selection.ClassButton)]->setChecked(true);
    if (selection.Gender) {
        GenderButtons[*selection.Gender]->setChecked(true);
    }
}

void TNomenmodulform::closeEvent(QCloseEvent* event) {
    FormClose();
    TFixedDialog::closeEvent(event);
}

void TNomenmodulform::FormClose() {
    Windows.AusgabeDeklination->hide();
}

} // namespace sermora
