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

void writeFields(TextBuilder &xml, const Fields &fields, const Row &row)
{
    for (const Field &field : fields)
        writeField(xml, field, valueAt(row, row.indexOf(field.column)));
}

/// The lines of a query share their columns, so the place of each field is looked up once.
class LineWriter {
public:
    explicit LineWriter(const Fields &fields) : m_fields(fields) {}

    void write(TextBuilder &xml, const Row &line)
    {
        if (!line.columns().isSharedWith(m_columns)) {
            m_columns = line.columns();
            m_places.clear();
            for (const Field &field : m_fields)
                m_places.append(line.indexOf(field.column));
        }
        for (qsizetype i = 0; i < m_fields.size(); ++i)
            writeField(xml, m_fields[i], valueAt(line, m_places[i]));
    }

private:
    const Fields &m_fields;
    QByteArrayList m_columns;
    QList<qsizetype> m_places;
};

QString build(const Variant &variant, const OutgoingDocuments &entries, int device,
              const QString &warehouse = {})
{
    TextBuilder xml;
    xml.append(variant.blank);
    xml.append(variant.root.opening);
    LineWriter lines(variant.lineFields);
    for (const OutgoingDocument &entry : entries) {
        Row header = entry.header;
        header.set("DeviceCode", device);
        header.set("PickedWarehouse", warehouse);
        header.set("Zero", 0);

        xml.append(variant.entry.opening);
        writeFields(xml, variant.fields, header);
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
