// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/VocabularyRow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace sermora {

TVocabularyRow::TVocabularyRow(QLineEdit* field, QPushButton* button, QLabel* hint)
    : QObject(field->window()), Field(field), Button(button), Hint(hint) {
    // Typed lines are shown as they are, never read as markup.
    Hint->setTextFormat(Qt::PlainText);
    Hint->setWordWrap(true);
    Hint->clear();
    Field->installEventFilter(this);
}

std::string TVocabularyRow::Line() const {
    return Field->text().toStdString();
}

void TVocabularyRow::ShowMessage(const std::string& message) {
    Hint->setText(QString::fromStdString(message));
    // While this is set, ShowNote and ClearNote leave the message in place; only ShowTaken ends
    // it.
    ShowsMessage = true;
}

void TVocabularyRow::ShowTaken(const std::string& note) {
    ShowsMessage = false;
    Hint->setText(QString::fromStdString(note));
}

void TVocabularyRow::ShowNote(const std::string& note) {
    if (!ShowsMessage) {
        Hint->setText(QString::fromStdString(note));
    }
}

void TVocabularyRow::ClearNote() {
    if (!ShowsMessage) {
        Hint->clear();
    }
}

bool TVocabularyRow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Field && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Both Return and the keypad's Enter; returning true keeps the key from the field, so the
        // window's default button never sees it.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Button->click();
            return true;
        }
    }
    // Every other event goes on to the field as usual.
    return QObject::eventFilter(watched, event);
}

} // namespace sermora
