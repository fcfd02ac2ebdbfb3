#pragma once

#include <QDialog>

namespace sermora {

struct TProgramWindows;

class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(TProgramWindows& windows, QWidget* parent = nullptr);

private:
    TProgramWindows& Windows;
};

} // namespace sermora
