#pragma once

#include <QMainWindow>

namespace sermora {

struct TProgramWindows;

class TMainWindowForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TMainWindowForm(TProgramWindows& windows, QWidget* parent = nullptr);

private:
    TProgramWindows& Windows;
};

} // namespace sermora
