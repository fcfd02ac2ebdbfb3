#include "quiz/Antworteingabe2.h"

#include "app/ProgramWindows.h"

namespace sermora {

TFrageform2::TFrageform2(TProgramWindows& windows, QWidget* parent)
    : QDialog(parent), Windows(windows) {
    setObjectName(QStringLiteral("TFrageform2"));
    setWindowTitle(QStringLiteral("Frage:"));
}

} // namespace sermora
