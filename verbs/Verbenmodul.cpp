// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/Verbenmodul.h"

#include "app/ProgramWindows.h"
#include "grammar/LatVerb.h"
#include "grammar/Utf8.h"
#include "verbs/Ausgabe1.h"
#include "verbs/Ausgabe2.h"

#include "ui_Verbenmodul.h"

#include <QCloseEvent>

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

} // namespace

TVerbmodul::TVerbmodul(TProgramWindows& windows, QWidget* parent)
    : TFixedDialog(parent, TStartPosition::DesktopCentre, 12), Windows(windows),
      Form(std::make_unique<::Ui::TVerbmodul>()) {
    Form->setupUi(this);
    FixClientArea();
    connect(Form->Button1, &QPushButton::clicked, this, &TVerbmodul::Button1Click);
}

TVerbmodul::~TVerbmodul() = default;

void TVerbmodul::Button1Click() {
    // The radio buttons in class order; the first checked one wins, and
    // none checked counts as the a-conjugation.
    const std::array<const QRadioButton*, 5> classButtons{Form->RadioButton1, Form->RadioButton2,
                                                          Form->RadioButton3, Form->RadioButton4,
                                                          Form->RadioButton5};
    TConjugation conjugation = cjA;
    for (std::size_t i = 0; i < classButtons.size(); ++i) {
        if (classButtons[i]->isChecked()) {
            conjugation = static_cast<TConjugation>(i);
            break;
        }
    }

    const std::string supineStem = EditText(*Form->Supinstamm);
    const std::string perfectStem = EditText(*Form->Perfektstamm);
    const std::string stem = EditText(*Form->Wortstamm);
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

void TVerbmodul::closeEvent(QCloseEvent* event) {
    FormClose();
    TFixedDialog::closeEvent(event);
}

void TVerbmodul::FormClose() {
    Windows.AusgabeAktiv->hide();
    Windows.AusgabePassiv->hide();
}

} // namespace sermora
