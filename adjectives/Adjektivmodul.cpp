// SPDX-License-Identifier: GPL-3.0-or-later
#include "adjectives/Adjektivmodul.h"

#include "adjectives/AusgabeAdjektiv.h"
#include "grammar/Pronouns.h"
#include "toolkit/ProgramWindows.h"
#include "toolkit/VocabularyRow.h"

#include "ui_Adjektivmodul.h"

#include <QCloseEvent>

#include <algorithm>

namespace sermora {

namespace {

constexpr int HelpTopic = 26;

// Maps the row of Stufe to a degree; ShowAdjective clamps the index, so -1 gives the positive and
// anything above 2 gives the superlative.
constexpr TDegree DegreeOfRow[] = {TDegree::Positive, TDegree::Comparative, TDegree::Superlative};

} // namespace

// The window is centred on the desktop at its first show; Form is created here, but setupUi runs
// only in BuildControls.
TAdjektivmodul::TAdjektivmodul(TProgramWindows& windows, QWidget* parent)
    : TFixedDialog(parent, TStartPosition::DesktopCentre, HelpTopic), Windows(windows),
      Form(std::make_unique<::Ui::TAdjektivmodul>()) {
    setObjectName(QStringLiteral("TAdjektivmodul"));
    // The controls are built later; VokabelButtonClick calls EnsureControls before touching them.
    BuildControlsLater([this] { BuildControls(); });
}

TAdjektivmodul::~TAdjektivmodul() = default;

void TAdjektivmodul::BuildControls() {
    Form->setupUi(this);
    FixClientArea();
    // The combo rows follow the order of Pronouns(), so PronomenChosen can pick the matching entry
    // of Pronouns() by row index.
    for (const TPronoun& pronoun : Pronouns()) {
        Form->Pronomen->addItem(
            QString::fromUtf8(pronoun.Name.data(), static_cast<qsizetype>(pronoun.Name.size())));
    }
    // The box starts with no row selected, so no pronoun appears chosen until the user picks one.
    Form->Pronomen->setCurrentIndex(-1);
    Vocabulary = new TVocabularyRow(TVocabularyKind::Adjective, Form->Vokabel, Form->VokabelButton,
                                    Form->VokabelHinweis);
    connect(Form->VokabelButton, &QPushButton::clicked, this, &TAdjektivmodul::VokabelButtonClick);
    // The activated signal fires on every choice, even of the same row, so picking a pronoun again
    // shows it again.
    connect(Form->Pronomen, &QComboBox::activated, this, &TAdjektivmodul::PronomenChosen);
    connect(Form->Stufe, &QComboBox::currentIndexChanged, this, &TAdjektivmodul::StufeChanged);
    Form->Vokabel->setFocus();
}

void TAdjektivmodul::VokabelButtonClick() {
    EnsureControls();
    // An empty result leaves the previous adjective, title and table as they were.
    std::optional<TVocabularyEntry> entry = Vocabulary->Read();
    if (!entry) {
        return;
    }
    Title = Vocabulary->Title(*entry);
    Vocabulary->ShowTaken(entry->Note);
    // Title and Adjective are both set before ShowAdjective, which reads them.
    Adjective = std::move(entry);
    ShowAdjective();
    Form->Vokabel->setFocus();
}

void TAdjektivmodul::StufeChanged() {
    // Only while the table shows the adjective: a pronoun stays.
    const TAusgabeAdjektiv& output = *Windows.AusgabeAdjektiv;
    // Re-shows the table only when an adjective has been taken, the table window is open, and it
    // shows a comparison, which only an adjective table has.
    if (Adjective && output.isVisible() && output.Shown().Comparison) {
        ShowAdjective();
    }
}

void TAdjektivmodul::ShowAdjective() {
    // For example, row 1 gives the comparative, and the title gets " (" plus the row's text plus
    // ")".
    const TDegree degree = DegreeOfRow[std::clamp(Form->Stufe->currentIndex(), 0, 2)];
    TAdjectiveTable table;
    table.Caption = QStringLiteral("Formen des Adjektivs");
    table.Title = Title;
    if (degree != TDegree::Positive) {
        table.Title += QStringLiteral(" (") + Form->Stufe->currentText() + QStringLiteral(")");
    }
    table.Word = QString::fromStdString(Adjective->Headword);
    // The cells and the comparison are moved out of the computed forms into the table.
    TAdjectiveForms forms = AdjectiveFormsOf(Adjective->Adjective, degree);
    table.Cells = std::move(forms.Cells);
    table.Comparison = std::move(forms.Comparison);
    Windows.AusgabeAdjektiv->ShowTable(table);
    ShowTableWindow();
}

void TAdjektivmodul::PronomenChosen(int index) {
    const auto pronouns = Pronouns();
    // Guards against -1 and any row outside the pronoun list.
    if (index < 0 || static_cast<std::size_t>(index) >= pronouns.size()) {
        return;
    }
    const TPronoun& pronoun = pronouns[static_cast<std::size_t>(index)];
    TAdjectiveTable table;
    table.Caption = QStringLiteral("Formen des Pronomens");
    table.Title =
        Form->Pronomen->itemText(index) + QStringLiteral(" – ") +
        QString::fromUtf8(pronoun.Group.data(), static_cast<qsizetype>(pronoun.Group.size()));
    // Word names the PDF file: the first cell is used unless it is NoForm, in which case the
    // second cell is used.
    table.Word =
        QString::fromStdString(pronoun.Cells[0] == NoForm ? pronoun.Cells[1] : pronoun.Cells[0]);
    // Comparison stays empty, so the table window hides the comparison lines and StufeChanged
    // leaves the pronoun in place.
    table.Cells = pronoun.Cells;
    Windows.AusgabeAdjektiv->ShowTable(table);
    ShowTableWindow();
}

void TAdjektivmodul::ShowTableWindow() {
    TAusgabeAdjektiv& output = *Windows.AusgabeAdjektiv;
    if (!output.isVisible()) {
        // The table window is placed only while it is hidden, so a table the user has moved stays
        // where it is.
        output.move(pos() + QPoint(OutputOffset, 0));
    }
    output.show();
    // This window keeps the focus for the next line.
    activateWindow();
}

void TAdjektivmodul::closeEvent(QCloseEvent* event) {
    // The table window is hidden together with the input window.
    Windows.AusgabeAdjektiv->hide();
    TFixedDialog::closeEvent(event);
}

} // namespace sermora
