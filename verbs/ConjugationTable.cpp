// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/ConjugationTable.h"

#include "toolkit/Printing.h"
#include "toolkit/ProgramWindows.h"
#include "verbs/ConjugationSheet.h"
#include "verbs/Verbenmodul.h"

#include "ui_ConjugationTable.h"

#include <algorithm>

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

// The five places of columns side by side, as designed: the upper band's
// column k and the lower band's column k + 5 share place k.
constexpr int PlaceCount = 5;
constexpr std::array<int, PlaceCount> PlaceLeft{24, 112, 232, 320, 440};

// The place whose designed left edge is the last one at or before x; a
// heading belongs to the place it starts over.
int PlaceAt(int x) {
    int place = 0;
    while (place + 1 < PlaceCount && PlaceLeft[place + 1] <= x) {
        ++place;
    }
    return place;
}

} // namespace

TConjugationTable::TConjugationTable(const TConjugationTableKind& kind, TProgramWindows& windows,
                                     QWidget* parent)
    : TFixedDialog(parent, TStartPosition::Given, 13), Windows(windows),
      Form(std::make_unique<::Ui::TConjugationTable>()), Passive(kind.Passive),
      OwnCaption(QString::fromLatin1(kind.Caption)), Caption(OwnCaption) {
    setObjectName(QString::fromLatin1(kind.ObjectName));
    setWindowTitle(Caption);
    // Sixty labels each, made when the table is first filled or shown.
    BuildControlsLater([this, kind] { BuildTable(kind); });
    move(kind.StartPosition);

    // Either window prints both voices; each copies its own.
    AddPrintActions(*this, {[this] { return SheetHtml(); }, [this] { return PdfName(); }});
    AddCopyAction(*this, [this]() -> QMimeData* {
        const TVerb* verb = ShownVerb();
        return verb ? ConjugationTableMimeData(*verb, Passive, Windows.Verbmodul->ShownLine())
                    : nullptr;
    });
}

void TConjugationTable::BuildTable(const TConjugationTableKind& kind) {
    // The form names and places the window as designed; it keeps its own
    // name and the place it was given.
    const QPoint position = pos();
    Form->setupUi(this);
    FixClientArea();
    DeferLookSheets(this);
    setObjectName(QString::fromLatin1(kind.ObjectName));
    setWindowTitle(Caption);
    move(position);

    for (int column = 0; column < ColumnCount; ++column) {
        for (int person = 1; person <= PersonCount; ++person) {
            const QString name =
                QString::fromLatin1(Columns[column].CellPrefix) + QString::number(person);
            Cells[column][person - 1] = findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
            Q_ASSERT(Cells[column][person - 1] != nullptr);
        }
    }
    DesignedSize = size();
    for (QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        DesignedLabels.push_back({label, label->geometry(), false});
    }
    for (TDesignedLabel& designed : DesignedLabels) {
        for (const auto& column : Cells) {
            designed.Cell = designed.Cell ||
                            std::find(column.begin(), column.end(), designed.Label) != column.end();
        }
    }
}

QString TConjugationTable::SheetHtml() const {
    const TVerb* verb = ShownVerb();
    return verb ? ConjugationSheetHtml(*verb, Windows.Verbmodul->ShownVerbHasPassive(),
                                       Windows.Verbmodul->ShownLine())
                : QString();
}

QString TConjugationTable::PdfName() const {
    const TVerb* verb = ShownVerb();
    return PdfFileName(verb ? QString::fromStdString(Infinitive(*verb)) : QString(),
                       QStringLiteral("Konjugation"));
}

const TVerb* TConjugationTable::ShownVerb() const {
    return Windows.Verbmodul->ShownVerb();
}

std::string TConjugationTable::CellForm(const TVerb& verb, int column, int person, bool passive) {
    const TColumn& kind = Columns[static_cast<std::size_t>(column)];
    return kind.Form(verb, static_cast<std::uint8_t>(person), passive, kind.Subjunctive);
}

TConjugationTable::~TConjugationTable() = default;

void TConjugationTable::SetCaption(const QString& caption) {
    Caption = caption.isEmpty() ? OwnCaption : caption;
    setWindowTitle(Caption);
}

void TConjugationTable::Fill(std::string_view stem, std::string_view perfectStem,
                             TConjugation conjugation, std::string_view supineStem) {
    Fill(CreateVerb(stem, perfectStem, supineStem, conjugation));
}

void TConjugationTable::Fill(const TVerb& verb) {
    EnsureControls();
    for (int column = 0; column < ColumnCount; ++column) {
        const TColumn& kind = Columns[column];
        for (int person = 1; person <= PersonCount; ++person) {
            const std::string form =
                kind.Form(verb, static_cast<std::uint8_t>(person), Passive, kind.Subjunctive);
            Cells[column][person - 1]->setText(QString::fromStdString(form));
        }
    }
    Form->Wort->setText(QString::fromStdString(Infinitive(verb)));
    FitColumns();
}

void TConjugationTable::ShowWord(const QString& word) {
    EnsureControls();
    Form->Wort->setText(word);
    FitColumns();
}

void TConjugationTable::FitColumns() {
    // How much wider than designed each place must be for its widest form.
    std::array<int, PlaceCount> extra{};
    for (const TDesignedLabel& designed : DesignedLabels) {
        if (designed.Cell) {
            const QLabel& cell = *designed.Label;
            const int needed = cell.fontMetrics().horizontalAdvance(cell.text());
            int& placeExtra = extra[PlaceAt(designed.Geometry.x())];
            placeExtra = std::max(placeExtra, needed - designed.Geometry.width());
        }
    }
    // Each place moves right by what the places left of it grew.
    std::array<int, PlaceCount> shift{};
    for (int place = 1; place < PlaceCount; ++place) {
        shift[place] = shift[place - 1] + extra[place - 1];
    }
    for (const TDesignedLabel& designed : DesignedLabels) {
        const int place = PlaceAt(designed.Geometry.x());
        QRect geometry = designed.Geometry.translated(shift[place], 0);
        if (designed.Cell) {
            geometry.setWidth(geometry.width() + extra[place]);
        }
        designed.Label->setGeometry(geometry);
    }
    const int grown = shift[PlaceCount - 1] + extra[PlaceCount - 1];
    // The word below the grid spans the grid and wraps when it must.
    QLabel& word = *Form->Wort;
    word.ensurePolished();
    const int wordWidth = DesignedSize.width() + grown - 2 * word.x();
    const int designedHeight = word.height();
    const int wordHeight = std::max(designedHeight, word.heightForWidth(wordWidth));
    word.resize(wordWidth, wordHeight);
    ResizeClientArea(DesignedSize + QSize(grown, wordHeight - designedHeight));
}

} // namespace sermora
