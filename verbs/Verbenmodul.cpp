// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/Verbenmodul.h"

#include "grammar/LatVerb.h"
#include "grammar/Utf8.h"
#include "toolkit/ProgramWindows.h"
#include "toolkit/VocabularyRow.h"
#include "verbs/Ausgabe1.h"
#include "verbs/Ausgabe2.h"
#include "verbs/Nominalformen.h"

#include "ui_Verbenmodul.h"

#include <QCloseEvent>

#include <algorithm>
#include <array>
#include <string>

namespace sermora {

namespace {

// An edit's text is read as at most this many characters; the engine keeps
// the first 30 of them.
constexpr std::size_t MaxEditChars = 255;

std::string EditText(const QLineEdit& edit) {
    return CutToChars(edit.text().toStdString(), MaxEditChars);
}

// The active table's caption for a verb of this voice; empty: its own.
QString ActiveCaption(TVerbVoice voice, bool irregular) {
    if (voice == TVerbVoice::Deponent) {
        return QStringLiteral("Formen des Deponens");
    }
    if (voice == TVerbVoice::SemiDeponent && !irregular) {
        return QStringLiteral("Formen des Semideponens");
    }
    return {};
}

} // namespace

TVerbmodul::TVerbmodul(TProgramWindows& windows, QWidget* parent)
    : TFixedDialog(parent, TStartPosition::DesktopCentre, 12), Windows(windows),
      Form(std::make_unique<::Ui::TVerbmodul>()) {
    Form->setupUi(this);
    FixClientArea();
    ClassButtons = {Form->RadioButton1, Form->RadioButton2, Form->RadioButton3, Form->RadioButton4,
                    Form->RadioButton5};
    Vocabulary = new TVocabularyRow(TVocabularyKind::Verb, Form->Vokabel, Form->VokabelButton,
                                    Form->VokabelHinweis);
    connect(Form->Button1, &QPushButton::clicked, this, &TVerbmodul::Button1Click);
    connect(Form->VokabelButton, &QPushButton::clicked, this, &TVerbmodul::VokabelButtonClick);
    connect(Form->WeitereFormen, &QPushButton::clicked, this, &TVerbmodul::WeitereFormenClick);
}

TVerbmodul::~TVerbmodul() = default;

TConjugation TVerbmodul::CheckedConjugation() const {
    // The first checked button wins; none checked counts as the
    // a-conjugation.
    for (std::size_t i = 0; i < ClassButtons.size(); ++i) {
        if (ClassButtons[i]->isChecked()) {
            return static_cast<TConjugation>(i);
        }
    }
    return cjA;
}

bool TVerbmodul::StillFilled() const {
    return Filled && Form->Wortstamm->text() == Filled->Stem &&
           Form->Perfektstamm->text() == Filled->PerfectStem &&
           Form->Supinstamm->text() == Filled->SupineStem &&
           CheckedConjugation() == Filled->Conjugation;
}

void TVerbmodul::Button1Click() {
    if (StillFilled()) {
        ShowVerb(Filled->Entry);
        return;
    }
    Vocabulary->ClearNote();
    const TConjugation conjugation = CheckedConjugation();
    const std::string supineStem = EditText(*Form->Supinstamm);
    const std::string perfectStem = EditText(*Form->Perfektstamm);
    const std::string stem = EditText(*Form->Wortstamm);
    Shown = CreateVerb(stem, perfectStem, supineStem, conjugation);
    ShownHasPassive = true;
    ShownKind = {};
    Windows.AusgabeAktiv->SetCaption({});
    FillNominalForms(*Shown, ShownKind);
    Windows.AusgabeAktiv->Fill(stem, perfectStem, conjugation, supineStem);
    Windows.AusgabePassiv->Fill(stem, perfectStem, conjugation, supineStem);
    // Shown again in front and active, also when they were open already
    // behind this window; the passive table ends on top, as at first show.
    for (QWidget* table : {static_cast<QWidget*>(Windows.AusgabeAktiv),
                           static_cast<QWidget*>(Windows.AusgabePassiv)}) {
        table->show();
        table->raise();
        table->activateWindow();
    }
}

void TVerbmodul::ShowVerb(const TVocabularyEntry& entry) {
    const TVerb verb = VerbOf(entry);
    Shown = verb;
    ShownHasPassive = entry.HasPassive;
    ShownKind = VerbKindOf(entry);
    Windows.AusgabeAktiv->SetCaption(ActiveCaption(entry.Voice, entry.IrregularBase.has_value()));
    FillNominalForms(verb, ShownKind);
    Windows.AusgabeAktiv->Fill(verb);
    if (entry.HasPassive) {
        Windows.AusgabePassiv->Fill(verb);
    }
    Windows.AusgabeAktiv->show();
    if (entry.HasPassive) {
        Windows.AusgabePassiv->show();
    } else {
        Windows.AusgabePassiv->hide();
    }
    Vocabulary->ShowNote(entry.Note);
}

void TVerbmodul::VokabelButtonClick() {
    std::optional<TVocabularyEntry> read = Vocabulary->Read();
    if (!read) {
        return;
    }
    TVocabularyEntry& entry = *read;
    Form->Wortstamm->setText(QString::fromStdString(entry.PresentStem));
    Form->Perfektstamm->setText(QString::fromStdString(entry.PerfectStem));
    Form->Supinstamm->setText(QString::fromStdString(entry.SupineStem));
    ClassButtons[std::min<std::size_t>(entry.Conjugation, ClassButtons.size() - 1)]->setChecked(
        true);
    Vocabulary->ShowTaken(entry.Note);
    Filled = TFilled{std::move(entry), Form->Wortstamm->text(), Form->Perfektstamm->text(),
                     Form->Supinstamm->text(), CheckedConjugation()};
    Button1Click();
}

void TVerbmodul::FillNominalForms(const TVerb& verb, const TVerbKind& kind) {
    if (Windows.Nominalformen->isVisible()) {
        Windows.Nominalformen->Fill(verb, kind);
    }
}

void TVerbmodul::WeitereFormenClick() {
    if (StillFilled()) {
        Windows.Nominalformen->Fill(VerbOf(Filled->Entry), VerbKindOf(Filled->Entry));
    } else {
        Windows.Nominalformen->Fill(CreateVerb(EditText(*Form->Wortstamm),
                                               EditText(*Form->Perfektstamm),
                                               EditText(*Form->Supinstamm), CheckedConjugation()),
                                    {});
    }
    Windows.Nominalformen->show();
    Windows.Nominalformen->raise();
    Windows.Nominalformen->activateWindow();
}

void TVerbmodul::closeEvent(QCloseEvent* event) {
    FormClose();
    TFixedDialog::closeEvent(event);
}

void TVerbmodul::FormClose() {
    Windows.AusgabeAktiv->hide();
    Windows.AusgabePassiv->hide();
    Windows.Nominalformen->hide();
}

} // namespace sermora
