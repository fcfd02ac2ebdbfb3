// SPDX-License-Identifier: GPL-3.0-or-later
// libsermora_ondemand: the help viewer and the print dialog, with Qt's help
// and print libraries, loaded by the program when one of them is first
// asked for (toolkit/OnDemand.h).

#include "toolkit/OnDemandLibrary.h"

#include "app/HelpViewer.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

#include <type_traits>

extern "C" Q_DECL_EXPORT QWidget* sermora_create_help_viewer(const QString* helpFile,
                                                             QWidget* parent) {
    return new sermora::THelpViewer(*helpFile, parent);
}

extern "C" Q_DECL_EXPORT void
sermora_open_print_dialog(QWidget* parent, const QPageLayout* layout,
                          const std::function<void(QPagedPaintDevice&)>* print) {
    // The printer outlives the dialog that owns it: both go when it closes.
    auto* printer = new QPrinter(QPrinter::HighResolution);
    printer->setPageLayout(*layout);
    auto* dialog = new QPrintDialog(printer, parent);
    dialog->setObjectName(QStringLiteral("PrintDialog"));
    dialog->setWindowTitle(QStringLiteral("Drucken"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QObject::destroyed, [printer] { delete printer; });
    QObject::connect(dialog, &QDialog::accepted, [printer, print = *print] { print(*printer); });
    dialog->open();
}

// The program calls them through these types.
static_assert(std::is_same_v<decltype(sermora_create_help_viewer), sermora::TCreateHelpViewer>);
static_assert(std::is_same_v<decltype(sermora_open_print_dialog), sermora::TOpenPrintDialog>);
