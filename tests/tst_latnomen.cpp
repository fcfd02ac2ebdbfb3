#include <QtTest>

class Testlatnomen : public QObject {
    Q_OBJECT
};

QTEST_APPLESS_MAIN(Testlatnomen)
#include "tst_latnomen.moc"
