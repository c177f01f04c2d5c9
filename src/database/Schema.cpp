/*
 * Brings a database file to the table shapes listed in tables() and fills in the rows that must
 * exist. BuildDB() runs the steps in order: create missing tables, check that the file can be
 * written and read, rebuild outdated tables, then add default rows. A rebuild renames the live
 * table to a temporary name, creates it anew and moves the rows over. If a table under that
 * temporary name is already there, it is taken as the remains of an interrupted rebuild, and its
 * rows are merged back first.
 */
#include "Schema.h"

#include "Database.h"
#include "Tables.h"

#include <QStringList>

#include <algorithm>

namespace {

QString definitionOf(const QString &table)
{
    // The name must be listed in tables(), spelled exactly as there, because the match is used
    // directly.
    return std::ranges::find_if(tables(), [&](const Table &each) { return table == each.name; })->columns;
}

/// The table's columns as a definition would state them; empty when there is no such table.
QStringList shapeOf(Database &db, const QString &table)
{
    QStringList shape;
    // Each column becomes text such as "Price REAL DEFAULT 0", to be compared with the definition;
    // trim() removes the space left by a column without a type.
    db.forEach("SELECT trim(name || ' ' || type || ifnull(' DEFAULT ' || dflt_value, '')) AS definition "
               "FROM pragma_table_info(?)",
               {table}, [&](const Row &column) { shape.append(column.text("definition")); });
    return shape;
}

QStringList commonColumns(Database &db, const QString &first, const QString &second)
{
    QStringList columns;
    // The %w format doubles any quote inside a name, so the quoted result can be put straight into
    // SQL. Names are matched without regard to case, as SQLite itself treats them.
    db.forEach(R"(SELECT printf('"%w"', a.name) AS name FROM pragma_table_info(?) a
                  JOIN pragma_table_info(?) b ON a.name = b.name COLLATE NOCASE)",
               {first, second}, [&](const Row &column) { columns.append(column.text("name")); });
    return columns;
}

void moveRows(Database &db, const QString &from, const QString &to)
{
    // Columns found only in the source are lost with it, and columns found only in the target take
    // their defaults.
    const QString columns = commonColumns(db, from, to).join(',');
    db.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3").arg(to, columns, from));
    db.execute("DROP TABLE " + from);
}

/// An interrupted rebuild may have copied the leftover's rows already; those must not come back twice.
void dropCopiedRows(Database &db, const QString &leftover, const QString &table)
{
    // The columns that a rebuild adds took their defaults in the copy, so they say nothing about identity.
    static const QStringList added = {"ShowInReport", "PriceList", "SPrice1",      "SPrice2",       "SPrice3",
                                      "SPrice4",      "SPrice5",   "ExternalCode", "ChooseItemsRep"};
    QStringList same;
    for (const QString &column : commonColumns(db, leftover, table)) {
        // The names arrive in double quotes, which are cut off for the lookup. IS is used because,
        // unlike =, it also matches NULL with NULL; otherwise a copied row with an empty field
        // would be taken for a new one.
        if (!added.contains(column.mid(1).chopped(1), Qt::CaseInsensitive))
            same.append(QStringLiteral("old.%1 IS live.%1").arg(column));
    }
    db.execute(
        QStringLiteral("DELETE FROM %1 WHERE rowid IN (SELECT old.rowid FROM %1 old JOIN %2 live ON %3)")
            .arg(leftover, table, same.join(" AND ")));
}

