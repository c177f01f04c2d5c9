// How numbers are written, read and cut. All text here is in Western digits, whatever the locale.
#pragma once

#include "TextBuilder.h"

#include <QString>
#include <QVariant>

#include <limits>

/// A real that holds no value. It is stored as NULL.
inline constexpr double unsetNumber = std::numeric_limits<double>::quiet_NaN();

/// The shortest text that reads back as the same number: "5", "2.5", "NaN", "1e+21".
QString numberText(double number);
/// Appends numberText(number), without making a string for a whole number.
void appendNumberText(TextBuilder &text, double number);
/// Appends the number in decimal digits, as QString::number() writes it.
void appendWholeNumberText(TextBuilder &text, qint64 number);

/// A database value as uploads and labels write it: numbers by numberText(), NULL as "null".
QString valueText(const QVariant &value);

/// A database value as a number: text as toNumber() reads it, NULL as 0.
double valueNumber(const QVariant &value);

/// Blanks around the text are ignored, an empty text is 0, and anything that is no number is unsetNumber.
/// Arabic-Indic digits are digits, and the Arabic decimal sign is the point.
double toNumber(QStringView text);

/// The text with both sets of Arabic-Indic digits, as Arabic keyboards type them, in Western digits.
QString westernDigits(QStringView text);

/// What a salesman typed, in Western digits: Arabic-Indic digits become digits, and the comma and the Arabic
/// decimal sign the point. Every other character stays, so that no two digits run together.
QString typedNumberText(QStringView typed);

/// A number that the salesman typed: digits with at most one point, and blanks around them. An empty text
/// and a lone point are 0. A sign, an exponent or any other character makes it none, unsetNumber: quantities,
/// prices, amounts and counts are never negative, and "1e3" is no number that a salesman types.
double typedNumber(QStringView typed);

/// A typed whole number from 1 to the largest that an int holds, such as a device code; else 0.
int typedPositiveWhole(QStringView typed);

/// The whole-number part; 0 for a number that is unset or does not fit.
int toInt(double number);
int toInt(QStringView text);

/// The number without the binary noise that arithmetic leaves in its last digits: 2.3 - 1 gives 1.3.
double denoised(double number);

/// Cuts after the second decimal and never rounds: 2.678 gives 2.67.
double cut2(double number);

/// A computed value as a screen shows it uncut.
inline QString computedText(double number)
{
    return numberText(denoised(number));
}

/// A value as a screen shows it cut to two decimals.
inline QString cutText(double number)
{
    return numberText(cut2(number));
}

/// Adds any number of amounts without letting their noise pile up into a lost cent.
class Sum {
public:
    Sum &operator+=(double amount)
    {
        m_total += amount;
        return *this;
    }
    double value() const { return denoised(static_cast<double>(m_total)); }

private:
    long double m_total = 0;
};
