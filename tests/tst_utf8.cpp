// SPDX-License-Identifier: GPL-3.0-or-later
// Character-wise cutting and inspection of UTF-8 texts.

#include "grammar/Utf8.h"

#include <QtTest>

using namespace sermora;

// Data-driven tests: each X_data slot supplies rows that QTest feeds to X through QFETCH.
class TestUtf8 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void charCount_data();
    void charCount();
    void firstChars_data();
    void firstChars();
    void withoutLastChars_data();
    void withoutLastChars();
    void lastChars_data();
    void lastChars();
    void windows1252_data();
    void windows1252();
};

// Byte strings are built with QByteArray so that NUL and stray bytes pass.
static std::string Bytes(const QByteArray& bytes) {
    // The size is passed explicitly, so bytes after an embedded NUL are kept. Building from a
    // plain char pointer would stop at the first NUL.
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Counting and validity are tested independently: invalid input is still counted, with each byte
// that does not form a valid sequence counting as one character. For example, "ab" plus a lone
// lead byte counts 3, and a truncated three-byte sequence counts 2.
void TestUtf8::charCount_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("valid");
    QTest::newRow("empty") << QByteArray() << 0 << true;
    QTest::newRow("ascii") << QByteArray("laudare") << 7 << true;
    QTest::newRow("macron") << QByteArray("laud\xc4\x81re") << 7 << true;
    QTest::newRow("three-byte euro") << QByteArray("\xe2\x82\xac") << 1 << true;
    QTest::newRow("emoji") << QByteArray("a\xf0\x9f\x98\x80") << 2 << true;
    QTest::newRow("nul byte") << QByteArray("a\0b", 3) << 3 << true;
    QTest::newRow("stray continuation") << QByteArray("\x80\x80") << 2 << false;
    QTest::newRow("lead without tail") << QByteArray("ab\xc3") << 3 << false;
    QTest::newRow("truncated three-byte") << QByteArray("\xe2\x82") << 2 << false;
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << 2 << false;
    QTest::newRow("overlong three-byte") << QByteArray("\xe0\x80\xaf") << 3 << false;
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << 3 << false;
    QTest::newRow("above U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << 4 << false;
    QTest::newRow("lead then ascii") << QByteArray("\xc3"
                                                   "a")
                                     << 2 << false;
}

void TestUtf8::charCount() {
    QFETCH(QByteArray, text);
    QFETCH(int, count);
    QFETCH(bool, valid);
    // Both functions are checked on the same input, so a row fixes both the count and the verdict.
    QCOMPARE(CharCount(Bytes(text)), static_cast<std::size_t>(count));
    QCOMPARE(IsValidUtf8(Bytes(text)), valid);
}

// max counts characters, not bytes. For example, 31 two-byte characters (62 bytes) cut to 30 leave
// 60 bytes. 29 letters, one two-byte character and "b" make 31 characters, and the cut keeps 31
// bytes, ending after the whole two-byte character.
void TestUtf8::firstChars_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("max");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("shorter") << QByteArray("laud") << 30 << QByteArray("laud");
    QTest::newRow("35 ascii to 30") << QByteArray(35, 'a') << 30 << QByteArray(30, 'a');
    QTest::newRow("macrons are one character each")
        << QByteArray("\xc4\x81").repeated(31) << 30 << QByteArray("\xc4\x81").repeated(30);
    QTest::newRow("never half a character")
        << QByteArray(29, 'a') + "\xc4\x81" + "b" << 30 << QByteArray(29, 'a') + "\xc4\x81";
    QTest::newRow("stray bytes count one each")
        << QByteArray(40, '\xff') << 30 << QByteArray(30, '\xff');
    QTest::newRow("zero") << QByteArray("abc") << 0 << QByteArray();
}

void TestUtf8::firstChars() {
    QFETCH(QByteArray, text);
    QFETCH(int, max);
    QFETCH(QByteArray, expected);
    const std::string input = Bytes(text);
    // FirstChars and CutInPlace must give the same bytes for every row.
    QCOMPARE(std::string(FirstChars(input, static_cast<std::size_t>(max))), Bytes(expected));
    std::string inPlace = input;
    CutInPlace(inPlace, static_cast<std::size_t>(max));
    QCOMPARE(inPlace, Bytes(expected));
}

