/*
 * Replaces the contents of the master tables by running the SQL statements of an XML file in one
 * transaction. The file is read twice: the first pass keeps the early sections in memory and notes
 * whether there are items, and the second, inside the transaction, runs the item sections one by
 * one. Between the two, the customers still waiting for upload are read into memory and the tables
 * are emptied. Once the sections have run, those customers are put back, with new codes where
 * theirs clash.
 */
#include "SyncDataFile.h"

#include "Codes.h"
#include "CustomerRows.h"
#include "Database.h"
#include "Numbers.h"
#include "XmlCharacters.h"
#include "XmlElement.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include <cmath>

namespace {

// Serves twice: these tables are emptied before the sections run, and the same list is what
// db.confined() gets for each statement of the file.
constexpr const char *emptiedTables[] = {"Item",
                                         "SalesManItemTarget",
                                         "Categories",
                                         "Manifacturer",
                                         "Customers",
                                         "SalesManGeneralSettings",
                                         "SalesManCustomers",
                                         "CTransactions",
                                         "ChequeTrans",
                                         "Remarks"};

/// In the order of their application. The items come after all of them.
const QStringList earlySections = {
    "Categories", "Remarks",           "Manifacturer",   "SalesManGeneralSettings",
    "Customers",  "CustomersSettings", "AccountBalance", "StatementOfAc",
    "Chebalance", "ChequeTrans"};
const QString itemsSection = QStringLiteral("Items");

/// The file is UTF-8 whatever its declaration claims.
void skipDeclaration(QFile &file)
{
    static const QRegularExpression declaration(R"(^(\xEF\xBB\xBF)?\s*<\?xml\s[^>]*\?>)");
    // Latin-1 makes one character of each byte, so the matched length is a byte count: a byte
    // order mark and <?xml version="1.0"?> give 3 + 21 = 24. Without a match the length is 0 and
    // nothing is skipped.
    file.skip(declaration.match(QString::fromLatin1(file.peek(256))).capturedLength());
}

/// One element at a time: with its pictures the file can be larger than the device's memory.
void forEachSection(const QString &path, const std::function<void(XmlElement &&)> &visit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw FormatError(QCoreApplication::translate("SyncDataFile", "تعذّر فتح الملف %1: %2")
                              .arg(path, file.errorString()));
    }
    skipDeclaration(file);
    ForbiddenCharacterFilter clean(file);
    QXmlStreamReader reader(&clean);
    XmlElement::enterRoot(reader);
    // Ends at the root's end tag but also on malformed XML, so leaving the loop does not prove
    // that the file was read whole.
    while (reader.readNextStartElement())
        visit(XmlElement::read(reader));
    XmlElement::finish(reader);
}

// The text is returned by reference into the section, and must not outlive it.
const QString &onlyChild(const XmlElement &section, const QString &name)
{
    if (std::ranges::count(section.children, name, &XmlElement::name) != 1) {
        throw FormatError(QCoreApplication::translate("SyncDataFile", "يجب أن يحوي العنصر %1 عنصر %2 واحداً.")
                              .arg(section.name, name));
    }
    return section.child(name).text;
}

void runSection(Database &db, const XmlElement &section, int device)
{
    // Matches nothing but blanks and semicolons, such as " ; ; ".
    static const QRegularExpression empty(R"(^[\s;]*$)");
    const QString &sql = onlyChild(section, "Insert");
    if (empty.match(sql).hasMatch())
        throw FormatError(
            QCoreApplication::translate("SyncDataFile", "العنصر Insert لا يحوي أمراً يمكن تنفيذه."));

    const bool isItem = section.name == itemsSection;
    const bool hasPicture = isItem || section.name == u"Manifacturer";
    // The decoded picture is the statement's single bound value; other sections bind none.
    const Values picture = hasPicture ? Values{fromBase64(onlyChild(section, "IMGC"))} : Values{};
    // A statement that ended the transaction would make a later failure permanent, and one that wrote
    // elsewhere could mark an order sent or point the device at another server.
    db.confined(QStringList(std::begin(emptiedTables), std::end(emptiedTables)),
                [&] { db.execute(sql, picture); });
    if (!isItem)
        return;

    const QString code = onlyChild(section, "Code").trimmed();
    if (code.isEmpty() || std::isnan(toNumber(code)))
        throw FormatError(QCoreApplication::translate("SyncDataFile", "رمز الصنف ليس رقماً."));
    // No columns are named, so the ten values must fit the table's order: device 3 and code "1001"
    // give 3, 1001 and eight zeros.
    db.insert("SalesManItemTarget", Values{device, toNumber(code)} + Values(8, 0));
}

