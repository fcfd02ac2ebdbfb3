// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The charts of the progress window, drawn with Qt Charts: part of the
// on-demand library (toolkit/OnDemandLibrary.h).

#include "toolkit/OnDemandLibrary.h"

namespace sermora {

QWidget* NewGradeChart(const QList<TChartLine>& lines, QWidget* parent);
QWidget* NewShareChart(const QStringList& names, const QList<double>& percents, QWidget* parent);

} // namespace sermora
