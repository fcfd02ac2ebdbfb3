// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The entry points of libsermora_ondemand, as the program (toolkit/OnDemand.cpp)
// finds them by name. Both sides are built together, so the arguments are
// plain C++ types, passed by pointer.

#include <functional>

class QPageLayout;
class QPagedPaintDevice;
class QString;
class QWidget;

namespace sermora {

// A new help viewer on the help collection `helpFile`, a window of `parent`.
using TCreateHelpViewer = QWidget*(const QString* helpFile, QWidget* parent);
constexpr const char* CreateHelpViewerEntry = "sermora_create_help_viewer";

// Opens Qt's print dialog for `parent`, without blocking, on a printer set
// up with `layout`; calls `print` with the printer when the user accepts.
using TOpenPrintDialog = void(QWidget* parent, const QPageLayout* layout,
                              const std::function<void(QPagedPaintDevice&)>* print);
constexpr const char* OpenPrintDialogEntry = "sermora_open_print_dialog";

} // namespace sermora
