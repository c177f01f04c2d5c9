// One row of a query or a list, read by column name.
#pragma once

#include <QByteArrayList>
#include <QVariant>

#include <initializer_list>
#include <utility>

/// Names are matched without regard to case, and of two columns with one name the later is read.
/// A column that the row lacks reads as NULL. The rows of one query share their list of names.
class Row {
public:
    Row() = default;
    Row(QByteArrayList columns, QVariantList values);
    Row(std::initializer_list<std::pair<const char *, QVariant>> fields);

    QVariant value(const char *column) const;
    bool isNull(const char *column) const { return value(column).isNull(); }

    /// NULL reads as a null string, which shows as nothing and is stored as NULL again.
    QString text(const char *column) const;
    /// NULL reads as 0, and text that is no number as unsetNumber.
    double number(const char *column) const;
    int integer(const char *column) const;

    /// Adds the column when the row lacks it.
    void set(const char *column, const QVariant &value);

    bool isEmpty() const { return m_values.isEmpty(); }
    const QVariantList &values() const { return m_values; }
    /// The rows of one query share this list.
    const QByteArrayList &columns() const { return m_columns; }
    /// The place of the column in values(), or -1.
    qsizetype indexOf(const char *column) const;

    bool operator==(const Row &other) const = default;

private:
    QByteArrayList m_columns;
    QVariantList m_values;
};

using Rows = QList<Row>;
