#include "UploadDocuments.h"

#include "Codes.h"
#include "Database.h"
#include "Numbers.h"
#include "XmlText.h"

#include <optional>

namespace {

/// The tags of an element, made once for all the rows.
struct Element {
    Element(const char *name)
        : opening(QStringLiteral("<%1>").arg(QLatin1StringView(name))),
          closing(QStringLiteral("</%1>").arg(QLatin1StringView(name)))
    {
    }

    QString opening;
    QString closing;
};

/// An element, and the column that fills it.
struct Field {
    Field(const char *element) : Field(element, element) {}
    Field(const char *element, const char *column) : element(element), column(column) {}

    Element element;
    const char *column;
};

using Fields = QList<Field>;

struct Variant {
    /// Stands before the root's start tag and before its end tag.
    QString blank;
    Element root;
    Element entry;
    Fields fields;
    Fields lineFields;
};

Variant variantOf(const QString &type)
{
    const auto identity = [](const char *nameColumn) {
        return Fields{"Code", "Type",    {"CustomerCode", "Customer"}, {"CustomerName", nameColumn},
                      "Dat",  "Remarks", {"Device", "DeviceCode"},     "Tim"};
    };
    const Fields header =
        identity("CustName") +
        Fields{
            "Sign",    {"WareHouse", "PickedWarehouse"}, {"Result", "Zero"}, {"Tel", "Telephone"}, "Address",
            "Discount"};
    const Field wholeQuantity{"QTY", "WholeQTY"};
    const Variant goods{" ",
                        "Header",
                        "Order",
                        header,
                        {"Code", "Type", "ItemCode", "ItemName", wholeQuantity, "Bonos", "Price", "Remarks"}};

    const QHash<QString, Variant> variants = {
        {DocumentType::Order,
         {" ",
          "Header",
          "Order",
          header + Fields{{"Edit", "Zero"}, {"XLoc", "XGPS"}, {"YLoc", "YGPS"}, "Warehouse2"},
          {"Code", "Type", "ItemCode", "ItemName", "QTY", "Bonos", "Price", "Price2", "Equivalance",
           "Remarks"}}},
        {DocumentType::Return, goods},
        {DocumentType::Count, goods},
        {DocumentType::Receipt,
         {" ",
          "Header",
          "Order",
          header,
          {"Code", "Type", "Amount", "PaymentType", "CheqNo", "DueDate", "Bank", "Branch", "Remarks",
           "CRDB"}}},
        {DocumentType::Invoice,
         {"",
          "Header",
          "Order",
          identity("Name"),
          {"Code", "Type", "ItemCode", wholeQuantity, "Bonos", "Price"}}},
    };
    return variants.value(type, goods);
}

/// As valueText() and xmlText() write it, without copying the value; numbers need no escaping.
void writeValue(TextBuilder &xml, const QVariant &value)
{
    if (value.isNull()) {
        xml.append(QLatin1StringView("null"));
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Double:
        appendNumberText(xml, value.toDouble());
        break;
    case QMetaType::LongLong:
    case QMetaType::Int:
        appendWholeNumberText(xml, value.toLongLong());
        break;
    case QMetaType::QString:
        appendXmlText(xml, *static_cast<const QString *>(value.constData()));
        break;
    default:
        appendXmlText(xml, valueText(value));
    }
}

/// The value at a place of Row::indexOf(): a column that the row lacks is NULL.
const QVariant &valueAt(const Row &row, qsizetype place)
{
    static const QVariant null;
    return place < 0 ? null : row.values().at(place);
}

void writeField(TextBuilder &xml, const Field &field, const QVariant &value)
{
    xml.append(field.element.opening);
    writeValue(xml, value);
    xml.append(field.element.closing);
}

/// Writes the fields of rows that share their columns, such as those of a query, looking up the place of each
/// field once. The values of `given` stand in place of the rows' own, such as the device's code.
class RowWriter {
public:
    explicit RowWriter(const Fields &fields, const Row &given = {}) : m_fields(fields), m_given(given) {}

