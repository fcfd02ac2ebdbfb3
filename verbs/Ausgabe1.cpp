#include "verbs/Ausgabe1.h"

#include "app/ProgramWindows.h"

namespace sermora {

TAusgabePassiv::TAusgabePassiv(TProgramWindows& windows, QWidget* parent)
    : QDialog(parent), Windows(windows) {
    setObjectName(QStringLiteral("TAusgabePassiv"));
    setWindowTitle(QStringLiteral("Formen des Passivs"));
}

} // namespace sermora
