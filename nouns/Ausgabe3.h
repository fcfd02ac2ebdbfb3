#pragma once

#include <QDialog>

namespace sermora {

struct TProgramWindows;

class TAusgabeDeklination : public QDialog {
    Q_OBJECT

public:
    explicit TAusgabeDeklination(TProgramWindows& windows, QWidget* parent = nullptr);

private:
    TProgramWindows& Windows;
};

} // namespace sermora
