// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The noun module's input window: nominative and genitive singular, gender
// and declension class. "Los geht's..." shows the ten forms in the
// declension table; "&Computertip" selects the buttons of a guessed class.
// Below them, a line of a word list fills all of them ("Übernehmen").

#include "grammar/Vocabulary.h"
#include "nouns/ClassChoice.h"
#include "toolkit/FixedDialog.h"

#include <QString>

#include <array>
#include <memory>
#include <optional>

class QRadioButton;
namespace Ui {
class TNomenmodulform;
}

namespace sermora {

struct TProgramWindows;
class TVocabularyRow;

class TNomenmodulform : public TFixedDialog {
    Q_OBJECT

public:
    // How far right of this window the declension table appears.
    static constexpr int OutputOffset = 390;

    explicit TNomenmodulform(TProgramWindows& windows, QWidget* parent = nullptr);
    ~TNomenmodulform() override;

    // Shows the ten forms of the input. While the fields and buttons still
    // hold what the last vocabulary line put there, the forms are those of
    // the line's own class, which the buttons cannot always express
    // (agricola, humus).
    void DeclineNounClick();
    void GuessButtonClick();
    // Reads the line in `Vokabel`: a noun fills the fields, gender and
    // class and is declined; anything else leaves all as it is and says why.
    void VokabelButtonClick();

    // The noun of the last declension, which the declension table shows;
    // null before the first.
    const TNoun* ShownNoun() const { return Shown ? &*Shown : nullptr; }
    // Its vocabulary line as the table names it ("urbs, urbis f. – Stadt");
    // empty for a noun typed into the fields.
    QString ShownLine() const { return ShownTitle; }
    // The shown noun as a vocabulary entry, for the words other windows
    // know: the line taken over, or one made of the typed fields; null
    // before the first declension.
    const TVocabularyEntry* ShownWord() const { return ShownEntry ? &*ShownEntry : nullptr; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Hides the declension table; it keeps its forms.
    void FormClose();

    TNounGender CheckedGender() const;
    TClassButton CheckedClassButton() const;

    // What the last vocabulary line put into the window.
    struct TFilled {
        TVocabularyEntry Entry;
        QString Title;
        QString Nominative;
        QString Genitive;
        TNounGender Gender;
        TClassButton ClassButton;
    };
    // Whether the fields and buttons still hold what the line put there.
    bool StillFilled() const;
    // Fills the table and shows it beside this window, which keeps the
    // focus; `title` names the noun below the table (empty: its forms).
    void ShowForms(TNoun& noun, const QString& title);

    TProgramWindows& Windows;
    std::unique_ptr<::Ui::TNomenmodulform> Form;
    // The form puts the class buttons and the gender buttons into a button
    // group each. Without them Qt's automatic exclusivity would count every
    // radio button below the form as one group with the gender buttons, and
    // a second click on the selected gender would clear it.
    //
    // In the order of TClassButton.
    std::array<QRadioButton*, 7> ClassButtons{};
    // Masculine, feminine, neuter: indexed by the gender code.
    std::array<QRadioButton*, 3> GenderButtons{};
    TVocabularyRow* Vocabulary = nullptr;
    std::optional<TFilled> Filled;
    std::optional<TNoun> Shown;
    std::optional<TVocabularyEntry> ShownEntry;
    QString ShownTitle;
};

} // namespace sermora
