#include "nouns/Nomenmodul.h"

#include "app/ProgramWindows.h"

namespace sermora {

TNomenmodulform::TNomenmodulform(TProgramWindows& windows, QWidget* parent)
    : QDialog(parent), Windows(windows) {
    setObjectName(QStringLiteral("TNomenmodulform"));
    setWindowTitle(QStringLiteral("Substantive"));
}

} // namespace sermora
