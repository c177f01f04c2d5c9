// Number and XML text.
#include "Numbers.h"
#include "XmlText.h"

#include <QTest>

#include <cmath>

// Checks the conversions between numbers and text and the escaping of XML text, mostly by tables
// of input and expected output. A failed QCOMPARE leaves its slot at once, so rows after the first
// failing one are not tried. Reading and writing follow separate rules: numberText() keeps the
// full value while cutText() stops at two decimals, and typedNumber() takes a comma that
// toNumber() refuses.
class TextTest : public QObject {
    Q_OBJECT
private slots:
    void numbersAreWrittenShortest()
    {
        // The text is the shortest that still reads back as the same double, so 0.1 + 0.2 keeps
        // its 17 digits. The rows mark where exponents begin: 1e-6 is written out but 1e-7 is not,
        // and 1e21 has an exponent. Negative zero loses its sign, and an unset number becomes NaN.
        const std::pair<double, QString> cases[] = {{5, "5"},
                                                    {2.5, "2.5"},
                                                    {-0.0, "0"},
                                                    {2500000001, "2500000001"},
                                                    {1e21, "1e+21"},
                                                    {1e-7, "1e-7"},
                                                    {unsetNumber, "NaN"},
                                                    {0.1 + 0.2, "0.30000000000000004"},
                                                    {1e-6, "0.000001"},
                                                    {0x1p53, "9007199254740992"},
                                                    {-0x1p53 + 1, "-9007199254740991"},
                                                    {-7, "-7"},
                                                    {1.25, "1.25"},
                                                    {-0.05, "-0.05"},
                                                    {0.000123, "0.000123"},
                                                    {999999999.123456, "999999999.123456"},
                                                    {1234.1234567, "1234.1234567"},
                                                    {2e9 + 0.5, "2000000000.5"}};
        for (const auto &[number, text] : cases) {
            QCOMPARE(numberText(number), text);
            // The appending form must give the same text and leave alone what the builder already
            // holds, here the x.
            TextBuilder appended;
            appended.append(QLatin1StringView("x"));
            appendNumberText(appended, number);
            QCOMPARE(appended.take(), "x" + text);
        }
        // The lowest qint64 has no positive counterpart, so code that negates the number before
        // writing its digits would overflow on it.
        TextBuilder whole;
        appendWholeNumberText(whole, std::numeric_limits<qint64>::min());
        QCOMPARE(whole.take(), QString::number(std::numeric_limits<qint64>::min()));
    }

    void cuttingDropsNoiseAndNeverRounds()
    {
        // 2.3 - 1 is slightly below 1.3 in binary, and plain cutting would give 1.29; such noise
        // has to go first. Real further digits are then cut toward zero: 2.678 gives 2.67 and
        // -2.678 gives -2.67, never 2.68.
        const std::pair<double, QString> cases[] = {
            {2.3 - 1, "1.3"}, {3 * 1.15, "3.45"}, {2.678, "2.67"},
            {0.999, "0.99"},  {-2.678, "-2.67"},  {100.1 - 100, "0.1"},
            {0.004, "0"},     {7, "7"},           {1e9 + 0.129, "1000000000.12"}};
        for (const auto &[number, text] : cases)
            QCOMPARE(cutText(number), text);
        // 1.07 - 1 is slightly above 0.07 as a double, and that remainder must not reach the text.
        QCOMPARE(computedText(1.07 - 1), "0.07");
    }

    void aLongSumLosesNoCent()
    {
        // Adding 0.07 a hundred thousand times to a plain double gathers rounding errors. A total
        // that ended too far below 7000 would be cut to 6999.99.
        Sum total;
        for (int i = 0; i < 100000; ++i)
            total += 0.07;
        QCOMPARE(cutText(total.value()), "7000");
    }

    void textIsReadAsAWholeNumber()
    {
        // Fractions are cut toward zero, so -3.5 gives -3, and spaces around the number are
        // ignored. Unreadable text and values beyond int both give 0, so a caller can't tell them
        // from a real zero.
        const std::pair<QString, int> cases[] = {{"7.9", 7},   {" 12 ", 12}, {"12a", 0}, {"", 0},
                                                 {"-3.5", -3}, {"1,000", 0}, {"inf", 0}, {"99999999999", 0}};
        for (const auto &[text, number] : cases)
            QCOMPARE(toInt(text), number);
    }

