// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Installation.h"

#include "toolkit/BuildInfo.h"

#include <QCoreApplication>
#include <QDir>

namespace sermora {

namespace {

// Joins `relative` to the executable's folder; cleanPath folds the '.', '..' and doubled slashes
// the join leaves into one plain path.
QString BesideProgram(const QString& relative) {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') + relative);
}

} // namespace

QString ProgramVersion() {
    return QStringLiteral(SERMORA_VERSION);
}

QString HelpCollectionFile() {
    // The build folder macros are string literals, joined to the file name by adjacent literal
    // concatenation.
    return BesideProgram(QStringLiteral(SERMORA_BIN_TO_HELP "/sermora.qhc"));
}

QString OnDemandLibraryFile() {
    return BesideProgram(QStringLiteral(SERMORA_BIN_TO_ONDEMAND "/libsermora_ondemand.so"));
}

} // namespace sermora
