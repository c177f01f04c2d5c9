/*
 * Groups the children of the reply's root into rows by element name, and converts a row's columns
 * from text only when they are asked for.
 */
#include "DataSetReply.h"

#include "Numbers.h"

#include <cmath>

double DataSetRow::real(const char *column) const
{
    const QString value = text(column);
    return value.isNull() ? unsetNumber : toNumber(value);
}

int DataSetRow::integer(const char *column) const
{
    const double number = real(column);
    // fmod() keeps the sign and brings the value within 2^32, so it fits qint64 before the wrap:
    // 4294967301.7 gives 5, 3000000000 gives -1294967296.
    return std::isnan(number) ? 0 : static_cast<int>(static_cast<qint64>(std::fmod(number, 0x1p32)));
}

QVariant DataSetRow::picture(const char *column) const
{
    const QString value = text(column);
    return value.isNull() ? QVariant() : QVariant(fromBase64(value));
}

DataSetReply::DataSetReply(const QString &text)
{
    XmlElement root = XmlElement::parse(text);
    for (XmlElement &row : root.children) {
        QList<DataSetRow> &set = m_sets[row.name];
        set.emplace_back(std::move(row));
    }
}
