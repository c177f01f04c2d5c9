/*
 * Turns the rows of the server's replies into deletes, inserts and updates on the device's tables,
 * gathering log lines on the way. The writers run inside atomically(), which stores those lines in
 * the same transaction. Customers, statements and items are replaced one by one, while settings,
 * warehouses, targets and bonuses replace whole tables. customer() and statement() also remember
 * the rowids they write, so dropUnlistedCustomers() and dropUnlistedStatements() belong after the
 * last of those replies. The functions at the top pick a reply's columns in the order in which the
 * insert or update takes them.
 */
#include "ReplyWriter.h"

#include "Clock.h"
#include "Codes.h"
#include "CustomerRows.h"
#include "Numbers.h"
#include "PasswordHash.h"
#include "Schema.h"

#include <cmath>

namespace {

using Columns = std::initializer_list<const char *>;

template <typename Value>
Values read(const DataSetRow &row, Value (DataSetRow::*convert)(const char *) const, Columns columns)
{
    Values values;
    for (const char *column : columns)
        values.append((row.*convert)(column));
    return values;
}

Values texts(const DataSetRow &row, Columns columns)
{
    return read(row, &DataSetRow::text, columns);
}

Values reals(const DataSetRow &row, Columns columns)
{
    return read(row, &DataSetRow::real, columns);
}

Values integers(const DataSetRow &row, Columns columns)
{
    return read(row, &DataSetRow::integer, columns);
}

Values categoryChain(const DataSetRow &row)
{
    return integers(row, {"Parent1", "Parent2", "Parent3", "Parent4", "Parent5", "Parent6"});
}

// Index of CheqBalance in customerValues(): the values before notDownloaded take 0 to 14. A value
// added or removed before it shifts this number too.
constexpr int chequeBalanceColumn = 15;

// Gives 34 values by position, as the insert names no columns. CheqBalance is only 0 here;
// customer() puts the kept balance in its place.
Values customerValues(const DataSetRow &row)
{
    // CheqBalance, the new-customer form's fourteen fields, and Sync.
    const Values notDownloaded(16, 0);
    return Values{row.real("Code"), row.text("Name"), row.text("Mobile"), row.real("Balance"),
                  row.text("Email")} +
           reals(row, {"Latitude", "Longitude", "Cash", "Cheq"}) +
           Values{CustomerPicturePlaceholder, row.real("Sts"),    row.real("MaxBalance"), "",
                  CustomerOrigin::Server,     row.text("Address")} +
           notDownloaded + Values{row.real("Discount"), 1, 0};
}

/// The columns of Item from MaxPrice to the last, which both kinds of item reply carry alike.
Values itemDetails(const DataSetRow &row)
{
    // UpperLimit and LowerLimit become MaxPrice and MINPrice, and Price1 to Price5 become SPrice1
    // to SPrice5, so Price2 is read twice, for two columns. These 22 values must keep the order of
    // the SET list in itemWithoutPicture().
    return reals(row, {"UpperLimit", "LowerLimit", "OutOfStock"}) + texts(row, {"BarCode"}) +
           reals(row, {"Pallet", "Box", "ConsumerPrice"}) + texts(row, {"Unit1", "Unit2"}) +
           reals(row, {"Price2"}) + categoryChain(row) +
           reals(row, {"Price1", "Price2", "Price3", "Price4", "Price5"}) + texts(row, {"ExternalCode"});
}

QString progressText(int counter, int total)
{
    return QStringLiteral(" /{ %1 / %2 } ").arg(counter).arg(total);
}

} // namespace

// The TempIndex members are built from *m_db, so m_db must stay declared before them and `db` must
// not be null.
ReplyWriter::ReplyWriter(std::shared_ptr<Database> db, int device) : m_db(std::move(db)), m_device(device) {}

// The lines are stored after writes() has run, since the writers fill m_lines. An exception leaves
// before the exchange, so the caller gets no lines of a failed transaction.
QStringList ReplyWriter::atomically(const std::function<void()> &writes)
{
    m_db->transaction([&] {
        writes();
        const QString today = Clock::instance().todayText();
        Statement store = m_db->prepare("INSERT INTO SyncLog VALUES (?, ?)");
        for (const QString &line : std::as_const(m_lines))
            store.execute({line, today});
    });
    return std::exchange(m_lines, {});
}

