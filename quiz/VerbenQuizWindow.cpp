#include "quiz/VerbenQuizWindow.h"

#include "app/ProgramWindows.h"

namespace sermora {

TVerbenQuiz::TVerbenQuiz(TProgramWindows& windows, QWidget* parent)
    : QDialog(parent), Windows(windows) {
    setObjectName(QStringLiteral("TVerbenQuiz"));
    setWindowTitle(QStringLiteral("Verben-Quiz Einstellungen"));
}

} // namespace sermora
