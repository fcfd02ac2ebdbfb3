// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/OnDemand.h"

#include "toolkit/Installation.h"
#include "toolkit/OnDemandLibrary.h"
#include "toolkit/RunStore.h"

#include <QDir>
#include <QJsonObject>
#include <QPluginLoader>

namespace sermora {

namespace {

// The library once loaded; it stays loaded until the program ends, since
// the windows it made live as long.
TOnDemandInterface*& Loaded() {
    static TOnDemandInterface* library = nullptr;
    return library;
}

QString CannotLoad(const QString& file, const QString& why) {
    return QStringLiteral("Die Programmbibliothek „%1“ für Hilfe und Drucken lässt sich "
                          "nicht laden; Sermora ist unvollständig installiert.\n\n%2")
        .arg(QDir::toNativeSeparators(file), why);
}

// Loads the library if it is not loaded yet; false, with `error` saying
// why in German, when it cannot be loaded.
bool LoadOnDemandLibrary(QString& error) {
    if (Loaded() != nullptr) {
        return true;
    }
    TOnDemandInterface* library = LoadOnDemandLibraryFile(OnDemandLibraryFile(), error);
    Loaded() = library;
    return library != nullptr;
}

} // namespace

TOnDemandInterface* LoadOnDemandLibraryFile(const QString& file, QString& error) {
    QPluginLoader loader(file);
    // The plugin's metadata is read without running any of its code: a
    // library of another version is refused before it is called.
    const QString id = loader.metaData().value(QStringLiteral("IID")).toString();
    if (id.isEmpty()) {
        error = CannotLoad(file, loader.errorString());
        return nullptr;
    }
    if (id != QStringLiteral(SERMORA_ONDEMAND_IID)) {
        error = CannotLoad(file, QStringLiteral("Sie gehört zu einer anderen Version von Sermora "
                                                "(„%1“ statt „%2“).")
                                     .arg(id, QStringLiteral(SERMORA_ONDEMAND_IID)));
        return nullptr;
    }
    auto* library = qobject_cast<TOnDemandInterface*>(loader.instance());
    if (library == nullptr) {
        error = CannotLoad(file, loader.errorString());
    }
    return library;
}

QWidget* CreateHelpViewer(const QString& helpFile, QWidget* parent, QString& error) {
    if (!LoadOnDemandLibrary(error)) {
        return nullptr;
    }
    return Loaded()->CreateHelpViewer(helpFile, parent);
}

bool OpenPrintDialog(QWidget* parent, const QPageLayout& layout,
                     std::function<void(QPagedPaintDevice&)> print, QString& error) {
    if (!LoadOnDemandLibrary(error)) {
        return false;
    }
    Loaded()->OpenPrintDialog(parent, layout, std::move(print));
    return true;
}

std::unique_ptr<TRunStore> OpenRunStore(const QString& file, QString& error) {
    if (!LoadOnDemandLibrary(error)) {
        return nullptr;
    }
    return Loaded()->OpenRunStore(file);
}

QWidget* CreateGradeChart(const QList<TChartLine>& lines, QWidget* parent, QString& error) {
    if (!LoadOnDemandLibrary(error)) {
        return nullptr;
    }
    return Loaded()->CreateGradeChart(lines, parent);
}

QWidget* CreateShareChart(const QStringList& names, const QList<double>& percents, QWidget* parent,
                          QString& error) {
    if (!LoadOnDemandLibrary(error)) {
        return nullptr;
    }
    return Loaded()->CreateShareChart(names, percents, parent);
}

} // namespace sermora