// Removing more characters than exist yields an empty text rather than an error.
void TestUtf8::withoutLastChars_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("servae") << QByteArray("servae") << 2 << QByteArray("serv");
    QTest::newRow("servi") << QByteArray("servi") << 1 << QByteArray("serv");
    QTest::newRow("one letter") << QByteArray("i") << 2 << QByteArray();
    QTest::newRow("empty") << QByteArray() << 1 << QByteArray();
    // The tail is two two-byte characters, so dropping 2 characters removes 4 bytes.
    QTest::newRow("multibyte tail") << QByteArray("ser\xc4\x81\xc4\x93") << 2 << QByteArray("ser");
    QTest::newRow("multibyte before ascii tail")
        << QByteArray("s\xc4\x81is") << 2 << QByteArray("s\xc4\x81");
    // A lone trailing continuation byte counts as one character and is dropped alone.
    QTest::newRow("stray tail byte") << QByteArray("ab\x80") << 1 << QByteArray("ab");
}

void TestUtf8::withoutLastChars() {
    QFETCH(QByteArray, text);
    QFETCH(int, count);
    QFETCH(QByteArray, expected);
    QCOMPARE(std::string(WithoutLastChars(Bytes(text), static_cast<std::size_t>(count))),
             Bytes(expected));
}

// beforeLast is empty when the text has fewer than two characters, and both are empty for an empty
// text.
void TestUtf8::lastChars_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("last");
    QTest::addColumn<QByteArray>("beforeLast");
    QTest::newRow("rei") << QByteArray("rei") << QByteArray("i") << QByteArray("e");
    QTest::newRow("one letter") << QByteArray("i") << QByteArray("i") << QByteArray();
    QTest::newRow("empty") << QByteArray() << QByteArray() << QByteArray();
    QTest::newRow("macron last") << QByteArray("re\xc4\xab") << QByteArray("\xc4\xab")
                                 << QByteArray("e");
    QTest::newRow("macron before")
        << QByteArray("r\xc4\x93i") << QByteArray("i") << QByteArray("\xc4\x93");
}

void TestUtf8::lastChars() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, last);
    QFETCH(QByteArray, beforeLast);
    const std::string input = Bytes(text);
    QCOMPARE(std::string(LastChar(input)), Bytes(last));
    QCOMPARE(std::string(CharBeforeLast(input)), Bytes(beforeLast));
}

// Old word lists: Windows-1252 bytes come out as UTF-8.
void TestUtf8::windows1252_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii stays") << QByteArray("laudare, laudo") << "laudare, laudo";
    QTest::newRow("umlaut as one byte") << QByteArray("pr\xe4sentieren") << "präsentieren";
    QTest::newRow("Latin-1 ends") << QByteArray("\xa0\xdf\xff") << "\u00a0ßÿ";
    QTest::newRow("quotes and dashes")
        << QByteArray("\x84Rom\x93 \x96 \x97 \x91x\x92") << "„Rom“ – — ‘x’";
    QTest::newRow("first and last sign") << QByteArray("\x80\x9f") << "€Ÿ";
    QTest::newRow("letters with caron, ligatures")
        << QByteArray("\x8a\x9a\x8e\x9e\x8c\x9c") << "ŠšŽžŒœ";
    QTest::newRow("the rest of the signs")
        << QByteArray("\x82\x83\x85\x86\x87\x88\x89\x8b\x95\x98\x99\x9b") << "‚ƒ…†‡ˆ‰‹•˜™›";
    // Each of the five undefined bytes becomes one replacement character, while the letters around
    // them stay.
    QTest::newRow("undefined bytes kept as a sign") << QByteArray("a\x81\x8d\x8f\x90\x9d"
                                                                  "b")
                                                    << "a\ufffd\ufffd\ufffd\ufffd\ufffdb";
    // A NUL byte must pass through unchanged rather than end the text.
    QTest::newRow("nul byte") << QByteArray("a\0b", 3) << QString::fromLatin1("a\0b", 3);
}

void TestUtf8::windows1252() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    // Every output must first be valid UTF-8 and then decode to the expected text.
    const std::string utf8 = Windows1252ToUtf8(Bytes(bytes));
    QVERIFY(IsValidUtf8(utf8));
    QCOMPARE(QString::fromStdString(utf8), text);
}

// No application object is needed, since these tests use no event loop.
QTEST_APPLESS_MAIN(TestUtf8)
#include "tst_utf8.moc"
