// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/VocabularyRow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace sermora {

namespace {

// What the hint says when a line belongs in the other module.
std::string OtherModule(const TVocabularyEntry& entry) {
    // Read calls this only for a line of another kind that was not refused; every kind other than
    // noun and adjective gets the verb text.
    if (entry.Kind == TVocabularyKind::Noun) {
        return "„" + entry.Headword +
               "“ ist ein Substantiv. Substantive deklinierst du im Fenster „Substantive“ "
               "(Programmmodule > Substantivmodul).";
    }
    if (entry.Kind == TVocabularyKind::Adjective) {
        return "„" + entry.Headword +
               "“ ist ein Adjektiv. Adjektive deklinierst du im Fenster „Adjektive und "
               "Pronomen“ (Programmmodule > Adjektive und Pronomen).";
    }
    return "„" + entry.Headword +
           "“ ist ein Verb. Verben konjugierst du im Fenster „Verbmodul“ "
           "(Programmmodule > Verbenmodul).";
}

} // namespace

TVocabularyRow::TVocabularyRow(TVocabularyKind kind, QLineEdit* field, QPushButton* button,
                               QLabel* hint)
    : QObject(field->window()), Kind(kind), Field(field), Button(button), Hint(hint),
      HintHeight(hint->height()), WindowHeight(field->window()->height()) {
    // Typed lines are shown as they are, never read as markup.
    Hint->setTextFormat(Qt::PlainText);
    Hint->setWordWrap(true);
    Hint->clear();
    Field->installEventFilter(this);
}

std::optional<TVocabularyEntry> TVocabularyRow::Read() {
    TVocabularyEntry entry = ReadVocabularyLine(Field->text().toStdString(), Kind);
    // For example, a noun line typed into the verb module's row comes back with Kind Noun, and the
    // hint names the "Substantive" window.
    if (entry.Kind == Kind) {
        return entry;
    }
    const bool otherModule = entry.Kind != TVocabularyKind::Refused;
    ShowMessage(otherModule ? OtherModule(entry) : entry.Message);
    return std::nullopt;
}

QString TVocabularyRow::Title(const TVocabularyEntry& entry) const {
    // The text before the first colon, with runs of whitespace reduced to one space; a line
    // without a colon is taken whole.
    QString title = Field->text().section(u':', 0, 0).simplified();
    if (!entry.Meaning.empty()) {
        title += QStringLiteral(" – ") + QString::fromStdString(entry.Meaning);
    }
    return title;
}

void TVocabularyRow::SetHint(const QString& text) {
    Hint->setText(text);
    // The hint never gets smaller than its designed height, and the window changes by the same
    // amount. For a designed hint of 40, a window of 300 and text needing 64, the hint becomes 64
    // and the window is fixed at 324; a shorter text brings back 40 and 300.
    const int height = std::max(HintHeight, Hint->heightForWidth(Hint->width()));
    if (height != Hint->height()) {
        Hint->resize(Hint->width(), height);
        Hint->window()->setFixedHeight(WindowHeight + height - HintHeight);
    }
}

void TVocabularyRow::ShowMessage(const std::string& message) {
    SetHint(QString::fromStdString(message));
    ShowsMessage = true;
}

void TVocabularyRow::ShowTaken(const std::string& note) {
    ShowsMessage = false;
    SetHint(QString::fromStdString(note));
}

void TVocabularyRow::ShowNote(const std::string& note) {
    // A message about a refused line outranks notes until ShowTaken clears the flag.
    if (!ShowsMessage) {
        SetHint(QString::fromStdString(note));
    }
}

void TVocabularyRow::ClearNote() {
    if (!ShowsMessage) {
        SetHint({});
    }
}

bool TVocabularyRow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Field && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Both the main Return key and the keypad Enter press the row's button. Returning true
        // consumes the key, so the window's default button never sees it.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Button->click();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace sermora
