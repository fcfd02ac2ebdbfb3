#pragma once

#include <QDialog>

namespace sermora {

struct TProgramWindows;

class TQuizEinstellungen : public QDialog {
    Q_OBJECT

public:
    explicit TQuizEinstellungen(TProgramWindows& windows, QWidget* parent = nullptr);

private:
    TProgramWindows& Windows;
};

} // namespace sermora
