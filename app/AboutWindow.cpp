// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AboutWindow.h"

#include "app/MenuImages.h"
#include "toolkit/FixedDialog.h"
#include "toolkit/Installation.h"
#include "toolkit/ProgramWindows.h"

#include "ui_AboutWindow.h"

#include <QScreen>
#include <QShowEvent>

namespace sermora {

TAboutBox::TAboutBox(TProgramWindows& windows, QWidget* parent)
    : QDialog(parent), Windows(windows), Form(std::make_unique<Ui::TAboutBox>()) {
    // The font is set before setupUi so the form's controls take it; the window is then fixed to
    // the size of the form.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);
    Form->setupUi(this);
    Form->Version->setText(QStringLiteral("Version %1").arg(ProgramVersion()));
    setObjectName(QStringLiteral("TAboutBox"));
    setWindowFlags(FixedWindowFlags(Qt::Dialog));
    setFixedSize(size());
    // No help topic of its own.
    setProperty("helpContext", 0);
    connect(Form->OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::OKButtonClick() {
    // The box is only hidden, so it can be shown again; ShownBefore stays true, so it is not
    // centred again.
    hide();
}

void TAboutBox::showEvent(QShowEvent* event) {
    // On the first show that the program itself asks for, the picture is drawn and the box is
    // centred on its screen; spontaneous shows, and every later show, skip this.
    if (!event->spontaneous() && !ShownBefore) {
        ShownBefore = true;
        // The picture is drawn only now, so that it costs nothing while
        // the box has never been opened.
        Form->ProgramIcon->setPixmap(
            AboutPicture().pixmap(Form->ProgramIcon->size(), devicePixelRatioF()));
        // Centring uses the screen's whole geometry and the box's size without its frame.
        const QRect screenArea = screen()->geometry();
        move(screenArea.x() + (screenArea.width() - width()) / 2,
             screenArea.y() + (screenArea.height() - height()) / 2);
    }
    QDialog::showEvent(event);
}

} // namespace sermora