void rebuildTable(Database &db, const QString &table, Rebuild rebuild)
{
    const QString temporary = QStringLiteral("_%1_old_20141209").arg(table);
    const QString definition = definitionOf(table);
    const bool hasLeftover = !shapeOf(db, temporary).isEmpty();
    // The comparison is textual: column order, types and defaults all count, only case does not,
    // and the definition must separate its columns by a comma and one space.
    const bool isLatest = shapeOf(db, table).join(", ").compare(definition, Qt::CaseInsensitive) == 0;
    // A leftover forces the rebuild even when the table already has the latest shape, since it may
    // hold rows found nowhere else.
    if (rebuild == Rebuild::WhereOutdated && isLatest && !hasLeftover)
        return;

    db.transaction([&] {
        const auto rename = [&](const QString &from, const QString &to) {
            db.execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(from, to));
        };
        const QString rescued = temporary + "_rescued";

        if (hasLeftover) {
            // The interrupted rebuild may have stopped after renaming the table, so there may be
            // no live table to compare with or rename.
            createTable(db, table);
            dropCopiedRows(db, temporary, table);
            // Frees the temporary name, which the live table takes next.
            rename(temporary, rescued);
        }
        rename(table, temporary);
        createTable(db, table);
        // The rescued rows go in before the live ones, so the live rows stay the later ones, which
        // matters for Settings, where the last row is read as the one in force.
        if (hasLeftover)
            moveRows(db, rescued, table);
        moveRows(db, temporary, table);

        if (table == u"Item")
            db.execute("UPDATE Item SET ExternalCode = ItemCode WHERE ifnull(ExternalCode, '') = ''");
    });
}

/// A start on a complete file has nothing to write, so a file that cannot take an order would pass unnoticed.
void checkUsable(Database &db)
{
    // Writing back the version number already there changes nothing, yet fails on a file that
    // cannot be written.
    db.execute(QStringLiteral("PRAGMA user_version = %1").arg(db.value("PRAGMA user_version").toInt()));
    for (const Table &table : tables())
        db.execute(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(table.name));
}

void writeDefaultRows(Database &db)
{
    // Each default is inserted only if its row is missing, so repeated starts neither add
    // duplicates nor overwrite settings.
    writeMainWarehouse(db);
    writeDefaultSettings(db);
    db.execute(R"(
        INSERT INTO SalesManGeneralSettings (SalesMan, MinOrderTotal, MinItemCount, QR, GPS, PrintOnline, Signature,
            ModifyPrice, CustomerBalance, StatementAccount, CustomerRating, Payments, Invoice, AddNewCustomers)
        SELECT 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1
        WHERE NOT EXISTS (SELECT 1 FROM SalesManGeneralSettings))");
    db.execute(R"(
        INSERT INTO DeviceInfo (ID, USERNAME, Password, WSDl, DPI, DeleteAfterSend, ExportFile, UseLastPrice, Master)
        SELECT 1, '', '', 1, 1, 1, 1, 0, 1
        WHERE NOT EXISTS (SELECT 1 FROM DeviceInfo))");
}

} // namespace

void createTable(Database &db, const QString &table)
{
    db.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(table, definitionOf(table)));
}

void createTables(Database &db)
{
    db.transaction([&] {
        for (const Table &table : tables())
            createTable(db, table.name);
    });
}

void UpdateDb(Database &db, Rebuild rebuild)
{
    for (const char *table : {"StockTransactions", "Customers", "Item", "Settings"})
        rebuildTable(db, table, rebuild);
}

void writeMainWarehouse(Database &db)
{
    db.execute("INSERT INTO WareHouses (Code, Name) SELECT 1, ? "
               "WHERE NOT EXISTS (SELECT 1 FROM WareHouses WHERE Code = 1)",
               {"المحزن الرئيسي"});
}

void writeDefaultSettings(Database &db)
{
    db.execute(R"(
        INSERT INTO Settings (Lang, ListViewCount, ShowUnit2, WebService, SendAfterSave, SendAfter, NotificationCode,
            OS, VAT, CatalogLisyView, Change, ShowInvoice, ShowPayment, DPI)
        SELECT 0, 2, 0, '', 0, 0, 0, 0, 0, 3, 0, 0, 0, 160
        WHERE NOT EXISTS (SELECT 1 FROM Settings))");
}

QString BuildDB(Database &db)
{
    // Creation and check share a transaction, so a failed check also takes back the tables just
    // created.
    db.transaction([&] {
        createTables(db);
        checkUsable(db);
    });

    QString report = "Done";
    try {
        // Tables rebuilt before the failing one keep their new shape, because each has its own
        // transaction.
        UpdateDb(db, Rebuild::WhereOutdated);
    } catch (const DatabaseError &error) {
        report = "-----" + error.message();
    }

    // Runs after the rebuild, so that Settings rows rescued from a leftover count as present and
    // get no default row beside them.
    db.transaction([&] { writeDefaultRows(db); });
    return report;
}
