#pragma once

#include <QDialog>

namespace sermora {

struct TProgramWindows;

class TQuizcontrol : public QDialog {
    Q_OBJECT

public:
    explicit TQuizcontrol(TProgramWindows& windows, QWidget* parent = nullptr);

private:
    TProgramWindows& Windows;
};

} // namespace sermora
