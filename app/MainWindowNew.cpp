#include "app/MainWindowNew.h"

#include "app/ProgramWindows.h"

namespace sermora {

TMainWindowForm::TMainWindowForm(TProgramWindows& windows, QWidget* parent)
    : QMainWindow(parent), Windows(windows) {
    setObjectName(QStringLiteral("TMainWindowForm"));
    setWindowTitle(QStringLiteral("Sermora!"));
}

} // namespace sermora
