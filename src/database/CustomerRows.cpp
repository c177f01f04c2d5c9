/*
 * Chooses customer codes, and adds, changes and deletes customers, keeping together the rows that
 * several tables store under one code. One list of table and column pairs serves to choose a free
 * code, to ask whether a code is taken and to move a customer's rows, so a table added there
 * counts in all three. Adding and changing refuse a blank name, then check the code and write
 * inside one transaction, and return a refusal instead of throwing it.
 */
#include "CustomerRows.h"

#include "Codes.h"
#include "Database.h"
#include "DeviceSettings.h"

#include <algorithm>

namespace {

/// Where, beside his own row, what is a customer's is stored under his code: documents and receipts, route,
/// notes, photographs and account. It stays when a data file or the company drops him.
constexpr std::pair<const char *, const char *> customersRows[] = {
    {"Header", "Customer"},          {"SalesManCustomers", "Customer"},
    {"MyCustomerNotes", "Customer"}, {"CustomerImages", "CustomerCode"},
    {"CTransactions", "Account"},    {"ChequeTrans", "checkSource"},
    {"Aging", "CustomerCode"}};

/// Everything stored under his code but his own row. The rows of the tables in `leave` stay.
void moveCustomersRows(Database &db, double code, double newCode, const QStringList &leave = {})
{
    for (const auto &[table, column] : customersRows) {
        // Compared with case, so `leave` must spell a table as the list above does: "header" would
        // not hold back Header.
        if (!leave.contains(table))
            db.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(table, column),
                       {newCode, code});
    }
}

// Columns without a Name are not nameless: a change may leave the name out and so keep it.
// addCustomer asks for its presence itself.
bool isNameless(const QVariantMap &columns)
{
    return columns.contains("Name") && columns.value("Name").toString().trimmed().isEmpty();
}

} // namespace

double NewCustomerCode(Database &db)
{
    constexpr double codesPerDevice = 100000;
    // Codes stored as text compare as numbers.
    QStringList largest{"ifnull((SELECT max(CAST(Code AS REAL)) FROM Customers), 0)"};
    // SQLite's max() of several values is NULL as soon as one of them is, so without ifnull one
    // empty table would hide the codes of the others.
    for (const auto &[table, column] : customersRows)
        largest.append(
            QStringLiteral("ifnull((SELECT max(CAST(%2 AS REAL)) FROM %1), 0)").arg(table, column));
    // Device code 7 gives 700000 while the largest stored code is 350, and 700013 once it is
    // 700012.
    return std::max(deviceCode(db) * codesPerDevice,
                    db.value("SELECT max(" + largest.join(", ") + ")").toDouble() + 1);
}

bool isCustomerCodeTaken(Database &db, double code)
{
    QStringList holders{"EXISTS (SELECT 1 FROM Customers WHERE Code = :code)"};
    // `:code` is one parameter however often it appears, so one value is bound; a ? in each part
    // would need a value for each.
    for (const auto &[table, column] : customersRows)
        holders.append(QStringLiteral("EXISTS (SELECT 1 FROM %1 WHERE %2 = :code)").arg(table, column));
    return db.value("SELECT " + holders.join(" OR "), {code}).toBool();
}

Row customerRow(Database &db, double code)
{
    return db.rows("SELECT * FROM Customers WHERE Code = ? ORDER BY rowid DESC LIMIT 1", {code}).value(0);
}

void assignToSalesman(Database &db, double code)
{
    db.insert("SalesManCustomers", {deviceCode(db), code, 0, 0, 0, 0, 0, 0, 0});
}

Rows warehouseRows(Database &db)
{
    return db.rows("SELECT Code, Name FROM WareHouses");
}

CustomerChange addCustomer(Database &db, const QVariantMap &columns)
{
    if (!columns.contains("Name") || isNameless(columns))
        return CustomerChange::Nameless;
    QVariantMap row{{"Telephone", ""},  {"Balance", 0},     {"Email", ""},   {"X", 0},
                    {"Y", 0},           {"Cash", 0},        {"Cheque", 0},   {"Picture", ""},
                    {"Active", 1},      {"MAXBalance", 0},  {"Remarks", ""}, {"Address", ""},
                    {"CheqBalance", 0}, {"CompanyType", 0}, {"RegNo", 0},    {"IdNo", 0},
                    {"Managername", 0}, {"City", 0},        {"Fax", 0},      {"Mobile", 0},
                    {"PaymentType", 0}, {"Auth1", 0},       {"Auth1Id", 0},  {"Auth2", 0},
                    {"Auth2Id", 0},     {"Sign1", ""},      {"Sign2", ""}};
    row.insert(columns);
    // Set after the caller's columns, which therefore cannot override them: deleteCustomer spares
    // a row by these two.
    row.insert("Sts", CustomerOrigin::Device);
    row.insert("Sync", CustomerSyncFlag::Waiting);

    CustomerChange result = CustomerChange::Done;
    db.transaction([&] {
        // Unless nested, the transaction already holds the write lock here, so no other connection
        // can take the code before the insert.
        if (isCustomerCodeTaken(db, row.value("Code").toDouble())) {
            result = CustomerChange::CodeTaken;
            return;
        }
        // keys() and values() run in the same order, so each value meets its column. The names
        // become SQL text and must be names of columns.
        const QStringList names = row.keys();
        db.execute(QStringLiteral("INSERT INTO Customers (%1) VALUES (%2)")
                       .arg(names.join(", "), QStringList(names.size(), "?").join(", ")),
                   Values(row.values()));
    });
    return result;
}

CustomerChange changeCustomer(Database &db, double code, const QVariantMap &columns)
{
    if (isNameless(columns))
        return CustomerChange::Nameless;
    const double newCode = columns.value("Code", code).toDouble();
    CustomerChange result = CustomerChange::Done;
    db.transaction([&] {
        if (customerRow(db, code).isEmpty()) {
            result = CustomerChange::Gone;
            return;
        }
        if (newCode != code && isCustomerCodeTaken(db, newCode)) {
            result = CustomerChange::CodeTaken;
            return;
        }
        QStringList assignments;
        for (const QString &column : columns.keys())
            assignments.append(column == "WareHouse" ? "WareHouse = ifnull(?, WareHouse)" : column + " = ?");
        Values values(columns.values());
        values.append(code);
        db.execute(QStringLiteral("UPDATE Customers SET %1 WHERE Code = ?").arg(assignments.join(", ")),
                   values);
        // In the same transaction as his own row, so a failure cannot leave his documents under
        // another code than his.
        if (newCode != code)
            moveCustomersRows(db, code, newCode);
    });
    return result;
}

std::optional<double> makeWayForCompanyCustomer(Database &db, double code, const QStringList &companys)
{
    // As the upload chooses them.
    const Values his{code, CustomerSyncFlag::Waiting};
    if (!db.value("SELECT 1 FROM Customers WHERE Code = ? AND Sync = ?", his).toBool())
        return {};
    // His own row still counts here, so the new code is above the one he gives up.
    const double newCode = NewCustomerCode(db);
    db.transaction([&] {
        db.execute("UPDATE Customers SET Code = ? WHERE Code = ? AND Sync = ?", Values{newCode} + his);
        moveCustomersRows(db, code, newCode, companys);
    });
    return newCode;
}

void deleteCustomer(Database &db, double code)
{
    // One made on the device that waits for upload exists nowhere else, so it is not lost with a namesake.
    db.execute("DELETE FROM Customers WHERE Code = ? AND NOT (Sts = ? AND Sync = ?)",
               {code, CustomerOrigin::Device, CustomerSyncFlag::Waiting});
}
