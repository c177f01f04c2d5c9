/*
 * Keeps column names and values in two parallel lists, so one index serves both. Reads and writes
 * by name all go through indexOf, and the typed readers convert what value() returns.
 */
#include "Row.h"

#include "Numbers.h"

Row::Row(QByteArrayList columns, QVariantList values)
    : m_columns(std::move(columns)), m_values(std::move(values))
{
}

Row::Row(std::initializer_list<std::pair<const char *, QVariant>> fields)
{
    for (const auto &[column, value] : fields)
        set(column, value);
}

QVariant Row::value(const char *column) const
{
    // For a missing column the index is -1, for which QList::value gives an invalid QVariant, read
    // as null.
    return m_values.value(indexOf(column));
}

QString Row::text(const char *column) const
{
    const QVariant field = value(column);
    return field.isNull() ? QString() : valueText(field);
}

double Row::number(const char *column) const
{
    return valueNumber(value(column));
}

int Row::integer(const char *column) const
{
    return toInt(number(column));
}

void Row::set(const char *column, const QVariant &value)
{
    if (const qsizetype index = indexOf(column); index >= 0) {
        m_values[index] = value;
    } else {
        // Appending detaches the implicitly shared name list, so other rows keep their columns.
        m_columns.append(column);
        m_values.append(value);
    }
}

qsizetype Row::indexOf(const char *column) const
{
    const QByteArrayView wanted(column);
    // Searches from the end so that the later of two equal names wins.
    qsizetype index = m_columns.size() - 1;
    while (index >= 0 && (m_columns[index].size() != wanted.size() ||
                          m_columns[index].compare(wanted, Qt::CaseInsensitive) != 0))
        --index;
    return index;
}
