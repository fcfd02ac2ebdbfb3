#include "app/AboutWindow.h"

#include "app/ProgramWindows.h"

namespace sermora {

TAboutBox::TAboutBox(TProgramWindows& windows, QWidget* parent)
    : QDialog(parent), Windows(windows) {
    setObjectName(QStringLiteral("TAboutBox"));
    setWindowTitle(QStringLiteral("Info ..."));
}

} // namespace sermora