void ReplyWriter::categories(const DataSetReply &reply)
{
    for (const DataSetRow &row : reply.rows("Table")) {
        m_db->execute("DELETE FROM Categories WHERE Code = ?", {row.integer("Code")});
        if (row.integer("Psts") == PublishStatus::Deleted)
            continue;
        m_db->insert("Categories", Values{row.integer("Code"), row.text("Name"), row.integer("Parent")} +
                                       categoryChain(row));
        log(tr("تحديث: ") + row.text("Name"));
    }
}

void ReplyWriter::manufacturers(const DataSetReply &reply)
{
    for (const DataSetRow &row : reply.rows("Table1")) {
        m_db->execute("DELETE FROM Manifacturer WHERE Code = ?", {row.integer("Code")});
        if (row.integer("Psts") == PublishStatus::Deleted)
            continue;
        log(tr("تحديث: ") + row.text("Name"));
        // An unreadable logo costs only the logo: the manufacturer is still written, with NULL in
        // its place.
        const QVariant logo =
            readablePicture(row, "Logo", tr("المصنّع «%1»").arg(row.text("Name"))).value_or(QVariant());
        m_db->insert("Manifacturer", {row.integer("Code"), row.text("Name"), logo, row.text("Active")});
    }
}

// Replaces each customer of the reply by delete and insert. A customer still waiting under the
// same code is first moved to another one, which the caller learns through takeMovedCustomers().
bool ReplyWriter::customer(const DataSetReply &reply, Position position)
{
    const QList<DataSetRow> rows = reply.rows("Table1");
    for (const DataSetRow &row : rows) {
        const double code = row.real("Code");
        // Looked up by the index first: the loop runs once for every customer of the company.
        const bool isWaiting =
            m_db->value("SELECT 1 FROM Customers WHERE Sync = ? AND " + m_customerCode.matches(),
                        {CustomerSyncFlag::Waiting, code})
                .toBool();
        // Has to come before the DELETE below, which goes by the code alone and would take the
        // waiting customer with it. Once moved, he is found under the new code, where the log
        // reads his name.
        if (const std::optional<double> moved =
                isWaiting ? makeWayForCompanyCustomer(*m_db, code) : std::nullopt) {
            log(tr("أخذ الزبون الجديد «%1» الرقم %2، لأن الشركة أعطت رقمه %3 لزبون آخر.")
                    .arg(customerRow(*m_db, *moved).text("Name"), numberText(*moved), numberText(code)));
            m_movedCustomers.append({code, *moved});
        }
        // Until his statement arrives, his cheque balance stays beside the cheques that he still has.
        const QVariant chequeBalance =
            m_db->value("SELECT CheqBalance FROM Customers WHERE " + m_customerCode.matches(), {code});
        m_db->execute("DELETE FROM Customers WHERE " + m_customerCode.matches(), {code});
        m_db->execute("DELETE FROM SalesManCustomers WHERE " + m_routeCustomer.matches(), {code});

        Values values = customerValues(row);
        values[chequeBalanceColumn] = chequeBalance.isNull() ? QVariant(0) : chequeBalance;
        m_db->insert("Customers", values);
        // Asked right after the insert, before another one changes the answer. Both dropUnlisted
        // methods go by these rowids.
        m_writtenCustomerRows.insert(m_db->value("SELECT last_insert_rowid()").toLongLong());

        Values days = integers(row, {"Sat", "Sun", "Mon", "Tues", "Wed", "Thur", "Fri"});
        // A day that comes as -1 is stored as 1, and other values stay: -1, 0, -1 becomes 1, 0, 1.
        std::replace(days.begin(), days.end(), QVariant(-1), QVariant(1));
        m_db->insert("SalesManCustomers", Values{m_device, row.real("Customer")} + days);
        log(tr("تحديث على زبون ") + row.text("Name") + progressText(position.counter + 1, position.total));
    }
    return !rows.isEmpty();
}

