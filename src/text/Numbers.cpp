/*
 * Converts between doubles and text, and cleans and cuts doubles by way of their decimal text.
 * Typed text is first brought to Western digits and a point, then checked, then read by
 * toNumber(). Failure travels as unsetNumber, a NaN, which fails the range comparisons here and so
 * becomes 0 in the conversions to int. cut2() relies on denoised() running first.
 */
#include "Numbers.h"

#include <QLocale>

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace {

using Digits = std::array<char, 64>;

/// Subtracting near neighbours leaves noise that is large for the result, so decimals are limited too.
constexpr int significantDigits = 15;
constexpr int meaningfulDecimals = 11;

// The view points into `digits`, so it must not outlive them or be read after they are written
// again.
template <typename... Format>
std::string_view write(Digits &digits, double number, Format... format)
{
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), number, format...).ptr};
}

constexpr char16_t arabicDecimalSign = u'\u066B';

double read(std::string_view text)
{
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

} // namespace

QString numberText(double number)
{
    if (std::isnan(number))
        return QStringLiteral("NaN");
    if (std::isinf(number))
        return number > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (number == 0)
        return QStringLiteral("0");

    const double size = std::abs(number);
    // Whole numbers are most of what is written, and print faster as integers, to the same text.
    if (size < 0x1p53 && std::trunc(number) == number)
        return QString::number(static_cast<qint64>(number));
    // Outside this range the exponent form is used: 1e21 gives "1e+21".
    if (size >= 1e-6 && size < 1e21)
        return QString::number(number, 'f', QLocale::FloatingPointShortest);
    // Qt pads the exponent to two digits: "1e-07" becomes "1e-7".
    return QString::number(number, 'e', QLocale::FloatingPointShortest).replace("e-0", "e-");
}

void appendNumberText(TextBuilder &text, double number)
{
    // NaN and the infinities fail both size comparisons below and end in numberText().
    const double size = std::abs(number);
    if (size < 0x1p53 && std::trunc(number) == number) {
        appendWholeNumberText(text, static_cast<qint64>(number));
        return;
    }
    // Prices and quantities mostly have a few decimals, and are written faster as a whole number of tenths,
    // hundredths and so on. Below 1e9 a double is finer than a millionth, so at most one number of so many
    // decimals reads back as it, and the first one found has the fewest digits, as numberText() writes it.
    if (size < 1e9) {
        for (qint64 unit = 10; unit <= 1'000'000; unit *= 10) {
            const double scaled = std::nearbyint(size * static_cast<double>(unit));
            // For 2.05, tenths give 20 and read back as 2, so they are passed over; hundredths
            // give 205 and read back as 2.05.
            if (scaled / static_cast<double>(unit) != size)
                continue;
            const auto whole = static_cast<qint64>(scaled);
            if (number < 0)
                text.append(QLatin1StringView("-"));
            appendWholeNumberText(text, whole / unit);
            // The decimals with their leading zeros, behind the 1 that keeps them.
            Digits digits;
            // With 205 hundredths, 100 + 5 is written as "105", and its first digit then becomes
            // the point: ".05".
            const char *end = std::to_chars(digits.begin(), digits.end(), unit + whole % unit).ptr;
            digits[0] = '.';
            text.append(QLatin1StringView(digits.data(), end));
            return;
        }
    }
    text.append(numberText(number));
}

void appendWholeNumberText(TextBuilder &text, qint64 number)
{
    Digits digits;
    text.append(QLatin1StringView(digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr));
}

QString valueText(const QVariant &value)
{
    if (value.isNull())
        return QStringLiteral("null");
    return value.typeId() == QMetaType::Double ? numberText(value.toDouble()) : value.toString();
}

double valueNumber(const QVariant &value)
{
    return value.typeId() == QMetaType::QString ? toNumber(value.toString()) : value.toDouble();
}

double toNumber(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return 0;
    QString western = westernDigits(text);
    western.replace(arabicDecimalSign, u'.');
    bool ok = false;
    const double number = western.toDouble(&ok);
    return ok && std::isfinite(number) ? number : unsetNumber;
}

QString westernDigits(QStringView text)
{
    QString western = text.toString();
    for (QChar &character : western) {
        const char16_t code = character.unicode();
        if (code >= u'\u0660' && code <= u'\u0669')
            character = QChar(u'0' + (code - u'\u0660'));
        else if (code >= u'\u06F0' && code <= u'\u06F9')
            character = QChar(u'0' + (code - u'\u06F0'));
    }
    return western;
}

QString typedNumberText(QStringView typed)
{
    QString western = westernDigits(typed);
    // A comma is a decimal point, not a thousands mark: "1,234" is read as 1.234, and "1,234,567"
    // has two points, which typedNumber() refuses.
    western.replace(arabicDecimalSign, u'.').replace(u',', u'.');
    return western;
}

double typedNumber(QStringView typed)
{
    const QString text = typedNumberText(typed).trimmed();
    bool hasPoint = false;
    for (const QChar character : text) {
        // The first point sets the flag and is passed over. A second one falls through to the
        // digit test, which refuses it.
        if (character == u'.' && !std::exchange(hasPoint, true))
            continue;
        if (character < u'0' || character > u'9')
            return unsetNumber;
    }
    return text == u"." ? 0 : toNumber(text);
}

int typedPositiveWhole(QStringView typed)
{
    const double number = typedNumber(typed);
    // An unset number fails the first comparison and gives 0.
    const bool isWhole = number >= 1 && number == std::trunc(number);
    return isWhole && number <= std::numeric_limits<int>::max() ? static_cast<int>(number) : 0;
}

int toInt(double number)
{
    // Cut before the range test, so that 2147483647.9 still fits. NaN fails the test.
    const double whole = std::trunc(number);
    const bool fits = whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(whole) : 0;
}

int toInt(QStringView text)
{
    return toInt(toNumber(text));
}

double denoised(double number)
{
    if (!std::isfinite(number))
        return number;
    Digits digits;
    // The limit is 10^(15 - 11) = 10000. Below it 11 decimals are kept, from it on 15 significant
    // digits. 2.3 - 1 is held as 1.2999999999999998, is written as "1.30000000000" and reads back
    // as 1.3.
    if (std::abs(number) < std::pow(10.0, significantDigits - meaningfulDecimals))
        return read(write(digits, number, std::chars_format::fixed, meaningfulDecimals));
    return read(write(digits, number, std::chars_format::general, significantDigits));
}

double cut2(double number)
{
    // Without this, 2.3 - 1 would be cut to 1.29. It also leaves no fraction smaller than 1e-11,
    // which keeps the fixed text below well within its 64 characters.
    number = denoised(number);
    if (!std::isfinite(number) || number == std::trunc(number))
        return number;
    Digits digits;
    // A number with a fraction has a point in this form. The cut is made in the text, so -2.678
    // gives -2.67, and a shorter text such as "1.3" stays whole.
    const std::string_view text = write(digits, number, std::chars_format::fixed);
    return read(text.substr(0, text.find('.') + 3));
}
