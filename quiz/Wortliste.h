// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The own list of a quiz: vocabulary lines typed, pasted or loaded from a
// text file, one per line. A hint under the lines says, while the
// pupil types, how many lines the quiz can use and why each other line is
// not usable. The list lives as long as the program and is not saved.

#include "grammar/Vocabulary.h"
#include "toolkit/FixedDialog.h"

#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class QFileDialog;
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

    // The usable lines, read as the pupil typed them.
    const std::vector<TVocabularyEntry>& Entries() const { return Usable; }

    // Adds the lines of a text file after those already in the list
    // (undoable in the edit). A file that is not UTF-8 is read as
    // Windows-1252, and a line at the top of the hint says so. A file that
    // cannot be read changes nothing and says so there; false then.
    bool LoadFile(const QString& path);

    // "&Datei laden...": opens a file dialog (modal to this window) in the
    // folder a list was last loaded from, with no file name filled in; the
    // file chosen goes to LoadFile.
    void LoadButtonClick();

private:
    QString Title() const;
    // Makes the edit, the hint and the button; the window makes them when
    // first needed.
    void BuildList();
    void ReadLines();

    TVocabularyKind ListKind;
    QPointer<QFileDialog> FileDialog;
    std::unique_ptr<Ui::TWortliste> Form;
    std::vector<TVocabularyEntry> Usable;
    // The last file's trouble, shown above the hint until the lines change.
    QString FileMessage;
};

} // namespace sermora
