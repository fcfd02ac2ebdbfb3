// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The saved word lists of a quiz (lessons: "Lektion 12"), one UTF-8 text
// file each in the program's data folder, and what the list window keeps
// across program runs: the text being edited, even unsaved, the list it
// came from and the lists ticked for "eigene Liste". Every file is written
// whole or not at all; nothing is written outside the data folder.

#include "grammar/Vocabulary.h"

#include <QString>
#include <QStringList>

namespace sermora {

class TSavedLists {
public:
    // The lists of the verb quiz or of the noun quiz, each in a folder of
    // its own.
    explicit TSavedLists(TVocabularyKind kind);

    // The names of the saved lists, in alphabetical order.
    QStringList Names() const;
    bool Exists(const QString& name) const;

    // A list's text; false, with a German `error`, when it cannot be read.
    bool Read(const QString& name, QString& text, QString& error) const;
    // Saves `text` under `name`, replacing a list of that name. False, with
    // a German `error`, when the name is no name or the file cannot be
    // written; a list saved before stays as it was then.
    bool Write(const QString& name, const QString& text, QString& error) const;
    bool Remove(const QString& name, QString& error) const;

    // What the list window keeps between runs; empty before the first.
    QString Draft() const;
    bool SaveDraft(const QString& text) const;
    QString CurrentName() const;
    QStringList Ticked() const;
    void SaveChoice(const QString& currentName, const QStringList& ticked) const;

    // The name as a list is saved under: trimmed, at most 60 characters;
    // empty when nothing is left.
    static QString CleanName(const QString& name);
    // The file name a list of this name is saved in: letters, digits,
    // blanks, "-" and "_" stay, every other character is written as %XX
    // of its UTF-8 bytes, so that any name is a safe file name.
    static QString FileNameOf(const QString& name);
    static QString NameOfFile(const QString& fileName);

private:
    QString ListFolder() const;
    QString StateFile() const;
    QString Kind;
};

} // namespace sermora