void applySection(Database &db, const XmlElement &section, int device)
{
    try {
        runSection(db, section, device);
    } catch (const std::runtime_error &error) {
        throw DataFileError(error.what(),
                            section.name == itemsSection ? section.child("Code").text : QString(),
                            section.child("Insert").text);
    }
}

/// The customers that exist nowhere but on this device.
class UnsentCustomers {
public:
    // Must be constructed before the tables are emptied, as both queries read Customers.
    explicit UnsentCustomers(Database &db)
        : m_customers(db.rows("SELECT * FROM Customers WHERE Sync = ?", {CustomerSyncFlag::Waiting})),
          m_routes(db.rows(
              "SELECT * FROM SalesManCustomers WHERE Customer IN (SELECT Code FROM Customers WHERE Sync = ?)",
              {CustomerSyncFlag::Waiting}))
    {
    }

    /// One whose code the file gives a customer of the company's takes the next free code, with his
    /// documents.
    QList<CustomerMove> restore(Database &db)
    {
        // Collected before the rows go back in: afterwards each code would be found, if only as
        // the customer's own.
        QSet<double> taken;
        for (const Row &row : std::as_const(m_customers)) {
            if (db.value("SELECT 1 FROM Customers WHERE Code = ?", {row.value("Code")}).toBool())
                taken.insert(row.number("Code"));
        }
        for (const Row &row : std::as_const(m_customers))
            db.insert("Customers", row.values());

        QList<CustomerMove> moved;
        for (const double code : std::as_const(taken)) {
            // What the file wrote under his code is the company's.
            const std::optional<double> now =
                makeWayForCompanyCustomer(db, code, {"SalesManCustomers", "CTransactions", "ChequeTrans"});
            if (now)
                moved.append({code, *now});
        }
        // Written after the moves, so that a route goes straight to the new code: if 50 became 51,
        // a route of 50 is stored with 51. The loop takes copies because set() changes the row.
        for (Row route : std::as_const(m_routes)) {
            const auto move = std::ranges::find(moved, route.number("Customer"), &CustomerMove::old);
            if (move != moved.end())
                route.set("Customer", move->now);
            db.insert("SalesManCustomers", route.values());
        }
        return moved;
    }

private:
    Rows m_customers;
    Rows m_routes;
};

} // namespace

QList<CustomerMove> applyDataFile(Database &db, const QString &path, int device)
{
    QHash<QString, QList<XmlElement>> early;
    bool hasItems = false;
    // Runs before the transaction, so a file that cannot be parsed fails while the tables are
    // still untouched.
    forEachSection(path, [&](XmlElement &&section) {
        if (earlySections.contains(section.name))
            early[section.name].append(section);
        hasItems = hasItems || section.name == itemsSection;
    });
    if (early.isEmpty() && !hasItems) {
        throw FormatError(QCoreApplication::translate(
            "SyncDataFile", "هذا الملف ليس ملف بيانات: لا يحوي أي قسم يعرفه الجهاز، فلم يتغيّر شيء."));
    }

    QList<CustomerMove> moved;
    try {
        db.transaction([&] {
            UnsentCustomers unsent(db);
            for (const char *table : emptiedTables)
                db.execute(QStringLiteral("DELETE FROM ") + table);
            // The order of this list decides, not that of the file; sections of the same name keep
            // their order in the file. take() lets each group be freed once it has run.
            for (const QString &name : earlySections) {
                for (const XmlElement &section : early.take(name))
                    applySection(db, section, device);
            }
            forEachSection(path, [&](XmlElement &&section) {
                if (section.name == itemsSection)
                    applySection(db, section, device);
            });
            // Has to follow the sections, since a clash shows only when the file's customers are
            // in the table.
            moved = unsent.restore(db);
        });
    } catch (const DatabaseError &error) {
        // Reached by failures outside a section, such as in emptying or restoring, hence no item
        // or statement; applySection() has already converted those of a section.
        throw DataFileError(error.what(), {}, {});
    }
    return moved;
}
