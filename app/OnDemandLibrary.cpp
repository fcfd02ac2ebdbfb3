// SPDX-License-Identifier: GPL-3.0-or-later
// libsermora_ondemand: the help viewer, the print dialog and the record of
// the quiz runs, with Qt's help, print and SQL libraries, loaded by the program when one of them is
// first asked for (toolkit/OnDemand.h).

#include "toolkit/OnDemandLibrary.h"

#include "app/HelpViewer.h"
#include "app/RunDatabase.h"

#include <QObject>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

namespace sermora {

class TOnDemandPlugin : public QObject, public TOnDemandInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SERMORA_ONDEMAND_IID)
    Q_INTERFACES(sermora::TOnDemandInterface)

public:
    QWidget* CreateHelpViewer(const QString& helpFile, QWidget* parent) override {
        return new THelpViewer(helpFile, parent);
    }

    void OpenPrintDialog(QWidget* parent, const QPageLayout& layout,
                         std::function<void(QPagedPaintDevice&)> print) override {
        // The printer outlives the dialog that owns it: both go when it closes.
        auto* printer = new QPrinter(QPrinter::HighResolution);
        printer->setPageLayout(layout);
        auto* dialog = new QPrintDialog(printer, parent);
        dialog->setObjectName(QStringLiteral("PrintDialog"));
        dialog->setWindowTitle(QStringLiteral("Drucken"));
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(dialog, &QObject::destroyed, [printer] { delete printer; });
        QObject::connect(dialog, &QDialog::accepted,
                         [printer, print = std::move(print)] { print(*printer); });
        dialog->open();
    }

    std::unique_ptr<TRunStore> OpenRunStore(const QString& file) override {
        return std::make_unique<TRunDatabase>(file);
    }
};

} // namespace sermora

#include "OnDemandLibrary.moc"
