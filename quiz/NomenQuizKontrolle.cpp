#include "quiz/NomenQuizKontrolle.h"

#include "app/ProgramWindows.h"

namespace sermora {

TNounQuizControl::TNounQuizControl(TProgramWindows& windows, QWidget* parent)
    : QDialog(parent), Windows(windows) {
    setObjectName(QStringLiteral("TNounQuizControl"));
    setWindowTitle(QStringLiteral("Quizkontrolle"));
}

} // namespace sermora
