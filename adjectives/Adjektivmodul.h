// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The input window of adjectives and pronouns: a line of a word list
// ("ācer, ācris, ācre: scharf") shows the adjective's forms in the degree
// chosen in `Stufe`, with its comparison and adverbs; a pronoun chosen in
// `Pronomen` shows its forms. Both in the table window TAusgabeAdjektiv.

#include "grammar/Vocabulary.h"
#include "toolkit/FixedDialog.h"

#include <QString>

#include <memory>
#include <optional>

namespace Ui {
class TAdjektivmodul;
}

namespace sermora {

struct TProgramWindows;
class TVocabularyRow;

class TAdjektivmodul : public TFixedDialog {
    Q_OBJECT

public:
    // How far right of this window the table appears.
    static constexpr int OutputOffset = 390;

    explicit TAdjektivmodul(TProgramWindows& windows, QWidget* parent = nullptr);
    ~TAdjektivmodul() override;

    // Reads the line in `Vokabel`: an adjective is shown; anything else is
    // refused with its message (a line for another window names it).
    void VokabelButtonClick();
    // Shows the pronoun of `Pronomen`'s row `index`.
    void PronomenChosen(int index);
    // Shows the adjective of the table in the degree of `Stufe`.
    void StufeChanged();
    // The adjective of the last line taken over, for the words other
    // windows know; null before the first.
    const TVocabularyEntry* ShownWord() const { return Adjective ? &*Adjective : nullptr; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void ShowAdjective();
    void ShowTableWindow();

    TProgramWindows& Windows;
    std::unique_ptr<::Ui::TAdjektivmodul> Form;
    TVocabularyRow* Vocabulary = nullptr;
    // The adjective of the last line taken, and how the table names it.
    std::optional<TVocabularyEntry> Adjective;
    QString Title;
};

} // namespace sermora
