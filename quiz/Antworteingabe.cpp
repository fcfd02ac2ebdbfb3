#include "quiz/Antworteingabe.h"

#include "app/ProgramWindows.h"

namespace sermora {

TFrageform::TFrageform(TProgramWindows& windows, QWidget* parent)
    : QDialog(parent), Windows(windows) {
    setObjectName(QStringLiteral("TFrageform"));
    setWindowTitle(QStringLiteral("Frage:"));
}

} // namespace sermora
