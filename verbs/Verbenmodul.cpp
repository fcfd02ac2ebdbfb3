// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/Verbenmodul.h"

#include "grammar/IrregularVerbs.h"
#include "grammar/LatVerb.h"
#include "grammar/Utf8.h"
#include "toolkit/ProgramWindows.h"
#include "toolkit/VocabularyRow.h"
#include "verbs/Ausgabe1.h"
#include "verbs/Ausgabe2.h"
#include "verbs/Nominalformen.h"

#include "ui_Verbenmodul.h"

#include <QButtonGroup>
#include <QCloseEvent>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace sermora {

namespace {

// A verb typed as stems, as the vocabulary reader would give it.
TVocabularyEntry TypedVerbEntry(const TVerb& verb) {
    TVocabularyEntry entry;
    entry.Kind = TVocabularyKind::Verb;
    entry.Headword = PresentForm(verb, 0, false, false);
    entry.PresentStem = verb.PresentStem;
    entry.PerfectStem = verb.PerfectStem;
    entry.SupineStem = verb.SupineStem;
    entry.Conjugation = verb.Conjugation;
    return entry;
}

// An edit's text is read as at most this many characters; the engine keeps
// the first 30 of them.
constexpr std::size_t MaxEditChars = 255;

std::string EditText(const QLineEdit& edit) {
    return CutToChars(edit.text().toStdString(), MaxEditChars);
}

// Every form both tables show of `verb`.
std::vector<std::string> TableForms(const TVerb& verb, bool withPassive) {
    std::vector<std::string> forms;
    for (const bool passive : {false, true}) {
        if (passive && !withPassive) {
            break;
        }
        for (int column = 0; column < TConjugationTable::ColumnCount; ++column) {
            for (int person = 1; person <= TConjugationTable::PersonCount; ++person) {
                forms.push_back(TConjugationTable::CellForm(verb, column, person, passive));
            }
        }
    }
    return forms;
}

// The stems of an irregular verb that its tables use: a stem that could be
// anything without changing a form stays empty (esse takes its whole
// present system from its own table, so its present stem says nothing).
std::array<std::string, 3> UsedStems(const TVocabularyEntry& entry) {
    const TVerb verb = VerbOf(entry);
    const std::vector<std::string> forms = TableForms(verb, entry.HasPassive);
    std::array<std::string, 3> stems{entry.PresentStem, entry.PerfectStem, entry.SupineStem};
    for (std::size_t i = 0; i < stems.size(); ++i) {
        TVerb other = verb;
        std::string& stem = i == 0   ? other.PresentStem
                            : i == 1 ? other.PerfectStem
                                     : other.SupineStem;
        stem.assign(1, '#');
        if (TableForms(other, entry.HasPassive) == forms) {
            stems[i].clear();
        }
    }
    return stems;
}

// What the hint says about a line taken: for an irregular verb which verb
// it follows, then the reader's note.
std::string TakenNote(const TVocabularyEntry& entry) {
    if (!entry.IrregularBase) {
        return entry.Note;
    }
    std::string headword = entry.Headword;
    std::transform(headword.begin(), headword.end(), headword.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    const std::optional<TIrregularMatch> match = MatchIrregularInfinitive(headword);
    std::string note = "unregelmäßiges Verb";
    if (match && match->PrefixLength > 0) {
        note = "unregelmäßig wie " + std::string(IrregularInfinitive(match->Base));
    }
    return entry.Note.empty() ? note : note + "\n" + entry.Note;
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

int TVerbmodul::CheckedClassButton() const {
    for (std::size_t i = 0; i < ClassButtons.size(); ++i) {
        if (ClassButtons[i]->isChecked()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

TConjugation TVerbmodul::CheckedConjugation() const {
    // The first checked button wins; none checked counts as the
    // a-conjugation.
    const int checked = CheckedClassButton();
    return checked < 0 ? cjA : static_cast<TConjugation>(checked);
}

bool TVerbmodul::StillFilled() const {
    return Filled && Form->Wortstamm->text() == Filled->Stem &&
           Form->Perfektstamm->text() == Filled->PerfectStem &&
           Form->Supinstamm->text() == Filled->SupineStem &&
           CheckedClassButton() == Filled->ClassButton;
}

void TVerbmodul::ShowTables(bool withPassive) {
    TConjugationTable* active = Windows.AusgabeAktiv;
    TConjugationTable* passive = Windows.AusgabePassiv;
    for (TConjugationTable* table : {active, passive}) {
        if (table == passive && !withPassive) {
            table->hide();
            continue;
        }
        table->setAttribute(Qt::WA_ShowWithoutActivating);
        table->show();
        table->raise();
    }
    // The pupil goes on typing here: this window stays in front of the
    // tables and keeps the focus.
    raise();
    activateWindow();
}

void TVerbmodul::Button1Click() {
    if (StillFilled()) {
        ShowVerb(Filled->Entry);
        return;
    }
    Vocabulary->ClearNote();
    ShownTitle.clear();
    const TConjugation conjugation = CheckedConjugation();
    const std::string supineStem = EditText(*Form->Supinstamm);
    const std::string perfectStem = EditText(*Form->Perfektstamm);
    const std::string stem = EditText(*Form->Wortstamm);
    Shown = CreateVerb(stem, perfectStem, supineStem, conjugation);
    ShownHasPassive = true;
    ShownEntry = TypedVerbEntry(*Shown);
    ShownKind = {};
    Windows.AusgabeAktiv->SetCaption({});
    FillNominalForms(*Shown, ShownKind);
    Windows.AusgabeAktiv->Fill(stem, perfectStem, conjugation, supineStem);
    Windows.AusgabePassiv->Fill(stem, perfectStem, conjugation, supineStem);
    ShowTables(true);
}

void TVerbmodul::ShowVerb(const TVocabularyEntry& entry) {
    const TVerb verb = VerbOf(entry);
    Shown = verb;
    ShownHasPassive = entry.HasPassive;
    ShownEntry = entry;
    ShownTitle = Filled->Title;

    ShownKind = VerbKindOf(entry);
    Windows.AusgabeAktiv->SetCaption(ActiveCaption(entry.Voice, entry.IrregularBase.has_value()));
    FillNominalForms(verb, ShownKind);
    Windows.AusgabeAktiv->Fill(verb);
    Windows.AusgabeAktiv->ShowWord(ShownTitle);
    if (entry.HasPassive) {
        Windows.AusgabePassiv->Fill(verb);
        Windows.AusgabePassiv->ShowWord(ShownTitle);
    }
    ShowTables(entry.HasPassive);
    Vocabulary->ShowNote(TakenNote(entry));
}

void TVerbmodul::FillFields(const TVocabularyEntry& entry) {
    std::array<std::string, 3> stems{entry.PresentStem, entry.PerfectStem, entry.SupineStem};
    if (entry.IrregularBase) {
        stems = UsedStems(entry);
    }
    Form->Wortstamm->setText(QString::fromStdString(stems[0]));
    Form->Perfektstamm->setText(QString::fromStdString(stems[1]));
    Form->Supinstamm->setText(QString::fromStdString(stems[2]));
    if (!entry.IrregularBase) {
        ClassButtons[std::min<std::size_t>(entry.Conjugation, ClassButtons.size() - 1)]->setChecked(
            true);
        return;
    }
    // No class: an irregular verb belongs to none of them.
    QButtonGroup* group = ClassButtons.front()->group();
    group->setExclusive(false);
    for (QRadioButton* button : ClassButtons) {
        button->setChecked(false);
    }
    group->setExclusive(true);
}

void TVerbmodul::VokabelButtonClick() {
    std::optional<TVocabularyEntry> read = Vocabulary->Read();
    if (!read) {
        // The tables no longer show the word in the field.
        Windows.AusgabeAktiv->hide();
        Windows.AusgabePassiv->hide();
        return;
    }
    TVocabularyEntry& entry = *read;
    const QString title = Vocabulary->Title(entry);
    FillFields(entry);
    Vocabulary->ShowTaken(TakenNote(entry));
    Filled = TFilled{std::move(entry),         title,
                     Form->Wortstamm->text(),  Form->Perfektstamm->text(),
                     Form->Supinstamm->text(), CheckedClassButton()};
    Button1Click();
    // The row keeps the cursor for the next line.
    Form->Vokabel->setFocus();
}

void TVerbmodul::FillNominalForms(const TVerb& verb, const TVerbKind& kind) {
    if (Windows.Nominalformen->isVisible()) {
        Windows.Nominalformen->Fill(verb, kind, ShownTitle);
    }
}

void TVerbmodul::WeitereFormenClick() {
    // Where the pupil was typing (a click does not move the cursor there).
    QWidget* typing = focusWidget();
    if (StillFilled()) {
        Windows.Nominalformen->Fill(VerbOf(Filled->Entry), VerbKindOf(Filled->Entry),
                                    Filled->Title);
    } else {
        Windows.Nominalformen->Fill(CreateVerb(EditText(*Form->Wortstamm),
                                               EditText(*Form->Perfektstamm),
                                               EditText(*Form->Supinstamm), CheckedConjugation()),
                                    {});
    }
    Windows.Nominalformen->show();
    Windows.Nominalformen->raise();
    // As with the tables, the pupil goes on typing here.
    raise();
    activateWindow();
    if (typing != nullptr) {
        typing->setFocus();
    }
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