// Call it once all customers are written: before the first one, it would delete every downloaded
// customer. It selects by origin, so customers entered on the device stay.
void ReplyWriter::dropUnlistedCustomers()
{
    for (const Row &row :
         m_db->rows("SELECT rowid AS id FROM Customers WHERE Sts = ?", {CustomerOrigin::Server})) {
        if (!m_writtenCustomerRows.contains(row.value("id").toLongLong()))
            m_db->execute("DELETE FROM Customers WHERE rowid = ?", {row.value("id")});
    }
}

void ReplyWriter::routeDeviceCustomers()
{
    // Adds a route row with 0 for all seven days where a device customer has none. DISTINCT makes
    // one row of a code that stands twice, and IS, unlike =, also finds a NULL code that already
    // has its row.
    m_db->execute(R"(
        INSERT INTO SalesManCustomers SELECT DISTINCT ?, Code, 0, 0, 0, 0, 0, 0, 0 FROM Customers
        WHERE Sts = ? AND NOT EXISTS (SELECT 1 FROM SalesManCustomers WHERE Customer IS Customers.Code))",
                  {m_device, CustomerOrigin::Device});
}

// Clears the customer's old rows and cheque balance, then writes the reply's five tables. The new
// rows carry the account that the reply names, while the record of what was written goes by
// `customer`.
void ReplyWriter::statement(const DataSetReply &reply, double customer)
{
    m_statementCustomers.insert(customer);
    // His rows are replaced, also those of an earlier reply of his, but not those that another's reply wrote.
    for (auto &[table, byCustomer] : m_statementTables) {
        QHash<qint64, double> &written = m_writtenStatementRows[table];
        for (const Row &row :
             m_db->rows(QStringLiteral("SELECT rowid AS id FROM %1 WHERE ").arg(table) + byCustomer.matches(),
                        {customer})) {
            const qint64 id = row.value("id").toLongLong();
            // A row unknown to this run defaults to `customer` and is deleted, as is one from his
            // own earlier reply. If row 40 came with the statement of 7 but names account 8,
            // `written` gives 7, and the statement of 8 leaves it.
            if (written.value(id, customer) == customer) {
                m_db->execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(table), {id});
                // SQLite can give a freed rowid to a new row, so the entry must not outlive its
                // row.
                written.remove(id);
            }
        }
    }
    // Ends the balance that customer() carried over. Table3 sets the new one; without a row there
    // it stays 0.
    m_db->execute("UPDATE Customers SET CheqBalance = 0 WHERE " + m_customerCode.matches(), {customer});

    for (const DataSetRow &row : reply.rows("Table1")) {
        insertStatementRow(customer, "CTransactions",
                           reals(row, {"Code"}) +
                               texts(row, {"Type", "Account", "AccountName", "Amount", "Dat"}) +
                               reals(row, {"CRDB"}));
        log(tr("تحميل حركات زبون رقم :  ") + row.text("Account"));
    }
    for (const DataSetRow &row : reply.rows("Table2")) {
        m_db->execute("UPDATE Customers SET Balance = ? WHERE " + m_customerCode.matches(),
                      texts(row, {"Balance", "Account"}));
        log(tr("تحميل رصيد زبون رقم :  ") + row.text("Account"));
    }
    for (const DataSetRow &row : reply.rows("Table3")) {
        m_db->execute("UPDATE Customers SET CheqBalance = ? WHERE " + m_customerCode.matches(),
                      texts(row, {"CheqBalance", "AccountCode"}));
        log(tr("تحميل  رصيد الشيكات  لزبون رقم :  ") + row.text("AccountCode"));
    }
    for (const DataSetRow &row : reply.rows("Table4")) {
        insertStatementRow(customer, "ChequeTrans",
                           {row.text("BankCode"), row.text("BankAccount"), row.text("bankBranch"),
                            row.real("CheqNo"), row.text("DueDate"), row.text("dat"), row.real("Amount"),
                            row.text("name"), row.text("checkSource")});
        log(tr("تحميل شيكات زبون رقم :  ") + row.text("checkSource"));
    }
    for (const DataSetRow &row : reply.rows("Table5")) {
        insertStatementRow(customer, "Aging",
                           texts(row, {"CustomerCode", "LastPayment", "LastSell", "Currency", "Balance",
                                       "Balance130", "Balance3160", "Balance6190", "Balance91"}));
        log(tr("تحميل  رصيد التعمير :  ") + row.text("CustomerCode"));
    }
}

