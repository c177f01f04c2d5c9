#include "UploadDocuments.h"

#include "Codes.h"
#include "Numbers.h"
#include "XmlText.h"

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

QString build(const Variant &variant, const OutgoingDocuments &entries, int device,
              const QString &warehouse = {})
{
    TextBuilder xml;
    xml.append(variant.blank);
    xml.append(variant.root.opening);
    RowWriter headers(variant.fields, {{"DeviceCode", device}, {"PickedWarehouse", warehouse}, {"Zero", 0}});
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

} // namespace

QString SaveOrdersDocument(const QString &type, const OutgoingDocuments &documents, int device,
                           const QString &warehouse)
{
    return build(variantOf(type), documents, device, warehouse);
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
