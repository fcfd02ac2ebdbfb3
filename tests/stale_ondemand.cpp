// SPDX-License-Identifier: GPL-3.0-or-later
// An on-demand library as another version of the program would have left
// it: its interface id names another version. The program must refuse it
// without calling anything in it, so making its plugin object ends the
// test run at once.

#include <QObject>
#include <QtPlugin>

#include <cstdlib>

class TStaleOnDemandPlugin : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "example.sermora.Sermora.OnDemand/0.99")

public:
    TStaleOnDemandPlugin() { std::abort(); }
};

#include "stale_ondemand.moc"
