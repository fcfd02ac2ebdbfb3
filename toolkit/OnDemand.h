// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The windows that need Qt's help and print libraries: the help viewer and
// the print dialog. The program does not link those libraries; they come
// with the library libsermora_ondemand (the help viewer and the print
// dialog, app/OnDemandLibrary.cpp), which is loaded from the install's
// library folder (toolkit/Installation.h) the first time one of them is
// asked for. Starting the program does not pay for them.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QPageLayout;
class QPagedPaintDevice;
class QWidget;

namespace sermora {

class TOnDemandInterface;
class TRunStore;
struct TChartLine;

// A new help viewer (app/HelpViewer.h) on the help collection `helpFile`,
// a window of `parent`; nullptr, with `error` set, when the library cannot
// be loaded. Its slot Execute(int command, int data) takes the requests.
QWidget* CreateHelpViewer(const QString& helpFile, QWidget* parent, QString& error);

// Qt's print dialog for `parent` on a printer set up with `layout`, open
// without blocking; when the user accepts it, `print` prints on the
// printer. False, with `error` set, when the library cannot be loaded.
bool OpenPrintDialog(QWidget* parent, const QPageLayout& layout,
                     std::function<void(QPagedPaintDevice&)> print, QString& error);

// The record of the quiz runs in `file` (toolkit/RunStore.h); nullptr, with
// `error` set, when the library cannot be loaded.
std::unique_ptr<TRunStore> OpenRunStore(const QString& file, QString& error);

// The two charts of the progress window (toolkit/OnDemandLibrary.h);
// nullptr, with `error` set, when the library cannot be loaded.
QWidget* CreateGradeChart(const QList<TChartLine>& lines, QWidget* parent, QString& error);
QWidget* CreateShareChart(const QStringList& names, const QList<double>& percents, QWidget* parent,
                          QString& error);

// Loads the on-demand library `file`; nullptr, with `error` set, when it
// cannot be loaded or belongs to another version of the program (then
// nothing in it is called).
TOnDemandInterface* LoadOnDemandLibraryFile(const QString& file, QString& error);

} // namespace sermora
