// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/FixedDialog.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>

namespace sermora {

namespace {

// Room between a window placed right of the desktop's centre and its twin
// in the middle.
constexpr int TwinGap = 24;

// The buttons that exclude each other with `button`, itself included.
QList<QAbstractButton*> ExclusiveGroupOf(QAbstractButton* button) {
    if (QButtonGroup* group = button->group()) {
        return group->exclusive() ? group->buttons() : QList<QAbstractButton*>{button};
    }
    QList<QAbstractButton*> siblings;
    if (button->autoExclusive() && button->parentWidget() != nullptr) {
        for (QAbstractButton* other :
             button->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
            if (other->autoExclusive() && other->group() == nullptr) {
                siblings.append(other);
            }
        }
    }
    return siblings.isEmpty() ? QList<QAbstractButton*>{button} : siblings;
}

// Leaves the tab stop of the group on `checked` alone.
void MoveTabStop(QAbstractButton* checked) {
    for (QAbstractButton* button : ExclusiveGroupOf(checked)) {
        const Qt::FocusPolicy policy = button->focusPolicy();
        button->setFocusPolicy(button == checked ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                                 : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

// Sets the deferred style sheet of a control as it is polished.
class TLookSheets : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Polish) {
            auto* control = static_cast<QWidget*>(watched);
            control->removeEventFilter(this);
            control->setStyleSheet(control->property("lookSheet").toString());
        }
        return false;
    }
};

} // namespace

void DeferLookSheets(QWidget* window) {
    auto* sheets = new TLookSheets(window);
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->property("lookSheet").isValid()) {
            control->installEventFilter(sheets);
        }
    }
}

void TabToCheckedRadioButtons(QWidget* window) {
    for (QRadioButton* button : window->findChildren<QRadioButton*>()) {
        QObject::connect(button, &QAbstractButton::toggled, button, [button](bool checked) {
            if (checked) {
                MoveTabStop(button);
            }
        });
        if (button->isChecked()) {
            MoveTabStop(button);
        }
    }
}

Qt::WindowFlags FixedWindowFlags(Qt::WindowType type) {
    return type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
}

QFont FormFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    return font;
}

TFixedDialog::TFixedDialog(QWidget* parent, TStartPosition start, int helpContext)
    : QDialog(parent), Start(start) {
    setFont(FormFont());
    // The title bar offers closing only: the size cannot change, and the
    // window manager is told so through the missing buttons. A window
    // without a parent is a window of its own, not a dialog: X11 would
    // mark a dialog as belonging to the whole program, and window managers
    // keep such a dialog above the main window.
    setWindowFlags(FixedWindowFlags(parent != nullptr ? Qt::Dialog : Qt::Window));
    setProperty("helpContext", helpContext);
}

void TFixedDialog::BuildControlsLater(std::function<void()> build) {
    BuildControls = std::move(build);
}

void TFixedDialog::EnsureControls() {
    if (BuildControls) {
        // Emptied first: building may ask for the controls again.
        const std::function<void()> build = std::move(BuildControls);
        BuildControls = nullptr;
        build();
    }
}

void TFixedDialog::setVisible(bool visible) {
    if (visible) {
        EnsureControls();
    }
    QDialog::setVisible(visible);
}

void TFixedDialog::FixClientArea() {
    setFixedSize(size());
}

void TFixedDialog::ResizeClientArea(QSize size) {
    if (size != this->size()) {
        setFixedSize(size);
    }
}

void TFixedDialog::showEvent(QShowEvent* event) {
    if (!event->spontaneous() && !ShownBefore) {
        ShownBefore = true;
        if (Start != TStartPosition::Given) {
            // Moving here, before the window is mapped, also keeps QDialog
            // from centring it over the main window instead.
            const QRect desktop = screen()->geometry();
            const QSize frame = frameGeometry().size();
            int x = desktop.x() + (desktop.width() - frame.width()) / 2;
            const int y = desktop.y() + (desktop.height() - frame.height()) / 2;
            if (Start == TStartPosition::RightOfDesktopCentre) {
                const QRect area = screen()->availableGeometry();
                x = std::max(area.x(), std::min(x + frame.width() + TwinGap,
                                                area.x() + area.width() - frame.width()));
            }
            move(x, y);
        }
    }
    QDialog::showEvent(event);
}

void TFixedDialog::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace sermora
