#include <QtTest>

class Testlatverb : public QObject {
    Q_OBJECT
};

QTEST_APPLESS_MAIN(Testlatverb)
#include "tst_latverb.moc"
