// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace sermora {

// The folder of the program's own data: the environment variable
// SERMORA_DATA_DIR when it is set and not empty (tests, a school's shared
// installation), otherwise the user's application data folder.
QString DataFolder();

} // namespace sermora
