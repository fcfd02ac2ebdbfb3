#pragma once

#include <QDialog>

namespace sermora {

struct TProgramWindows;

class TVerbmodul : public QDialog {
    Q_OBJECT

public:
    explicit TVerbmodul(TProgramWindows& windows, QWidget* parent = nullptr);

private:
    TProgramWindows& Windows;
};

} // namespace sermora
