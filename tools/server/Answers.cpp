/*
 * Answers named operations out of the data of a Company. The constructor fills a table of
 * handlers, and answer() looks one up and runs it, so a later replace() swaps a single reply.
 * Handlers read m_company when they are called, so a change in it shows in the next reply. Rows
 * pass through dataSet(), which makes XML text of them, while some replies are a bare number or
 * word. The handlers set here change two things between calls: the stock, and the marks in
 * m_received that decide which items are offered.
 */
#include "Answers.h"

#include "Contract.h"
#include "Numbers.h"
#include "XmlElement.h"
#include "XmlText.h"

namespace {

// Puts the content in as it stands, because it may hold nested elements. Plain values must be
// escaped before they get here, as columnText() does.
QString element(const QString &name, const QString &content)
{
    return '<' + name + '>' + content + "</" + name + '>';
}

// Bytes, such as pictures, travel as base64, whose characters need no escaping in XML.
QString columnText(const QVariant &value)
{
    return value.typeId() == QMetaType::QByteArray ? QString::fromLatin1(value.toByteArray().toBase64())
                                                   : Contract::escaped(valueText(value));
}

// One row or none, so that an unknown code gives an empty set. A code that is not a number is
// looked up as 0.
Records rowOf(const QMap<qint64, Record> &table, const QString &code)
{
    return table.contains(code.toLongLong()) ? Records{table[code.toLongLong()]} : Records{};
}

Records columns(const QMap<qint64, Record> &table, std::initializer_list<const char *> names)
{
    Records rows;
    for (const Record &whole : table) {
        Record row;
        for (const char *name : names)
            row.insert(name, whole[name]);
        rows.append(row);
    }
    return rows;
}

// The balance in Table2 is the customer's own, and Account::of() derives the other tables from the
// same record, so the figures agree.
QString statement(const Record &customer)
{
    const Account account = Account::of(customer);
    return dataSet(
        {{"Table1", account.movements},
         {"Table2", {Record{{"Account", customer["Code"]}, {"Balance", customer["Balance"]}}}},
         {"Table3", {Record{{"AccountCode", customer["Code"]}, {"CheqBalance", account.chequeBalance}}}},
         {"Table4", account.cheques},
         {"Table5", {account.aging}}});
}

/// Accepts everything in an upload: one element with the code of each.
QString accepted(const QString &upload, const char *name)
{
    // Nothing is stored: the codes are only read from the upload and sent back.
    Records rows;
    for (const XmlElement &each : XmlElement::parse(upload).children)
        rows.append({{"Code", each.child("Code").text}});
    return dataSet({{name, rows}});
}

} // namespace

// A set without rows leaves no trace in the text, not even its name. One row with Code 7 in the
// set Table gives <NewDataSet><Table><Code>7</Code></Table></NewDataSet>.
QString dataSet(std::initializer_list<std::pair<const char *, Records>> sets)
{
    QString text;
    for (const auto &[set, rows] : sets) {
        for (const Record &row : rows) {
            QString fields;
            for (const auto &[name, value] : row.asKeyValueRange())
                fields += element(name, columnText(value));
            text += element(set, fields);
        }
    }
    return element("NewDataSet", text);
}

// Keeps a reference, so the company must outlive this object. The handlers capture this, which is
// why the object must stay where it was built.
Answers::Answers(Company &company) : m_company(company)
{
    answerDownload();
    answerUploads();
}

QString Answers::answer(const QString &operation, const QStringList &arguments) const
{
    // An unknown operation yields an empty function, which tests false. The handler is a copy, so
    // it stays alive even if its entry is replaced while it runs.
    const Handler handler = m_handlers.value(operation);
    return handler ? handler(arguments) : dataSet({});
}