    void write(TextBuilder &xml, const Row &row)
    {
        if (!row.columns().isSharedWith(m_columns) || m_places.isEmpty()) {
            m_columns = row.columns();
            m_places.clear();
            for (const Field &field : m_fields) {
                const qsizetype given = m_given.indexOf(field.column);
                m_places.append(given >= 0 ? Place{&m_given.values().at(given), -1}
                                           : Place{nullptr, row.indexOf(field.column)});
            }
        }
        for (qsizetype i = 0; i < m_fields.size(); ++i) {
            const Place &place = m_places[i];
            writeField(xml, m_fields[i], place.given ? *place.given : valueAt(row, place.inRow));
        }
    }

private:
    struct Place {
        const QVariant *given;
        qsizetype inRow;
    };

    const Fields &m_fields;
    const Row m_given;
    QByteArrayList m_columns;
    QList<Place> m_places;
};

/// What every header is written with, in place of columns of its own.
Row headerExtras(int device, const QString &warehouse)
{
    return {{"DeviceCode", device}, {"PickedWarehouse", warehouse}, {"Zero", 0}};
}

QString build(const Variant &variant, const OutgoingDocuments &entries, int device,
              const QString &warehouse = {})
{
    TextBuilder xml;
    xml.append(variant.blank);
    xml.append(variant.root.opening);
    RowWriter headers(variant.fields, headerExtras(device, warehouse));
    RowWriter lines(variant.lineFields);
    for (const OutgoingDocument &entry : entries) {
        xml.append(variant.entry.opening);
        headers.write(xml, entry.header);
        for (const Row &line : entry.lines) {
            xml.append(QLatin1StringView("<Item>"));
            lines.write(xml, line);
            xml.append(QLatin1StringView("</Item>"));
        }
        xml.append(variant.entry.closing);
    }
    xml.append(variant.blank);
    xml.append(variant.root.closing);
    return xml.take();
}

OutgoingDocuments withoutLines(const Rows &rows)
{
    OutgoingDocuments entries;
    for (const Row &row : rows)
        entries.append({row, {}});
    return entries;
}

/// A value of a line where the statement stands, read once for the field and the content that both show it.
struct Cell {
    StatementRow::Kind kind = StatementRow::Null;
    qint64 integer = 0;
    double real = 0;
    /// Of text or of a blob.
    QByteArrayView bytes;

    void read(const StatementRow &line, qsizetype place)
    {
        kind = place < 0 ? StatementRow::Null : line.kind(place);
        if (kind == StatementRow::Integer)
            integer = line.integer(place);
        else if (kind == StatementRow::Real)
            real = line.real(place);
        else if (kind != StatementRow::Null)
            bytes = kind == StatementRow::Text ? line.text(place) : line.blob(place);
    }

    /// As writeValue() writes what a Row of the line holds.
    void write(TextBuilder &xml) const
    {
        switch (kind) {
        case StatementRow::Null:
            xml.append(QLatin1StringView("null"));
            break;
        case StatementRow::Integer:
            appendWholeNumberText(xml, integer);
            break;
        case StatementRow::Real:
            appendNumberText(xml, real);
            break;
        case StatementRow::Text:
        case StatementRow::Blob:
            appendXmlText(xml, bytes);
            break;
        }
    }
};

/// Writes the documents as their lines are read, without keeping the lines. That takes the lines in the order
/// of the documents asked and of their numbers, which is how the device stores them.
class LinesInOrder {
public:
    LinesInOrder(Database &db, const Variant &variant, const Rows &headers, int device,
                 const QString &warehouse)
        : m_variant(variant), m_headers(headers),
          m_headerWriter(variant.fields, headerExtras(device, warehouse)), m_contents(headers.size())
    {
        // The tags between the values, each closing and the next opening at once.
        QString tags = "<Item>";
        for (const Field &field : variant.lineFields) {
            m_tags.append(tags + field.element.opening);
            tags = field.element.closing;
            if (field.column == QByteArrayView("ItemName"))
                m_names = itemNamesByCode(db);
        }
        m_tags.append(tags + "</Item>");
        for (qsizetype place = 0; place < headers.size(); ++place)
            m_placeOf.insert(headers[place].integer("Code"), place);
        m_xml.append(variant.blank);
        m_xml.append(variant.root.opening);
    }

