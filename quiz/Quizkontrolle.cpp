#include "quiz/Quizkontrolle.h"

#include "app/ProgramWindows.h"

namespace sermora {

TQuizcontrol::TQuizcontrol(TProgramWindows& windows, QWidget* parent)
    : QDialog(parent), Windows(windows) {
    setObjectName(QStringLiteral("TQuizcontrol"));
    setWindowTitle(QStringLiteral("Quizkontrolle"));
}

} // namespace sermora
