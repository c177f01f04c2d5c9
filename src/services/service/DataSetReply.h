// The row sets in which the server answers the download and the look-ups.
#pragma once

#include "XmlElement.h"

#include <QVariant>

/// The server leaves out the element of a NULL column. Column names are matched with regard to case.
class DataSetRow {
public:
    explicit DataSetRow(XmlElement element) : m_element(std::move(element)) {}

    /// A null string when the column is missing.
    QString text(const char *column) const { return m_element.child(column).text; }
    /// unsetNumber when the column is missing or no number.
    double real(const char *column) const;
    /// Cut toward zero and wrapped to 32 bits; 0 when the column is missing or no number.
    int integer(const char *column) const;
    /// The decoded bytes, or NULL when the column is missing. Throws FormatError.
    QVariant picture(const char *column) const;

private:
    XmlElement m_element;
};

class DataSetReply {
public:
    /// Throws FormatError when the text is not XML.
    explicit DataSetReply(const QString &text);

    /// The rows of "Table" or "Table1" to "Table5", in document order.
    QList<DataSetRow> rows(const char *set) const { return m_sets.value(set); }

private:
    QHash<QString, QList<DataSetRow>> m_sets;
};
