// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TAboutBox;
}

namespace sermora {

struct TProgramWindows;

// The About box: product, version, authors. Shown modelessly; "OK" and the
// close box only hide it.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(TProgramWindows& windows, QWidget* parent = nullptr);
    ~TAboutBox() override;

public Q_SLOTS:
    void OKButtonClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    TProgramWindows& Windows;
    std::unique_ptr<Ui::TAboutBox> Form;
    bool ShownBefore = false;
};

} // namespace sermora
