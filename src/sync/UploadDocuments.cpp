#include "UploadDocuments.h"

#include "Codes.h"
#include "Numbers.h"
#include "XmlText.h"

namespace {

/// An element, and the column that fills it.
struct Field {
    Field(const char *element) : Field(element, element) {}
    Field(const char *element, const char *column) : element(element), column(column) {}

    const char *element;
    const char *column;
};

using Fields = QList<Field>;

struct Variant {
    /// Stands before the root's start tag and before its end tag.
    QString blank;
    const char *root;
    const char *entry;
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

void writeTag(QString &xml, QLatin1StringView opening, const char *name)
{
    xml.append(opening).append(QLatin1StringView(name)).append(u'>');
}

void open(QString &xml, const char *name)
{
    writeTag(xml, QLatin1StringView("<"), name);
}

void close(QString &xml, const char *name)
{
    writeTag(xml, QLatin1StringView("</"), name);
}

void writeValue(QString &xml, const QVariant &value)
{
    // Numbers need no escaping.
    const int type = value.typeId();
    if (type == QMetaType::Double || type == QMetaType::LongLong || type == QMetaType::Int)
        xml += valueText(value);
    else
        xml += xmlText(valueText(value));
}

void writeFields(QString &xml, const Fields &fields, const Row &row)
{
    for (const Field &field : fields) {
        open(xml, field.element);
        writeValue(xml, row.value(field.column));
        close(xml, field.element);
    }
}

/// The lines of a query share their columns, so the place of each field is looked up once.
class LineWriter {
public:
    explicit LineWriter(const Fields &fields) : m_fields(fields) {}

    void write(QString &xml, const Row &line)
    {
        if (!line.columns().isSharedWith(m_columns)) {
            m_columns = line.columns();
            m_places.clear();
            for (const Field &field : m_fields)
                m_places.append(line.indexOf(field.column));
        }
        const QVariantList &values = line.values();
        for (qsizetype i = 0; i < m_fields.size(); ++i) {
            open(xml, m_fields[i].element);
            writeValue(xml, values.value(m_places[i]));
            close(xml, m_fields[i].element);
        }
    }

private:
    const Fields &m_fields;
    QByteArrayList m_columns;
    QList<qsizetype> m_places;
};

QString build(const Variant &variant, const OutgoingDocuments &entries, int device,
              const QString &warehouse = {})
{
    QString xml = variant.blank;
    open(xml, variant.root);
    LineWriter lines(variant.lineFields);
    for (const OutgoingDocument &entry : entries) {
        Row header = entry.header;
        header.set("DeviceCode", device);
        header.set("PickedWarehouse", warehouse);
        header.set("Zero", 0);

        open(xml, variant.entry);
        writeFields(xml, variant.fields, header);
        for (const Row &line : entry.lines) {
            open(xml, "Item");
            lines.write(xml, line);
            close(xml, "Item");
        }
        close(xml, variant.entry);
    }
    xml += variant.blank;
    close(xml, variant.root);
    return xml;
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
