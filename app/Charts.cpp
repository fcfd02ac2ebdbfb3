// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Charts.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QHorizontalBarSeries>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

namespace sermora {

namespace {

QChartView* NewView(QChart* chart, QWidget* parent) {
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->legend()->setAlignment(Qt::AlignBottom);
    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

} // namespace

QWidget* NewGradeChart(const QList<TChartLine>& lines, QWidget* parent) {
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Noten"));
    auto* dates = new QDateTimeAxis;
    dates->setFormat(QStringLiteral("dd.MM."));
    dates->setTickCount(5);
    auto* grades = new QValueAxis;
    // Grade 1, the best, at the top.
    grades->setRange(1, 6);
    grades->setReverse(true);
    grades->setTickCount(6);
    grades->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(dates, Qt::AlignBottom);
    chart->addAxis(grades, Qt::AlignLeft);
    qreal first = 0;
    qreal last = 0;
    for (const TChartLine& line : lines) {
        auto* series = new QLineSeries;
        series->setName(line.Name);
        series->setPointsVisible(true);
        series->append(line.Points);
        chart->addSeries(series);
        series->attachAxis(dates);
        series->attachAxis(grades);
        for (const QPointF& point : line.Points) {
            first = first == 0 ? point.x() : std::min(first, point.x());
            last = std::max(last, point.x());
        }
    }
    // A day either side, so that a single run does not sit on the edge.
    constexpr qreal day = 24.0 * 3600 * 1000;
    dates->setRange(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(first - day)),
                    QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(last + day)));
    QChartView* view = NewView(chart, parent);
    view->setObjectName(QStringLiteral("NotenVerlauf"));
    return view;
}

QWidget* NewShareChart(const QStringList& names, const QList<double>& percents, QWidget* parent) {
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Anteil richtiger Antworten (%)"));
    // A horizontal bar chart draws its first bar at the bottom: the names
    // go in from the last, so that they read from the top.
    auto* set = new QBarSet(QStringLiteral("richtig"));
    QStringList upward;
    for (qsizetype i = names.size() - 1; i >= 0; --i) {
        set->append(percents.value(i));
        upward << names[i];
    }
    // Bars across, so that the names stand beside them, the first on top.
    auto* series = new QHorizontalBarSeries;
    series->append(set);
    series->setBarWidth(0.7);
    chart->addSeries(series);
    auto* kinds = new QBarCategoryAxis;
    kinds->append(upward);
    kinds->setTruncateLabels(false);
    auto* share = new QValueAxis;
    share->setRange(0, 100);
    share->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(kinds, Qt::AlignLeft);
    chart->addAxis(share, Qt::AlignBottom);
    series->attachAxis(kinds);
    series->attachAxis(share);
    chart->legend()->hide();
    QChartView* view = NewView(chart, parent);
    view->setObjectName(QStringLiteral("Schwaechen"));
    return view;
}

} // namespace sermora
