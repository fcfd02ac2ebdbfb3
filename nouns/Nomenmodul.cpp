// SPDX-License-Identifier: GPL-3.0-or-later
#include "nouns/Nomenmodul.h"

#include "grammar/Utf8.h"
#include "nouns/Ausgabe3.h"
#include "nouns/DeclensionSheet.h"
#include "toolkit/ProgramWindows.h"
#include "toolkit/VocabularyRow.h"

#include "ui_Nomenmodul.h"

#include <QCloseEvent>

#include <string>

namespace sermora {

namespace {

// A noun typed into the fields, as the vocabulary reader would give it,
// with the class the declension used.
TVocabularyEntry TypedNounEntry(TNoun noun) {
    TVocabularyEntry entry;
    entry.Kind = TVocabularyKind::Noun;
    entry.Nominative = GetNounForm(noun, 1);
    entry.Genitive = GetNounForm(noun, 2);
    entry.Headword = entry.Nominative;
    entry.Gender = noun.Gender;
    entry.DeclClass = noun.DeclClass;
    return entry;
}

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
    Vocabulary = new TVocabularyRow(TVocabularyKind::Noun, Form->Vokabel, Form->VokabelButton,
                                    Form->VokabelHinweis);
    connect(Form->VokabelButton, &QPushButton::clicked, this, &TNomenmodulform::VokabelButtonClick);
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

bool TNomenmodulform::StillFilled() const {
    return Filled && Form->NominativSing->text() == Filled->Nominative &&
           Form->GenitivSing->text() == Filled->Genitive && CheckedGender() == Filled->Gender &&
           CheckedClassButton() == Filled->ClassButton;
}

void TNomenmodulform::DeclineNounClick() {
    if (StillFilled()) {
        TNoun noun = NounOf(Filled->Entry);
        ShowForms(noun, Filled->Title);
        ShownEntry = Filled->Entry;
        Vocabulary->ShowNote(Filled->Entry.Note);
        return;
    }
    const std::string genitive = Form->GenitivSing->text().toStdString();
    if (CharCount(genitive) < MinGenitiveChars) {
        return;
    }
    Vocabulary->ClearNote();
    const TNounGender gender = CheckedGender();
    const TDeclClass declClass = DeclClassFor(CheckedClassButton(), gender);
    TNoun noun = CreateNoun(Form->NominativSing->text().toStdString(), genitive, gender, declClass);
    ShowForms(noun, QString());
    ShownEntry = TypedNounEntry(noun);
}

void TNomenmodulform::ShowForms(TNoun& noun, const QString& title) {
    TAusgabeDeklination& output = *Windows.AusgabeDeklination;
    for (std::uint8_t number = 1; number <= FormCount; ++number) {
        output.ShowForm(number, GetNounForm(noun, number));
    }
    output.ShowWord(title.isEmpty() ? NounLine(noun) : title);
    Shown = noun;
    ShownTitle = title;
    // Both positions are those of the window frames.
    output.move(pos() + QPoint(OutputOffset, 0));
    // In front again, also when it was open already behind this window;
    // the pupil goes on typing here.
    output.setAttribute(Qt::WA_ShowWithoutActivating);
    output.show();
    output.raise();
    activateWindow();
}

void TNomenmodulform::VokabelButtonClick() {
    std::optional<TVocabularyEntry> read = Vocabulary->Read();
    if (!read) {
        // The table no longer shows the word in the field.
        Windows.AusgabeDeklination->hide();
        return;
    }
    TVocabularyEntry& entry = *read;
    const QString title = Vocabulary->Title(entry);
    // A noun used only in the plural has no singular to show.
    const std::string_view noSingular = NoForm;
    Form->NominativSing->setText(
        QString::fromStdString(entry.PluralOnly ? std::string(noSingular) : entry.Nominative));
    Form->GenitivSing->setText(
        QString::fromStdString(entry.PluralOnly ? std::string(noSingular) : entry.Genitive));
    // The class button that shows the line's class, and the line's gender;
    // without one, the gender that the class implies on these buttons
    // (a/o-declension, u-declension neuter), or none.
    const TClassButton classButton = SelectionForGuess(entry.DeclClass).ClassButton;
    TNounGender gender = entry.Gender;
    if (gender == genderUndetermined && DeclClassFor(classButton, gender) != entry.DeclClass) {
        for (const TNounGender implied : {genderMasculine, genderFeminine, genderNeuter}) {
            if (DeclClassFor(classButton, implied) == entry.DeclClass) {
                gender = implied;
                break;
            }
        }
    }
    ClassButtons[static_cast<std::size_t>(classButton)]->setChecked(true);
    if (gender < GenderButtons.size()) {
        GenderButtons[gender]->setChecked(true);
    } else {
        Form->sexunknown->setChecked(true);
    }
    Vocabulary->ShowTaken(entry.Note);
    Filled = TFilled{std::move(entry),          title,           Form->NominativSing->text(),
                     Form->GenitivSing->text(), CheckedGender(), CheckedClassButton()};
    DeclineNounClick();
    // The row keeps the cursor for the next line.
    Form->Vokabel->setFocus();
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
