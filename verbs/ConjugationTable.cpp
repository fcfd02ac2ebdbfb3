// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/ConjugationTable.h"

#include "ui_ConjugationTable.h"

namespace sermora {

namespace {

using TFormOperation = std::string (*)(const TVerb&, std::uint8_t, bool, bool);

struct TColumn {
    // Cell names are this prefix and the person digit 1 to 6. The passive
    // window's cells carry "Aktiv" as well: both windows share one layout.
    const char* CellPrefix;
    TFormOperation Form;
    bool Subjunctive;
};

// The columns in the order in which the engine is asked for their forms.
constexpr std::array<TColumn, TConjugationTable::ColumnCount> Columns{{
    {"PresentAktivIndikativ", PresentForm, false},
    {"PresentAktivKonjunktiv", PresentForm, true},
    {"ImperfektAktivIndikativ", ImperfektForm, false},
    {"ImperfektAktivKonjunktiv", ImperfektForm, true},
    {"PerfektAktivIndikativ", PerfektForm, false},
    {"PerfektAktivKonjunktiv", PerfektForm, true},
    {"PluperfektAktivIndikativ", PluperfektForm, false},
    {"PluperfektAktivKonjunktiv", PluperfektForm, true},
    {"Futur1Aktiv", Futur1Form, false},
    {"Futur2Aktiv", Futur2Form, false},
}};

} // namespace

TConjugationTable::TConjugationTable(const TConjugationTableKind& kind, QWidget* parent)
    : TFixedDialog(parent, TStartPosition::Given, 13),
      Form(std::make_unique<::Ui::TConjugationTable>()), Passive(kind.Passive) {
    Form->setupUi(this);
    FixClientArea();
    setObjectName(QString::fromLatin1(kind.ObjectName));
    setWindowTitle(QString::fromLatin1(kind.Caption));
    move(kind.StartPosition);

    for (int column = 0; column < ColumnCount; ++column) {
        for (int person = 1; person <= PersonCount; ++person) {
            const QString name =
                QString::fromLatin1(Columns[column].CellPrefix) + QString::number(person);
            Cells[column][person - 1] = findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
            Q_ASSERT(Cells[column][person - 1] != nullptr);
        }
    }
}

TConjugationTable::~TConjugationTable() = default;

void TConjugationTable::Fill(std::string_view stem, std::string_view perfectStem,
                             TConjugation conjugation, std::string_view supineStem) {
    Fill(CreateVerb(stem, perfectStem, supineStem, conjugation));
}

void TConjugationTable::Fill(const TVerb& verb) {
    for (int column = 0; column < ColumnCount; ++column) {
        const TColumn& kind = Columns[column];
        for (int person = 1; person <= PersonCount; ++person) {
            const std::string form =
                kind.Form(verb, static_cast<std::uint8_t>(person), Passive, kind.Subjunctive);
            Cells[column][person - 1]->setText(QString::fromStdString(form));
        }
    }
}

} // namespace sermora
