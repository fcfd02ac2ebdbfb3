// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the program finds what is installed beside it, and its version: all
// from the build (project version, install folders), relative to the
// program's own folder, so the same holds in the build tree, under any
// prefix and in the package.

#include <QString>

namespace sermora {

// The program's version ("1.02").
QString ProgramVersion();

// The compiled help collection.
QString HelpCollectionFile();

// The library of the help viewer and the print dialog.
QString OnDemandLibraryFile();

} // namespace sermora
