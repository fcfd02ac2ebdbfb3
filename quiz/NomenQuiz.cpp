#include "quiz/NomenQuiz.h"

#include "app/ProgramWindows.h"

namespace sermora {

TQuizEinstellungen::TQuizEinstellungen(TProgramWindows& windows, QWidget* parent)
    : QDialog(parent), Windows(windows) {
    setObjectName(QStringLiteral("TQuizEinstellungen"));
    setWindowTitle(QStringLiteral("Substantiv-Quiz Einstellungen"));
}

} // namespace sermora
