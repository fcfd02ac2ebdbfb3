#pragma once

#include <QDialog>

namespace sermora {

struct TProgramWindows;

class TAuswertungsForm : public QDialog {
    Q_OBJECT

public:
    explicit TAuswertungsForm(TProgramWindows& windows, QWidget* parent = nullptr);

private:
    TProgramWindows& Windows;
};

} // namespace sermora
