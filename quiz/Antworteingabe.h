#pragma once

#include <QDialog>

namespace sermora {

struct TProgramWindows;

class TFrageform : public QDialog {
    Q_OBJECT

public:
    explicit TFrageform(TProgramWindows& windows, QWidget* parent = nullptr);

private:
    TProgramWindows& Windows;
};

} // namespace sermora
