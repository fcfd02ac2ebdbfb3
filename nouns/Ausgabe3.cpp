#include "nouns/Ausgabe3.h"

#include "app/ProgramWindows.h"

namespace sermora {

TAusgabeDeklination::TAusgabeDeklination(TProgramWindows& windows, QWidget* parent)
    : QDialog(parent), Windows(windows) {
    setObjectName(QStringLiteral("TAusgabeDeklination"));
    setWindowTitle(QStringLiteral("Deklination"));
}

} // namespace sermora
