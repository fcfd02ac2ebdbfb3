#pragma once

#include <QDialog>

namespace sermora {

struct TProgramWindows;

class TVerbenQuiz : public QDialog {
    Q_OBJECT

public:
    explicit TVerbenQuiz(TProgramWindows& windows, QWidget* parent = nullptr);

private:
    TProgramWindows& Windows;
};

} // namespace sermora
