#include "verbs/Ausgabe2.h"

#include "app/ProgramWindows.h"

namespace sermora {

TAusgabeAktiv::TAusgabeAktiv(TProgramWindows& windows, QWidget* parent)
    : QDialog(parent), Windows(windows) {
    setObjectName(QStringLiteral("TAusgabeAktiv"));
    setWindowTitle(QStringLiteral("Formen des Aktivs"));
}

} // namespace sermora
