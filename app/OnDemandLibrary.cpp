// SPDX-License-Identifier: GPL-3.0-or-later
// libsermora_ondemand: the help viewer, the print dialog and the record of
// the quiz runs and the charts of the progress window, with Qt's help,
// print, SQL and chart libraries, loaded by the program when one of them is
// first asked for (toolkit/OnDemand.h).

#include "toolkit/OnDemandLibrary.h"

#include "app/Charts.h"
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

    QWidget* CreateGradeChart(const QList<TChartLine>& lines, QWidget* parent) override {
        return NewGradeChart(lines, parent);
    }

    QWidget* CreateShareChart(const QStringList& names, const QList<double>& percents,
                              QWidget* parent) override {
        return NewShareChart(names, percents, parent);
    }
};

} // namespace sermora

#include "OnDemandLibrary.moc"
