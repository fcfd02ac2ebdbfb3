// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The verb module's input window: three stems and a conjugation class,
// handed to the active and the passive table on "Los geht's...". Below
// them, a line of a word list fills stems and class ("Übernehmen").

#include "grammar/Vocabulary.h"
#include "toolkit/FixedDialog.h"

#include <QString>

#include <array>
#include <memory>
#include <optional>

class QRadioButton;

namespace Ui {
class TVerbmodul;
}

namespace sermora {

struct TProgramWindows;
class TVocabularyRow;

class TVerbmodul : public TFixedDialog {
    Q_OBJECT

public:
    explicit TVerbmodul(TProgramWindows& windows, QWidget* parent = nullptr);
    ~TVerbmodul() override;

    // Fills both tables from the current input and shows them. While the
    // fields and the class still hold what the last vocabulary line put
    // there, the tables show that verb (with its irregular forms, and
    // without the passive table when it has no passive).
    void Button1Click();
    // Reads the line in `Vokabel`: a verb fills the fields and the class
    // and is conjugated; anything else leaves all as it is and says why.
    void VokabelButtonClick();
    // Fills the window of infinitives, participles and imperatives with the
    // verb the fields and the class (or the line last taken over) describe,
    // and shows it.
    void WeitereFormenClick();

    // The verb of the last "Los geht's...", which both tables show; null
    // before the first.
    const TVerb* ShownVerb() const { return Shown ? &*Shown : nullptr; }
    // Whether the tables show a passive for it: every verb built from three
    // stems has one, an irregular verb such as esse may not.
    bool ShownVerbHasPassive() const { return ShownHasPassive; }
    // The vocabulary line of the shown verb as the tables name it
    // ("trādere, trādō, trādidī, trāditum – übergeben"); empty for a verb
    // typed as stems.
    QString ShownLine() const { return ShownTitle; }
    // The shown verb as a vocabulary entry, for the words other windows
    // know: the line taken over, or one made of the typed stems; null
    // before the first "Los geht's...".
    const TVocabularyEntry* ShownWord() const { return ShownEntry ? &*ShownEntry : nullptr; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Hides both tables; they keep their forms.
    void FormClose();

    // What the last vocabulary line put into the window.
    struct TFilled {
        TVocabularyEntry Entry;
        QString Title;
        QString Stem;
        QString PerfectStem;
        QString SupineStem;
        // -1: no class button, for an irregular verb.
        int ClassButton;
    };

    // The checked class button in the order of TConjugation, or -1.
    int CheckedClassButton() const;
    TConjugation CheckedConjugation() const;
    // Puts the line's stems and class into the window: for an irregular
    // verb only the stems its tables use, and no class.
    void FillFields(const TVocabularyEntry& entry);
    // Shows the tables in front without taking the focus from this window.
    void ShowTables(bool withPassive);
    // Whether the fields and the class still hold what the line put there.
    bool StillFilled() const;
    void ShowVerb(const TVocabularyEntry& entry);
    // The nominal forms of what the module shows now; a visible window is
    // refilled on "Los geht's...".
    void FillNominalForms(const TVerb& verb, const TVerbKind& kind);

    TProgramWindows& Windows;
    std::unique_ptr<::Ui::TVerbmodul> Form;
    // In the order of TConjugation.
    std::array<QRadioButton*, 5> ClassButtons{};
    TVocabularyRow* Vocabulary = nullptr;
    std::optional<TFilled> Filled;
    std::optional<TVerb> Shown;
    std::optional<TVocabularyEntry> ShownEntry;
    bool ShownHasPassive = true;
    TVerbKind ShownKind;
    QString ShownTitle;
};

} // namespace sermora
