/*
 * Carries out maintenance on the local database and keeps one text, m_text, as both the script to
 * run and the place for outcomes. Work handed to report() ends in a success text or in the message
 * of a DatabaseError. The fill methods only put a statement into the text; it is not executed
 * until run() is called.
 */
#include "SqlOperations.h"

#include "Connection.h"
#include "Database.h"
#include "Documents.h"
#include "Http.h"
#include "Schema.h"
#include "Screen.h"

void SqlOperations::run()
{
    // Either outcome overwrites the typed script, so a second run needs it entered again.
    report("-----Done", "", [this] {
        // On a connection of its own: a typed BEGIN or PRAGMA must not linger under the salesman's saves.
        Database(Connection::Connection).executeScript(m_text);
    });
}

void SqlOperations::createAndRebuild()
{
    if (refusedWhileAwaited())
        return;
    // The order matters: a DatabaseError from the tables or the rebuild ends the work before the
    // settings are replaced by their defaults.
    report("---------Done New \n", "-----", [] {
        createTables(database());
        UpdateDb(database(), Rebuild::Always);
        database().transaction([] {
            database().execute("DELETE FROM Settings");
            writeDefaultSettings(database());
        });
    });
}

void SqlOperations::rebuild()
{
    if (refusedWhileAwaited())
        return;
    report("Done", "-----", [] { UpdateDb(database(), Rebuild::Always); });
}

void SqlOperations::dropTables()
{
    // Each table has its own report(), so a failed drop does not stop the rest. Success leaves the
    // text as it was and failures add up: with "x" in the box, errors "a" and "b" leave "xab".
    for (const QString table :
         {"Categories", "Manifacturer", "Settings", "Item", "Customers", "Header", "StockTransactions",
          "DeviceInfo", "TblTransactions", "SalesManGeneralSettings", "SalesmanGeneral", "SalesManCustomers",
          "SalesManItemTarget", "OfferHeader", "CTransactions", "OfferTrans", "SyncLog", "ChequeTrans",
          "MyNotes"})
        report(m_text, m_text, [&] { database().execute("DROP TABLE " + table); });
}

void SqlOperations::clearDocuments()
{
    tryWrite(tr("تعذّر حذف المستندات، ولم يُحذف منها شيء."), [] { deleteAllDocuments(database()); });
}

void SqlOperations::fillDeleteLocalCustomers()
{
    show("Delete from  Customers where sts=1");
}

void SqlOperations::fillWholeAssortment()
{
    show("insert into SalesManItemTarget select 4, ItemCode,0,' ',' ',0,0,0,0,0 from item");
}

void SqlOperations::openItems()
{
    push(Screen::Items);
}

void SqlOperations::openCustomers()
{
    push(Screen::Customers);
}

void SqlOperations::openCategories()
{
    push(Screen::Categories);
}

bool SqlOperations::refusedWhileAwaited()
{
    // A rebuild renumbers the rows, which the download follows by their rowid.
    const bool isAwaited = Http::isBusy();
    if (isAwaited)
        show(Http::awaitedText());
    return isAwaited;
}

void SqlOperations::show(const QString &text)
{
    m_text = text;
    emit textChanged();
}

void SqlOperations::report(const QString &success, const QString &beforeFailure,
                           const std::function<void()> &work)
{
    // Only a DatabaseError becomes text; another exception passes on to the caller.
    try {
        work();
        show(success);
    } catch (const DatabaseError &error) {
        show(beforeFailure + error.message());
    }
}
