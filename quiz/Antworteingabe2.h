#pragma once

#include <QDialog>

namespace sermora {

struct TProgramWindows;

class TFrageform2 : public QDialog {
    Q_OBJECT

public:
    explicit TFrageform2(TProgramWindows& windows, QWidget* parent = nullptr);

private:
    TProgramWindows& Windows;
};

} // namespace sermora
