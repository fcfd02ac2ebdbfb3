// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The "Vokabel:" row of the verb and the noun module: a field for one line
// of a word list, its button "Übernehmen" and a hint below them. Enter in
// the field presses the row's button, not the window's default button.
//
// The hint shows either the message of a line the window could not take,
// which stays until the next line it takes, or the note of the line it
// took last, which goes as soon as the tables no longer come from that line.

#include <QObject>

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace sermora {

class TVocabularyRow : public QObject {
public:
    // Belongs to the field's window.
    TVocabularyRow(QLineEdit* field, QPushButton* button, QLabel* hint);

    // The line as typed.
    std::string Line() const;

    // Why the line was not taken.
    void ShowMessage(const std::string& message);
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
    QLineEdit* Field;
    QPushButton* Button;
    QLabel* Hint;
    bool ShowsMessage = false;
};

} // namespace sermora
