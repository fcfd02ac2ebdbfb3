// SPDX-License-Identifier: GPL-3.0-or-later
#include "nouns/Ausgabe3.h"

#include "nouns/DeclensionSheet.h"
#include "nouns/Nomenmodul.h"
#include "toolkit/Printing.h"
#include "toolkit/ProgramWindows.h"

#include "ui_Ausgabe3.h"

#include <algorithm>

namespace sermora {

TAusgabeDeklination::TAusgabeDeklination(TProgramWindows& windows, QWidget* parent)
    : TFixedDialog(parent, TStartPosition::Given, 23), Windows(windows),
      Form(std::make_unique<::Ui::TAusgabeDeklination>()) {
    setObjectName(QStringLiteral("TAusgabeDeklination"));
    // The labels are made when the table is first filled or shown.
    BuildControlsLater([this] { BuildTable(); });

    // The noun module knows which noun the table shows.
    AddPrintActions(*this, {[this] { return SheetHtml(); }, [this] { return PdfName(); }});
    AddCopyAction(*this, [this]() -> QMimeData* {
        const TNoun* noun = Windows.Nomenmodulform->ShownNoun();
        return noun ? DeclensionTableMimeData(*noun, Windows.Nomenmodulform->ShownLine()) : nullptr;
    });
}

void TAusgabeDeklination::BuildTable() {
    // The form places the window as designed; it keeps the place it was
    // given.
    const QPoint position = pos();
    Form->setupUi(this);
    FixClientArea();
    DeferLookSheets(this);
    move(position);
    FormLabels = {Form->Label1, Form->Label2, Form->Label3, Form->Label4, Form->Label5,
                  Form->Label6, Form->Label7, Form->Label8, Form->Label9, Form->Label10};
    DesignedSize = size();
    DesignedFormWidth = Form->Label1->width();
    DesignedWordHeight = Form->Wort->height();
}

TAusgabeDeklination::~TAusgabeDeklination() = default;

QString TAusgabeDeklination::SheetHtml() const {
    const TNoun* noun = Windows.Nomenmodulform->ShownNoun();
    return noun ? DeclensionSheetHtml(*noun, Windows.Nomenmodulform->ShownLine()) : QString();
}

QString TAusgabeDeklination::PdfName() const {
    const TNoun* noun = Windows.Nomenmodulform->ShownNoun();
    return PdfFileName(noun ? QString::fromStdString(NounWord(*noun)) : QString(),
                       QStringLiteral("Deklination"));
}

void TAusgabeDeklination::ShowForm(std::uint8_t formNumber, const std::string& form) {
    EnsureControls();
    if (formNumber >= 1 && formNumber <= FormLabels.size()) {
        FormLabels[formNumber - 1]->setText(QString::fromStdString(form));
        FitForms();
    }
}

void TAusgabeDeklination::ShowWord(const QString& word) {
    EnsureControls();
    Form->Wort->setText(word);
    FitForms();
}

void TAusgabeDeklination::FitForms() {
    int extra = 0;
    for (QLabel* label : FormLabels) {
        // The labels' font comes from their style sheet, set on polishing.
        label->ensurePolished();
        extra = std::max(extra,
                         label->fontMetrics().horizontalAdvance(label->text()) - DesignedFormWidth);
    }
    for (QLabel* label : FormLabels) {
        label->resize(DesignedFormWidth + extra, label->height());
    }
    // The noun's name below the forms spans the window and wraps when it
    // must.
    QLabel& word = *Form->Wort;
    word.ensurePolished();
    const int wordWidth = DesignedSize.width() + extra - 2 * word.x();
    const int wordHeight = std::max(DesignedWordHeight, word.heightForWidth(wordWidth));
    word.resize(wordWidth, wordHeight);
    ResizeClientArea(DesignedSize + QSize(extra, wordHeight - DesignedWordHeight));
}

} // namespace sermora
