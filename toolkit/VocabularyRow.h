// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The "Vokabel:" row of the verb and the noun module: a field for one line
// of a word list, its button "Übernehmen" and a hint below them. Enter in
// the field presses the row's button, not the window's default button.
//
// The hint shows either the message of a line the window could not take,
// which stays until the next line it takes, or the note of the line it
// took last, which goes as soon as the tables no longer come from that line.
// The hint's designed height holds the messages about lines of ordinary
// words; a longer one (long nonsense, very wide characters) makes the hint
// and the window grow downward until it fits, and the next shorter one
// shrinks them back.

#include "grammar/Vocabulary.h"

#include <QObject>
#include <QString>

#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace sermora {

class TVocabularyRow : public QObject {
public:
    // The row of a window that takes lines of `kind`; belongs to the
    // field's window.
    TVocabularyRow(TVocabularyKind kind, QLineEdit* field, QPushButton* button, QLabel* hint);

    // Reads the line as typed. A line of the row's kind is returned; any
    // other is refused with its message in the hint (a line for the other
    // module says which window takes it), and nothing is returned.
    std::optional<TVocabularyEntry> Read();
    // How the tables and sheets name the word of a line just read: the
    // line's words as typed before the meaning, then " – " and the meaning
    // ("trādere, trādō, trādidī, trāditum – übergeben").
    QString Title(const TVocabularyEntry& entry) const;
    // A line was taken: its note replaces whatever the hint showed (empty:
    // nothing to say).
    void ShowTaken(const std::string& note);
    // The tables come from the line taken last once more: its note, unless
    // a message for a later line is shown.
    void ShowNote(const std::string& note);
    // Removes the note of the line taken last; a message stays.
    void ClearNote();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetHint(const QString& text);
    // Why the line was not taken.
    void ShowMessage(const std::string& message);

    TVocabularyKind Kind;
    QLineEdit* Field;
    QPushButton* Button;
    QLabel* Hint;
    bool ShowsMessage = false;
    // As designed, before any growth.
    int HintHeight;
    int WindowHeight;
};

} // namespace sermora
