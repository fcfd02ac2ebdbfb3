#include "verbs/Verbenmodul.h"

#include "app/ProgramWindows.h"

namespace sermora {

TVerbmodul::TVerbmodul(TProgramWindows& windows, QWidget* parent)
    : QDialog(parent), Windows(windows) {
    setObjectName(QStringLiteral("TVerbmodul"));
    setWindowTitle(QStringLiteral("Verbmodul"));
}

} // namespace sermora
