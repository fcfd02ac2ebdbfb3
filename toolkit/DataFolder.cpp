// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/DataFolder.h"

#include <QStandardPaths>

namespace sermora {

// An unset variable and one set to an empty value both read as empty here, so either falls
// through.
QString DataFolder() {
    const QString given = qEnvironmentVariable("SERMORA_DATA_DIR");
    if (!given.isEmpty()) {
        return given;
    }
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace sermora