    /// False once a line came out of that order; the text is then of no use.
    bool add(const StatementRow &line)
    {
        if (m_cells.isEmpty())
            findPlaces(line);
        for (qsizetype cell = 0; cell < m_cells.size(); ++cell)
            m_cells[cell].read(line, m_reads[cell]);

        // As Row::integer() reads it.
        const Cell &code = m_cells[m_codeCell];
        const auto document = m_placeOf.constFind(code.kind == StatementRow::Integer
                                                      ? toInt(static_cast<double>(code.integer))
                                                      : toInt(valueNumber(valueOf(line, m_codeCell))));
        if (document == m_placeOf.cend())
            return true;
        if (*document >= m_next) {
            writeUpTo(*document + 1);
            m_lastNumber = {};
        } else if (*document != m_next - 1) {
            return false;
        }
        QVariant number = valueOf(line, m_numberCell);
        if (isBefore(number, m_lastNumber))
            return false;
        m_lastNumber = std::move(number);

        for (qsizetype field = 0; field < m_fieldCells.size(); ++field) {
            m_xml.append(m_tags[field]);
            if (field == m_nameField && !writeName())
                return false;
            if (field != m_nameField)
                m_cells[m_fieldCells[field]].write(m_xml);
        }
        m_xml.append(m_tags.last());
        for (const qsizetype cell : m_contentCells)
            m_contents[m_next - 1].append(valueOf(line, cell));
        return true;
    }

    SentDocuments finish()
    {
        writeUpTo(m_headers.size());
        if (m_next > 0)
            m_xml.append(m_variant.entry.closing);
        m_xml.append(m_variant.blank);
        m_xml.append(m_variant.root.closing);
        SentDocuments sent{m_xml.take(), {}};
        for (qsizetype document = 0; document < m_headers.size(); ++document)
            sent.contents.insert(m_headers[document].integer("Code"), std::move(m_contents[document]));
        return sent;
    }

private:
    /// As a Row of the line holds it.
    QVariant valueOf(const StatementRow &line, qsizetype cell) const
    {
        const Cell &read = m_cells[cell];
        if (read.kind == StatementRow::Integer)
            return static_cast<qlonglong>(read.integer);
        if (read.kind == StatementRow::Real)
            return read.real;
        return read.kind == StatementRow::Null ? QVariant() : line.value(m_reads[cell]);
    }

    /// As sortsBefore(), quicker for the whole numbers of lines.
    static bool isBefore(const QVariant &number, const QVariant &other)
    {
        if (number.typeId() == QMetaType::LongLong && other.typeId() == QMetaType::LongLong)
            return *static_cast<const qlonglong *>(number.constData()) <
                   *static_cast<const qlonglong *>(other.constData());
        return sortsBefore(number, other);
    }

    /// As the item's name in the items' copy; a line whose item code is no whole number is not for this.
    bool writeName()
    {
        const Cell &code = m_cells[m_itemCell];
        if (code.kind != StatementRow::Integer && code.kind != StatementRow::Null)
            return false;
        const std::optional<QByteArrayView> name =
            code.kind == StatementRow::Null ? std::nullopt : m_names.nameOf(code.integer);
        if (name)
            appendXmlText(m_xml, *name);
        else
            m_xml.append(QLatin1StringView("null"));
        return true;
    }

