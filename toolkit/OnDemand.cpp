// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/OnDemand.h"

#include "toolkit/OnDemandLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace sermora {

namespace {

// The library's entry points, found once; the library stays loaded until
// the program ends, since the windows it made live as long.
struct TOnDemandEntries {
    bool Loaded = false;
    TCreateHelpViewer* CreateHelpViewer = nullptr;
    TOpenPrintDialog* OpenPrintDialog = nullptr;
};

TOnDemandEntries& Entries() {
    static TOnDemandEntries entries;
    return entries;
}

QString LibraryPath() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../" SERMORA_ONDEMAND_DIR "/libsermora_ondemand.so"));
}

// Loads the library if it is not loaded yet; false, with `error` saying
// why in German, when it cannot be loaded.
bool LoadOnDemandLibrary(QString& error) {
    TOnDemandEntries& entries = Entries();
    if (entries.Loaded) {
        return true;
    }
    QLibrary library(LibraryPath());
    entries.CreateHelpViewer =
        reinterpret_cast<TCreateHelpViewer*>(library.resolve(CreateHelpViewerEntry));
    entries.OpenPrintDialog =
        reinterpret_cast<TOpenPrintDialog*>(library.resolve(OpenPrintDialogEntry));
    if (entries.CreateHelpViewer == nullptr || entries.OpenPrintDialog == nullptr) {
        error = QStringLiteral("Die Programmbibliothek „%1“ für Hilfe und Drucken lässt sich "
                               "nicht laden; Sermora ist unvollständig installiert.\n\n%2")
                    .arg(QDir::toNativeSeparators(library.fileName()), library.errorString());
        entries = {};
        return false;
    }
    entries.Loaded = true;
    return true;
}

} // namespace

QWidget* CreateHelpViewer(const QString& helpFile, QWidget* parent, QString& error) {
    if (!LoadOnDemandLibrary(error)) {
        return nullptr;
    }
    return Entries().CreateHelpViewer(&helpFile, parent);
}

bool OpenPrintDialog(QWidget* parent, const QPageLayout& layout,
                     std::function<void(QPagedPaintDevice&)> print, QString& error) {
    if (!LoadOnDemandLibrary(error)) {
        return false;
    }
    Entries().OpenPrintDialog(parent, &layout, &print);
    return true;
}

} // namespace sermora