void Answers::answerDownload()
{
    // The handler holds a reference to the rows, so pass a list that lives as long as the company,
    // not a temporary.
    const auto list = [this](const char *operation, const char *set, const Records &rows) {
        replace(operation, [set, &rows](auto &) { return dataSet({{set, rows}}); });
    };
    list("GetAllManifacturers", "Table1", m_company.manufacturers);
    list("GetRemarks", "Table", m_company.remarks);
    list("GetWarehouseFormCustomers", "Table", m_company.warehouses);
    list("GetAllWarehouse", "Table", m_company.warehouses);
    list("GetTargets", "Table", m_company.targets);
    list("GetAllNotese", "Table", m_company.notes);
    list("GetBoneses", "Table", m_company.bonuses);

    replace("GetMaxPublish", [this](auto &) { return QString::number(m_company.publishMark); });
    // The arguments are the salesman and the mark. A mark that is not a number also reads as 0 and
    // so clears what he acknowledged; a client must therefore ask for this before it logs items,
    // or their marks are lost.
    replace("GetAllCategories", [this](const QStringList &arguments) {
        // The mark 0 is the only sign of a full download, in which every item is offered again.
        if (arguments[1].toDouble() == 0)
            m_received.remove(arguments[0].toInt());
        return dataSet({{"Table", m_company.categories}});
    });
    // Under both names the reply is a row with the code of each customer, not a number.
    for (const char *operation : {"GetCustomerCount", "GetItemCountForbalances"})
        replace(operation, [this](auto &) {
            return dataSet({{"Table1", columns(m_company.customers, {"Code"})}});
        });
    replace("GetAllCustomers", [this](const QStringList &arguments) {
        return dataSet({{"Table1", rowOf(m_company.customers, arguments[0])}});
    });
    // The check for an empty result must come before first(), which needs a row.
    replace("GetStatementOfAccount", [this](const QStringList &arguments) {
        const Records found = rowOf(m_company.customers, arguments[0]);
        return found.isEmpty() ? dataSet({}) : statement(found.first());
    });
    // Offers the items whose Publish mark is above the one the salesman acknowledged. An item
    // never acknowledged counts as -1 and a missing Publish as 0, so a new item is offered: -1 >=
    // 0 fails. Once it is logged at 0 it drops out, and raising Publish to 5 brings it back.
    replace("GetItemCount", [this](const QStringList &arguments) {
        const QHash<qint64, int> received = m_received.value(arguments[0].toInt());
        Records rows = columns(m_company.items, {"Code", "Psts"});
        rows.removeIf([&](const Record &row) {
            const qint64 code = row["Code"].toLongLong();
            return received.value(code, -1) >= m_company.items.value(code).value("Publish", 0).toInt();
        });
        return dataSet({{"Table1", rows}});
    });
    replace("GetAllItems", [this](const QStringList &arguments) {
        return dataSet({{"Table1", rowOf(m_company.items, arguments[0])},
                        {"Table2", m_company.albums.value(arguments[0].toLongLong())}});
    });
    // The rows are copies, so removing the picture leaves the company's item whole.
    replace("GetAllItemsWithoutPic", [this](const QStringList &arguments) {
        Records rows = rowOf(m_company.items, arguments[0]);
        for (Record &row : rows)
            row.remove("Pic");
        return dataSet({{"Table1", rows}});
    });
    // The arguments are salesman, item code and mark. A later call overwrites the earlier mark,
    // and GetItemCount compares against it.
    replace("LogItem", [this](const QStringList &arguments) {
        m_received[arguments[0].toInt()][arguments[1].toLongLong()] = arguments[2].toInt();
        return QString();
    });
    replace("GetSalesManSettings",
            [this](const QStringList &arguments) { return salesmanSettings(arguments[0].toInt()); });
}

void Answers::answerUploads()
{
    replace("SaveOrders", [](const QStringList &arguments) { return accepted(arguments[0], "Order"); });
    replace("SaveNewCustomers",
            [](const QStringList &arguments) { return accepted(arguments[0], "Customer"); });
    // Takes both QTY and Bounce off the stock: 120 with a QTY of 10 and a Bounce of 2 leaves 108.
    // The result may be negative. Lines with an unknown code are skipped, and the answer is the
    // same.
    replace("SaveItemQTY", [this](const QStringList &arguments) {
        for (const XmlElement &line : XmlElement::parse(arguments[0]).children) {
            const auto item = m_company.items.find(line.child("Code").text.toLongLong());
            const double taken = line.child("QTY").text.toDouble() + line.child("Bounce").text.toDouble();
            if (item != m_company.items.end())
                item->insert("QTY", item->value("QTY").toDouble() - taken);
        }
        return QStringLiteral("Done");
    });
    // Reads what SaveItemQTY left. An unknown code gives 0.
    replace("GetItemQTY", [this](const QStringList &arguments) {
        return numberText(m_company.items.value(arguments[0].toLongLong()).value("QTY").toDouble());
    });
    replace("GetIAlltemQTY", [this](auto &) {
        return dataSet({{"Table1", columns(m_company.items, {"Code", "QTY"})}});
    });
    replace("GenerateFile", [](auto &) { return QStringLiteral("1"); });
}

QString Answers::salesmanSettings(int salesman) const
{
    // A copy, so the salesman's number does not end up in the company's settings.
    Record general = m_company.settings;
    general.insert("SalesMan", salesman);

    Records assortment;
    // The company is held by reference, so it is not const even in this const method; as_const
    // keeps the loop from detaching the map.
    for (const Record &item : std::as_const(m_company.items)) {
        assortment.append({{"SalesMan", salesman},
                           {"ItemCode", item["Code"]},
                           {"TargetAmount", item["TargetAmount"]},
                           {"Sts", 1},
                           {"Unit", 1}});
    }
    return dataSet({{"Table1", {general}},
                    {"Table2", {Record{{"SalesMan", salesman}, {"MainTarget", 18000}, {"Sts", 1}}}},
                    {"Table3", assortment},
                    {"Table5", {Record{{"Password", "demo"}}}}});
}
