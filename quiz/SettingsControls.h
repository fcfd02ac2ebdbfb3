// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Controls shared by the two quiz settings windows: the two-digit count
// field and the rule of the "Alle" buttons.

#include <QLineEdit>
#include <QPointer>

#include <span>

class QCheckBox;
class QMessageBox;

namespace sermora {

// The number of questions: exactly two digits, both required, "_" marking
// an empty place (input mask "99;_"). An incomplete entry ("5_") does not
// let the focus go to another control of its window: the field takes it
// back and shows its message. Escape puts back the last complete value.
class TQuestionCountEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TQuestionCountEdit(QWidget* parent = nullptr);

    // The text of the message for an incomplete entry.
    static QString InvalidInputText();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void RememberCompleteValue();
    void RefuseIncompleteEntry();

    // The last text that filled both places; "10" as the window starts.
    QString LastComplete;
    // Made on first need, then shown again for every refusal.
    QPointer<QMessageBox> Message;
};

// The rule of every group button: if every box of the group is checked,
// uncheck them all; otherwise check them all.
void ToggleGroup(std::span<QCheckBox* const> boxes);

} // namespace sermora
