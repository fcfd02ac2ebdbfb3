#pragma once

#include <QDialog>

namespace sermora {

struct TProgramWindows;

class TNounQuizControl : public QDialog {
    Q_OBJECT

public:
    explicit TNounQuizControl(TProgramWindows& windows, QWidget* parent = nullptr);

private:
    TProgramWindows& Windows;
};

} // namespace sermora