    void typedNumbersTakeArabicDigitsAndEitherPoint()
    {
        // The comma and U+066B both count as the decimal point, and there may be one point in all:
        // "1,000.5" has two and is refused, not read as a thousand. Signs, exponents and inner
        // spaces are refused as well. An empty text and a lone point give 0, not an unset number.
        const std::pair<QString, double> cases[] = {{"12,5", 12.5},
                                                    {"12\u066B75", 12.75},
                                                    {"\u0663", 3},
                                                    {"\u06F7\u06F0", 70},
                                                    {"\u0661\u066B\u0665", 1.5},
                                                    {"12a5", unsetNumber},
                                                    {"1,000.5", unsetNumber},
                                                    {"-3", unsetNumber},
                                                    {"+3", unsetNumber},
                                                    {"1e3", unsetNumber},
                                                    {"1e308", unsetNumber},
                                                    {"inf", unsetNumber},
                                                    {"0x10", unsetNumber},
                                                    {"1 000", unsetNumber},
                                                    {"1..5", unsetNumber},
                                                    {" 7 ", 7},
                                                    {"", 0},
                                                    {".", 0},
                                                    {".5", 0.5},
                                                    {"5.", 5}};
        for (const auto &[text, number] : cases) {
            // NaN is unequal even to itself, so rows that expect an unset number need isnan();
            // comparing with == would fail them all. The message names the text that failed.
            const double read = typedNumber(text);
            QVERIFY2(std::isnan(number) ? std::isnan(read) : read == number, qPrintable(text));
        }
        // 0 stands for whatever is not a positive whole number within int: 2147483647 is the
        // largest accepted, and 7000000000 gives 0 instead of wrapping. The value counts and not
        // the spelling, so "7.0" is 7.
        for (const auto &[text, code] : {std::pair{"7", 7},
                                         {"٧", 7},
                                         {"2147483647", 2147483647},
                                         {"7.5", 0},
                                         {"7000000000", 0},
                                         {"-7", 0},
                                         {"0", 0},
                                         {"", 0},
                                         {"7.0", 7}})
            QCOMPARE(typedPositiveWhole(QString(text)), code);
        // Stored and uploaded text keeps the comma out of its numbers.
        QVERIFY(std::isnan(toNumber(u"12,5")));
        // Arabic digits are read here as well; it is the comma that sets the two readers apart.
        QCOMPARE(toNumber(u"\u0667"), 7);
    }

    void xmlTextEscapesAndDropsWhatXmlCannotCarry()
    {
        // Quotation marks stay as they are, so the result suits the content of an element but not
        // a quoted attribute value. The newline and the surrogate pair of 😀 are kept, while the
        // control character and the lone surrogate are dropped.
        QCOMPARE(xmlText(QString("a&<b>\"\n\x01ز😀") + QChar(0xD800)), "a&amp;&lt;b&gt;\"\nز😀");
        TextBuilder xml;
        xml.append(QStringView(u"<a>"));
        // U+E000 is the first code after the surrogates and must stay, whereas U+FFFE and the lone
        // U+DC00 go. The <a> already in the builder is not escaped, as only the appended text is.
        appendXmlText(xml, QString("\tx") + QChar(0xFFFE) + 'y' + QChar(0xDC00) + QChar(0xE000) + "z&");
        QCOMPARE(xml.take(), QString("<a>\txy") + QChar(0xE000) + "z&amp;");
        // The first take() emptied the builder.
        QCOMPARE(xml.take(), "");

        // Long text, such as a signature, is looked through a block at a time: what needs a look is found
        // wherever it stands, a pair of surrogates across two blocks included.
        const std::pair<QString, QString> marks[] = {{"&", "&amp;"},      {">", "&gt;"},       {"\x01", ""},
                                                     {QChar(0xFFFE), ""}, {QChar(0xD83D), ""}, {"😀", "😀"},
                                                     {"ز", "ز"},          {"\r\n", "\r\n"}};
        for (const auto &[mark, written] : marks) {
            // The mark moves through a text of constant length, from the very start at 0 to the
            // very end at 70, and so meets each offset between. At 15, for example, the halves of
            // 😀 stand at 15 and 16.
            for (qsizetype at = 0; at <= 70; ++at) {
                const QString before(at, u'A');
                const QString after(70 - at, u'z');
                QCOMPARE(xmlText(before + mark + after), before + written + after);
                // Text read from the file as UTF-8 is written alike, after what stands before it.
                TextBuilder fromUtf8;
                fromUtf8.append(QStringView(u"<a>"));
                const QByteArray utf8 = (before + mark + after).toUtf8();
                appendXmlText(fromUtf8, utf8);
                // The expected text is made from the bytes and not from written, because a lone
                // surrogate has no valid UTF-8 form and does not come through toUtf8() as itself.
                QCOMPARE(fromUtf8.take(), "<a>" + xmlText(QString::fromUtf8(utf8)));
            }
        }
        // Bytes that are no UTF-8 read as QString::fromUtf8() reads them.
        for (const QByteArray &bytes : {QByteArray("\xEF\xBB\xBF"
                                                   "a\xC3"),
                                        QByteArray("\xFF&\xED\xA0\x80z")}) {
            // The samples hold a byte order mark, a sequence broken off at the end, a byte that
            // UTF-8 never uses and an encoded surrogate. The first literal is split before its a,
            // which would otherwise be taken as another digit of the \xBF escape.
            TextBuilder fromUtf8;
            appendXmlText(fromUtf8, bytes);
            QCOMPARE(fromUtf8.take(), xmlText(QString::fromUtf8(bytes)));
        }
    }
};

// No GUI application is needed for these tests. The .moc include has to follow the class, as its
// generated code refers to it.
QTEST_GUILESS_MAIN(TextTest)
#include "TextTest.moc"