void ReplyWriter::insertStatementRow(double customer, const char *table, const Values &values)
{
    m_db->insert(table, values);
    m_writtenStatementRows[table].insert(m_db->value("SELECT last_insert_rowid()").toLongLong(), customer);
}

// Belongs after the last statement of the run. A row of the three tables stays only if this run
// wrote it, so with no statement written all three are emptied.
void ReplyWriter::dropUnlistedStatements()
{
    for (const auto &[table, byCustomer] : m_statementTables) {
        const QHash<qint64, double> &written = m_writtenStatementRows[table];
        for (const Row &row : m_db->rows(QStringLiteral("SELECT rowid AS id FROM %1").arg(table))) {
            if (!written.contains(row.value("id").toLongLong()))
                m_db->execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(table), {row.value("id")});
        }
    }
    // A customer written anew whose statement did not come has no cheques left, so no cheque balance.
    for (const qint64 id : std::as_const(m_writtenCustomerRows)) {
        if (!m_statementCustomers.contains(
                m_db->value("SELECT Code FROM Customers WHERE rowid = ?", {id}).toDouble()))
            m_db->execute("UPDATE Customers SET CheqBalance = 0 WHERE rowid = ?", {id});
    }
}

// Deletes and inserts each item anew, picture included, then renews the albums. The outcome names
// the reply's last item and is always written, since an insert does not depend on an existing row.
// A reply without an item returns before its album is looked at.
std::optional<ReplyWriter::ItemOutcome> ReplyWriter::wholeItem(const DataSetReply &reply, Position position)
{
    const QList<DataSetRow> rows = reply.rows("Table1");
    if (rows.isEmpty())
        return {};

    for (const DataSetRow &row : rows) {
        // By the whole code: wrapped to 32 bits, a long one would delete another item and keep its own twin.
        m_db->execute("DELETE FROM Item WHERE " + m_itemCode.matches(), {row.real("Code")});
        const QVariant picture = readablePicture(row, "Pic", tr("الصنف %1").arg(numberText(row.real("Code"))))
                                     .value_or(QVariant());
        m_db->insert("Item",
                     Values{row.real("Code"), row.text("Name"), row.real("Price"), "", picture,
                            row.integer("Category"), row.integer("Sts"), 1, row.integer("Mianifacturer"),
                            row.integer("Serial"), 0, 1, row.text("parentItem"), 0} +
                         itemDetails(row));
        // A deleted item is written too, as a marked row, so its children have to be released from
        // it.
        if (row.integer("Sts") == ItemDeletedMark)
            releaseChildren(row.real("Code"));
    }
    album(reply.rows("Table2"));

    const double code = rows.last().real("Code");
    log(tr("تحديث:") + rows.last().text("Name") + " / " + numberText(code) +
        progressText(position.counter, position.total));
    return ItemOutcome{code, true};
}

void ReplyWriter::album(const QList<DataSetRow> &pictures)
{
    // All old pictures go before the first new one is written: in a single loop, the second
    // picture of item 5 would delete the first. An item named here loses its old album even if the
    // new picture proves unreadable; an empty list changes nothing.
    for (const DataSetRow &row : pictures)
        m_db->execute("DELETE FROM ItemImages WHERE " + m_albumItem.matches(), {row.text("ItemCode")});
    for (const DataSetRow &row : pictures) {
        // The album's entry is its picture alone.
        const std::optional<QVariant> picture =
            readablePicture(row, "Pic", tr("ألبوم الصنف %1").arg(row.text("ItemCode")));
        if (!picture)
            continue;
        m_db->insert("ItemImages", {row.text("ItemCode"), *picture, row.real("Serial")});
        log(tr("تحديث البوم صور:") + row.text("ItemCode"));
    }
}

