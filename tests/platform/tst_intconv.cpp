/*
 * Table-driven test of lum::convertInteger: convert_data lists texts with whether they must
 * convert and to which value, and convert checks each row's optional result for presence and, only
 * when one is expected, its value. The rows fix the syntax: leading blanks and a sign, hex after
 * $, 0x or X, the full 32-bit signed range, and refusal of trailing blanks, a blank after the
 * sign, bare prefixes and overflow.
 */
#include "intconv.h"
#include <QTest>

class TestIntConv : public QObject {
    Q_OBJECT
private slots:
    void convert_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "7" << true << 7;
        QTest::newRow("leading zeros") << "0007" << true << 7;
        QTest::newRow("plus") << "+5" << true << 5;
        QTest::newRow("minus") << "-3" << true << -3;
        QTest::newRow("leading blank") << " 12" << true << 12;
        QTest::newRow("dollar hex") << "$1A" << true << 26;
        QTest::newRow("0x hex") << "0x10" << true << 16;
        QTest::newRow("X hex") << "X1f" << true << 31;
        QTest::newRow("negative hex") << "-$10" << true << -16;
        QTest::newRow("max") << "2147483647" << true << 2147483647;
        // Built from a 64-bit literal because 2147483648 does not fit in int, so the minimum
        // cannot be written as a negated int literal.
        QTest::newRow("min") << "-2147483648" << true << int(-2147483648LL);
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("blanks only") << "   " << false << 0;
        QTest::newRow("trailing blank") << "12 " << false << 0;
        QTest::newRow("decimal point") << "1.5" << false << 0;
        QTest::newRow("letters") << "abc" << false << 0;
        QTest::newRow("sign alone") << "-" << false << 0;
        QTest::newRow("dollar alone") << "$" << false << 0;
        QTest::newRow("0x alone") << "0x" << false << 0;
        QTest::newRow("too large") << "2147483648" << false << 0;
        QTest::newRow("far too large") << "99999999999999999999" << false << 0;
        // $80000000 equals 2147483648, one past the int maximum, so hex input is range-checked as
        // signed instead of wrapping to the minimum.
        QTest::newRow("hex too large") << "$80000000" << false << 0;
        QTest::newRow("blank after sign") << "+ 5" << false << 0;
    }
    void convert()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, value);
        const auto r = lum::convertInteger(text);
        QCOMPARE(r.has_value(), ok);
        if (ok)
            QCOMPARE(*r, value);
    }
};

QTEST_GUILESS_MAIN(TestIntConv)
#include "tst_intconv.moc"
