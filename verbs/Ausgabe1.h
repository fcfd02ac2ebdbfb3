#pragma once

#include <QDialog>

namespace sermora {

struct TProgramWindows;

class TAusgabePassiv : public QDialog {
    Q_OBJECT

public:
    explicit TAusgabePassiv(TProgramWindows& windows, QWidget* parent = nullptr);

private:
    TProgramWindows& Windows;
};

} // namespace sermora