std::optional<QVariant> ReplyWriter::readablePicture(const DataSetRow &row, const char *column,
                                                     const QString &whose)
{
    try {
        return row.picture(column);
    } catch (const FormatError &) {
        log(tr("صورة %1 ليست بترميز Base64 سليم، فلم تُحفظ.").arg(whose));
        return {};
    }
}

// Updates items in place, so the picture and the other columns outside the SET list keep their
// values. An UPDATE adds no row, which is how a missing item shows: no row changes, and isWritten
// is false.
std::optional<ReplyWriter::ItemOutcome> ReplyWriter::itemWithoutPicture(const DataSetReply &reply,
                                                                        Position position)
{
    const QString update = R"(
        UPDATE Item SET ItemName = ?, Price = ?, Category = ?, Active = ?, Manifacturer = ?, Serial = ?,
            ParentItem = ?, MaxPrice = ?, MINPrice = ?, OutofStock = ?, BarCode = ?, Pallet = ?, Box = ?,
            ConsumerPrice = ?, Unit1 = ?, Unit2 = ?, Price2 = ?, Parent1 = ?, Parent2 = ?, Parent3 = ?,
            Parent4 = ?, Parent5 = ?, Parent6 = ?, SPrice1 = ?, SPrice2 = ?, SPrice3 = ?, SPrice4 = ?,
            SPrice5 = ?, ExternalCode = ?
        WHERE )" + m_itemCode.matches();

    std::optional<ItemOutcome> outcome;
    for (const DataSetRow &row : reply.rows("Table1")) {
        const double code = row.real("Code");
        const bool isWritten =
            m_db->execute(update,
                          Values{row.text("Name"), row.real("Price")} +
                              integers(row, {"Category", "Sts", "Mianifacturer", "Serial", "parentItem"}) +
                              itemDetails(row) + Values{code}) > 0;
        // Keeps the first item that was not found. With 5 written, 6 missing and 7 written, the
        // outcome is 6 and false, though 7 is updated all the same. If all are written, it is the
        // last one.
        if (!outcome || outcome->isWritten)
            outcome = {code, isWritten};
        if (!isWritten)
            continue;
        if (row.integer("Sts") == ItemDeletedMark)
            releaseChildren(code);
        log(tr("تحديث:") + row.text("Name") + "/  " + numberText(code) +
            progressText(position.counter, position.total));
    }
    return outcome;
}

// The row stays and only gets the deletion mark. The log line is added even when no item has this
// code, as the count of changed rows is not looked at.
void ReplyWriter::deleteItem(double code, Position position)
{
    m_db->execute("UPDATE Item SET Active = ? WHERE " + m_itemCode.matches(), {ItemDeletedMark, code});
    releaseChildren(code);
    log(tr("تم حذف صنف ") + numberText(code) + progressText(position.counter, position.total));
}

// Gives the items under this parent the mark for having none, so that they do not hang on a
// deleted item. Their own Active is left alone.
void ReplyWriter::releaseChildren(double parent)
{
    m_db->execute("UPDATE Item SET ParentItem = ? WHERE " + m_itemParent.matches(), {NoParentMark, parent});
}

// The first two tables are emptied even if the reply has no rows for them, and assortment() then
// fills in defaults of its own. The password differs: without a row in Table5 the stored one
// stays.
void ReplyWriter::settings(const DataSetReply &reply)
{
    // A member, so that it can still be read after an exception. It stays "1" through both
    // settings tables.
    m_settingsStage = "1";
    m_db->execute("DELETE FROM SalesManGeneralSettings");
    for (const DataSetRow &row : reply.rows("Table1")) {
        m_db->insert("SalesManGeneralSettings",
                     integers(row, {"SalesMan"}) + reals(row, {"MinOrderTotal", "MinItemCount"}) +
                         integers(row, {"QR", "GPS", "PrintOnline", "Signature", "ModifyPrice",
                                        "CustomerBalance", "StatementAccount", "CustomerRating", "Payments",
                                        "Invoice", "AddNewCustomers"}));
        log(tr("تحديث: الاعدادات العامة ") + row.text("SalesMan"));
    }

    m_db->execute("DELETE FROM SalesmanGeneral");
    for (const DataSetRow &row : reply.rows("Table2")) {
        m_db->insert("SalesmanGeneral",
                     integers(row, {"SalesMan", "MainTarget", "FromDate", "ToDate", "Sts"}));
        log(tr("تحديث:اللاهداف ") + row.text("SalesMan"));
    }

    assortment(reply.rows("Table3"));

    if (const QList<DataSetRow> rows = reply.rows("Table5"); !rows.isEmpty()) {
        const QString password = rows.last().text("Password");
        // The last row counts. A null password is passed on as null, because hashing it would give
        // the hash of an empty password.
        m_db->execute("UPDATE DeviceInfo SET Password = ?",
                      {password.isNull() ? password : hashedPassword(password)});
        m_settingsStage = "5";
    }
}

