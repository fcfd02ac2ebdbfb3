// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/SettingsControls.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>

namespace sermora {

namespace {

// Focus changes inside the window that an incomplete entry refuses: Tab,
// Shift+Tab and a click on another control. Leaving the whole window
// (another window activated, a menu opened) is no such change, and an
// access key acts at once, as Enter does: the entry then counts as typed.
bool MovesWithinWindow(Qt::FocusReason reason) {
    switch (reason) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
        return true;
    default:
        return false;
    }
}

} // namespace

TQuestionCountEdit::TQuestionCountEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, &TQuestionCountEdit::RememberCompleteValue);
}

QString TQuestionCountEdit::InvalidInputText() {
    return QStringLiteral("Invalid input value.  Use escape key to abandon changes");
}

void TQuestionCountEdit::RememberCompleteValue() {
    if (hasAcceptableInput()) {
        LastComplete = text();
    }
}

void TQuestionCountEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (!hasAcceptableInput() && MovesWithinWindow(event->reason())) {
        // The control that is taking the focus has not got it yet; take it
        // back once this change is complete.
        QTimer::singleShot(0, this, &TQuestionCountEdit::RefuseIncompleteEntry);
    }
}

void TQuestionCountEdit::RefuseIncompleteEntry() {
    if (hasAcceptableInput() || !isVisible()) {
        return;
    }
    setFocus(Qt::OtherFocusReason);
    if (Message == nullptr) {
        Message = new QMessageBox(QMessageBox::Critical, QStringLiteral("Sermora!"),
                                  InvalidInputText(), QMessageBox::Ok, window());
        Message->setObjectName(QStringLiteral("InvalidInputMessage"));
    }
    // open() does not wait for the answer: the message blocks only this
    // window, and the field has the focus again when it closes.
    Message->open();
}

void TQuestionCountEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        setText(LastComplete);
        selectAll();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void ToggleGroup(std::span<QCheckBox* const> boxes) {
    const bool allChecked = std::all_of(boxes.begin(), boxes.end(),
                                        [](const QCheckBox* box) { return box->isChecked(); });
    for (QCheckBox* box : boxes) {
        box->setChecked(!allChecked);
    }
}

} // namespace sermora
