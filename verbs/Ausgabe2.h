#pragma once

#include <QDialog>

namespace sermora {

struct TProgramWindows;

class TAusgabeAktiv : public QDialog {
    Q_OBJECT

public:
    explicit TAusgabeAktiv(TProgramWindows& windows, QWidget* parent = nullptr);

private:
    TProgramWindows& Windows;
};

} // namespace sermora
