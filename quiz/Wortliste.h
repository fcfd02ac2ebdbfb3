// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The own list of a quiz: vocabulary lines typed, pasted or loaded from a
// text file, one per line. A hint under the lines says, while the
// pupil types, how many lines the quiz can use and why each other line is
// not usable. Lists are saved under a name (a lesson) and opened again;
// ticked saved lists are asked together with the lines being edited. The
// text being edited is kept across program runs, saved or not.

#include "grammar/Vocabulary.h"
#include "quiz/SavedLists.h"
#include "toolkit/FixedDialog.h"

#include <QMessageBox>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QFileDialog;
class QTimer;
namespace Ui {
class TWortliste;
}

namespace sermora {

class TWortliste : public TFixedDialog {
    Q_OBJECT

public:
    // `kind` is Verb for the verb quiz's list, Noun for the noun quiz's.
    TWortliste(TVocabularyKind kind, QWidget* parent = nullptr);
    ~TWortliste() override;

    // Verb or Noun: which quiz the list is for.
    TVocabularyKind Kind() const { return ListKind; }

    // The usable lines, read as the pupil typed them, and those of the
    // ticked saved lists. The first call reads what was kept from the last
    // run.
    const std::vector<TVocabularyEntry>& Entries();
    // The usable lines of the edit alone.
    const std::vector<TVocabularyEntry>& EditedEntries() const { return Usable; }

    // Adds the lines of a text file after those already in the list
    // (undoable in the edit). A file that is not UTF-8 is read as
    // Windows-1252, and a line at the top of the hint says so. A file that
    // cannot be read changes nothing and says so there; false then.
    bool LoadFile(const QString& path);

    // "&Datei laden...": opens a file dialog (modal to this window) in the
    // folder a list was last loaded from, with no file name filled in; the
    // file chosen goes to LoadFile.
    void LoadButtonClick();

    // "Datei &speichern...": the lines as a UTF-8 text file.
    void SaveFileButtonClick();
    // "&Speichern": saves the list under its name, asking for a name the
    // first time.
    void SaveListClick();
    // "L&öschen": deletes the chosen saved list, after asking.
    void DeleteListClick();
    // Opens the saved list chosen in `Listen`, or begins a new one.
    void ChooseList(int index);

    // Writes the text being edited to the data folder now, unless it is
    // kept there already.
    void KeepDraft();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QString Title() const;
    // Makes the edit, the hint and the button; the window makes them when
    // first needed.
    void BuildList();
    void ReadLines();
    // Puts back what the last run kept: the lines, the list they belong
    // to, the ticks.
    void RestoreKept();
    void FillListChoice(const QString& current);
    void FillTicks(const QStringList& ticked);
    void TicksChanged();
    void SaveChoice() const;
    void OpenList(const QString& name);
    void Ask(const QString& name, const QString& text, QMessageBox::StandardButtons buttons,
             std::function<void(QMessageBox::StandardButton)> answered);
    bool SaveUnder(const QString& name);
    void ShowTrouble(const QString& message);

    TVocabularyKind ListKind;
    QPointer<QFileDialog> FileDialog;
    std::unique_ptr<Ui::TWortliste> Form;
    std::vector<TVocabularyEntry> Usable;
    // The last file's trouble, shown above the hint until the lines change.
    QString FileMessage;
    TSavedLists Saved;
    std::vector<TVocabularyEntry> TickedEntries;
    std::vector<TVocabularyEntry> AllEntries;
    // The text of the open list as saved ("" for a new one), and the text
    // kept in the data folder.
    QString OpenName; // the saved list being edited; empty for a new one
    QString SavedText;
    QString KeptText;
    QTimer* DraftTimer = nullptr; // made with the controls
};

} // namespace sermora
