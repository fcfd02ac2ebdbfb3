// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What libsermora_ondemand offers the program (toolkit/OnDemand.cpp): a Qt
// plugin whose interface id carries the program's version, so that a
// library left over from another version is refused before anything in it
// is called.

#include "toolkit/BuildInfo.h"

#include <QtPlugin>

#include <functional>
#include <memory>

class QPageLayout;
class QPagedPaintDevice;
class QString;
class QWidget;

namespace sermora {

class TRunStore;

class TOnDemandInterface {
public:
    virtual ~TOnDemandInterface() = default;

    // A new help viewer on the help collection `helpFile`, a window of
    // `parent`.
    virtual QWidget* CreateHelpViewer(const QString& helpFile, QWidget* parent) = 0;

    // Opens Qt's print dialog for `parent`, without blocking, on a printer
    // set up with `layout`; calls `print` with the printer when the user
    // accepts.
    virtual void OpenPrintDialog(QWidget* parent, const QPageLayout& layout,
                                 std::function<void(QPagedPaintDevice&)> print) = 0;

    // The record of the quiz runs in the SQLite file `file`, opened (or
    // made) now; it says itself when it could not be opened.
    virtual std::unique_ptr<TRunStore> OpenRunStore(const QString& file) = 0;
};

} // namespace sermora

Q_DECLARE_INTERFACE(sermora::TOnDemandInterface, SERMORA_ONDEMAND_IID)
