// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What libsermora_ondemand offers the program (toolkit/OnDemand.cpp): a Qt
// plugin whose interface id carries the program's version, so that a
// library left over from another version is refused before anything in it
// is called.

#include "toolkit/BuildInfo.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QtPlugin>

#include <functional>
#include <memory>

class QPageLayout;
class QPagedPaintDevice;
class QWidget;

namespace sermora {

class TRunStore;

// One line of a chart over time: its name and its points (x: milliseconds
// since 1970, UTC; y: the value).
struct TChartLine {
    QString Name;
    QList<QPointF> Points;
};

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

    // A chart of school grades over time, one line per entry of `lines`:
    // dates along the x axis, grades 1 (top) to 6 (bottom) up the y axis.
    virtual QWidget* CreateGradeChart(const QList<TChartLine>& lines, QWidget* parent) = 0;

    // A bar chart of percentages 0 to 100, one bar per name.
    virtual QWidget* CreateShareChart(const QStringList& names, const QList<double>& percents,
                                      QWidget* parent) = 0;
};

} // namespace sermora

Q_DECLARE_INTERFACE(sermora::TOnDemandInterface, SERMORA_ONDEMAND_IID)
