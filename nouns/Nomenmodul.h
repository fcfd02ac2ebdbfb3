#pragma once

#include <QDialog>

namespace sermora {

struct TProgramWindows;

class TNomenmodulform : public QDialog {
    Q_OBJECT

public:
    explicit TNomenmodulform(TProgramWindows& windows, QWidget* parent = nullptr);

private:
    TProgramWindows& Windows;
};

} // namespace sermora
