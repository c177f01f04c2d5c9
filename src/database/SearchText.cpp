/*
 * Wraps a column expression in twenty nested SQL replace() calls, one for each non-Western digit.
 */
#include "SearchText.h"

QString westernDigitsOf(const QString &column)
{
    QString sql = column;
    for (const char16_t zero : {u'\u0660', u'\u06F0'}) {
        for (char16_t digit = 0; digit < 10; ++digit)
            sql = "replace(" + sql + ", '" + QChar(zero + digit) + "', '" + QChar(u'0' + digit) + "')";
    }
    return sql;
}
