#include "quiz/Auswertung.h"

#include "app/ProgramWindows.h"

namespace sermora {

TAuswertungsForm::TAuswertungsForm(TProgramWindows& windows, QWidget* parent)
    : QDialog(parent), Windows(windows) {
    setObjectName(QStringLiteral("TAuswertungsForm"));
    setWindowTitle(QStringLiteral("Auswertung"));
}

} // namespace sermora