void ReplyWriter::assortment(const QList<DataSetRow> &rows)
{
    m_db->execute("DELETE FROM SalesManItemTarget");
    if (rows.isEmpty()) {
        // Each item on the device gets a row with 0 in the eight columns after its code. It reads
        // Item as it stands, so items written later get no row from it.
        m_db->execute("INSERT INTO SalesManItemTarget SELECT ?, ItemCode, 0, 0, 0, 0, 0, 0, 0, 0 FROM Item",
                      {m_device});
        m_settingsStage = "4";
    }
    Statement insert = m_db->prepare("INSERT INTO SalesManItemTarget VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const DataSetRow &row : rows) {
        // The item's code whole: wrapped to 32 bits, a bar code would join no item.
        insert.execute(integers(row, {"SalesMan"}) + Values{std::trunc(row.real("ItemCode"))} +
                       integers(row, {"TargetAmount", "FromDate", "ToDate", "Sts", "Unit", "Vat",
                                      "SpecialPrice", "MinQTY"}));
        log(tr("تحديث اعدادات صنف ") + row.text("ItemCode"));
        // Set after each row, so a failure at the first one leaves the stage where settings() had
        // put it.
        m_settingsStage = "5";
    }
}

void ReplyWriter::codesAndNames(const char *table, const DataSetReply &reply)
{
    // A table's name cannot be bound as a value, so it is joined to the SQL, and the callers pass
    // fixed names. The delete does not depend on the reply's rows: an empty reply empties the
    // table.
    m_db->execute(QStringLiteral("DELETE FROM ") + table);
    for (const DataSetRow &row : reply.rows("Table")) {
        m_db->insert(table, {row.integer("Code"), row.text("Name")});
        log(tr("تحديث: ") + row.text("Name"));
    }
}

void ReplyWriter::warehouses(const DataSetReply &reply)
{
    codesAndNames("WareHouses", reply);
    // Comes after codesAndNames(), which replaces every row of WareHouses, so that it works on the
    // new list.
    writeMainWarehouse(*m_db);
}

void ReplyWriter::targets(const DataSetReply &reply)
{
    m_db->execute("DELETE FROM ItemTargets");
    for (const DataSetRow &row : reply.rows("Table"))
        m_db->insert("ItemTargets", {row.real("ItemCode"), row.text("Special")});
}

void ReplyWriter::notes(const DataSetReply &reply)
{
    constexpr int noCustomer = 0;
    // Notes are added to those already there. On an empty table max() is NULL and ifnull() gives
    // 0; with 41 as the highest code, the new notes get 42, 43 and so on.
    qint64 code = m_db->value("SELECT ifnull(max(Code) + 1, 0) FROM MyCustomerNotes").toLongLong();
    for (const DataSetRow &row : reply.rows("Table")) {
        m_db->insert("MyCustomerNotes", {code++, row.text("Msg"), row.text("Dat"), noCustomer});
        log(tr("تحديث: ملاحظات الزبائن"));
    }
}

void ReplyWriter::bonuses(const DataSetReply &reply)
{
    // Emptied once before the loop: deleting item by item inside it would leave only the last row
    // of an item that comes with several.
    m_db->execute("DELETE FROM Bonses");
    for (const DataSetRow &row : reply.rows("Table")) {
        m_db->insert("Bonses", {row.real("ItemCode"), row.text("Amount"), row.text("Bonose")});
        log(tr("تحديث: بوانص"));
    }
}