    /// The lines of a statement share their columns; each is read once.
    void findPlaces(const StatementRow &line)
    {
        const Row names(line.columns(), {});
        const auto cellOf = [&](const char *column) {
            const qsizetype place = names.indexOf(column);
            qsizetype cell = m_reads.indexOf(place);
            if (cell < 0) {
                cell = m_reads.size();
                m_reads.append(place);
            }
            return cell;
        };
        for (const Field &field : m_variant.lineFields) {
            if (field.column == QByteArrayView("ItemName"))
                m_nameField = m_fieldCells.size();
            m_fieldCells.append(cellOf(field.column));
        }
        for (const char *column : lineContentColumns)
            m_contentCells.append(cellOf(column));
        m_codeCell = cellOf("Code");
        m_numberCell = cellOf("LiNumber");
        m_itemCell = cellOf("ItemCode");
        m_cells.resize(m_reads.size());
    }

    /// Closes the document being written, and writes the headers up to `end`: the last stays open for its
    /// lines.
    void writeUpTo(qsizetype end)
    {
        for (; m_next < end; ++m_next) {
            if (m_next > 0)
                m_xml.append(m_variant.entry.closing);
            const Row &header = m_headers[m_next];
            m_xml.append(m_variant.entry.opening);
            m_headerWriter.write(m_xml, header);
            for (const char *column : headerContentColumns)
                m_contents[m_next].append(header.value(column));
        }
    }

    const Variant &m_variant;
    const Rows &m_headers;
    RowWriter m_headerWriter;
    QStringList m_tags;
    ItemNames m_names;
    QHash<int, qsizetype> m_placeOf;
    /// The places of the line's columns that are read, and what is read of them.
    QList<qsizetype> m_reads;
    QList<Cell> m_cells;
    QList<qsizetype> m_fieldCells;
    QList<qsizetype> m_contentCells;
    qsizetype m_codeCell = -1;
    qsizetype m_numberCell = -1;
    qsizetype m_itemCell = -1;
    qsizetype m_nameField = -1;
    /// The document after the one being written.
    qsizetype m_next = 0;
    QVariant m_lastNumber;
    TextBuilder m_xml;
    /// Of each document, in their order.
    QList<QVariantList> m_contents;
};

} // namespace

SentDocuments SaveOrdersDocument(Database &db, const QString &type, const QList<int> &codes, int device,
                                 const QString &warehouse)
{
    const Variant variant = variantOf(type);
    SentDocuments sent;
    // The headers and the lines as they stand together.
    db.reading([&] {
        QHash<int, Row> found = outgoingHeaders(db, type, codes);
        Rows headers;
        for (const int code : codes) {
            if (found.contains(code))
                headers.append(found.take(code));
        }

        std::optional<LinesInOrder> inOrder(std::in_place, db, variant, headers, device, warehouse);
        forEachOutgoingLine(db, type, codes, ItemDetails::None, [&](const StatementRow &line) {
            if (inOrder && !inOrder->add(line))
                inOrder.reset();
        });
        if (inOrder) {
            sent = inOrder->finish();
            return;
        }
        // Lines that stand otherwise are kept until all are read, which costs much more for many.
        const OutgoingDocuments documents = loadOutgoing(db, type, codes);
        sent = {build(variant, documents, device, warehouse), contentsOf(documents)};
    });
    return sent;
}

QString photographsDocument(const Rows &photographs, int device)
{
    return build({" ", "Header", "Order", {{"SalesMan", "DeviceCode"}, "Img", {"Customer", "CustomerCode"}}},
                 withoutLines(photographs), device);
}

QString NewCustomersDocument(const Rows &customers, int device)
{
    const Fields fields = {"Code",
                           "CompanyType",
                           "RegNo",
                           "IdNo",
                           "Managername",
                           "City",
                           "Fax",
                           "Mobile",
                           "PaymentType",
                           "Auth1",
                           "Auth1Id",
                           "Auth2",
                           "Auth2Id",
                           "Sign1",
                           "Sign2",
                           {"Result", "Zero"},
                           "Name",
                           "Address",
                           "Telephone",
                           {"SalesMan", "DeviceCode"},
                           {"OldCode", "Code"}};
    return build({" ", "Customers", "Customer", fields}, withoutLines(customers), device);
}
