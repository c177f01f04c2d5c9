#include "ItemFacts.h"

#include "SearchText.h"

namespace {

/// Few enough not to hold up a frame.
constexpr int itemsPerSlice = 250;

// SearchName is the name that searches read: its digits are Western, as a typed search's are.
const QString facts = QStringLiteral(R"(
    SELECT rowid AS ItemRow, ItemCode, ItemName, Price, Category, Active, Manifacturer, Serial, ParentItem,
           Balance, OutofStock, Box, Parent1, Parent2, Parent3, Parent4, Parent5, Parent6,
           ItemCode IN (SELECT ItemCode FROM AssignedItems) AS Assigned, %1 AS SearchName
    FROM Item )")
                          .arg(westernDigitsOf("ItemName"));

/// Says whether the table was made again.
bool keepTable(Database &db, const QString &table, const QVariantList &version, const QString &select,
               const Values &values)
{
    QVariantList &made = db.tempVersion(table);
    if (made == version)
        return false;
    made.clear();
    db.execute("DROP TABLE IF EXISTS temp." + table);
    db.execute(QStringLiteral("CREATE TEMP TABLE %1 AS %2").arg(table, select), values);
    db.execute(QStringLiteral("CREATE INDEX temp.%1ByCode ON %1 (ItemCode)").arg(table));
    made = version;
    return true;
}

/// Brings the copy of Item up to date, row by row where it can, and then copies up to `limit` further rows.
/// Says whether any may be left.
bool copyItems(Database &db, int limit)
{
    const bool isReassigned = keepTable(db, "AssignedItems", {db.revision({"SalesManItemTarget"})},
                                        "SELECT ItemCode FROM SalesManItemTarget", {});
    // The rowid up to which Item has been copied; the rows past it are copied in slices.
    const QVariantList copied = db.tempVersion("ItemFacts");
    qint64 last = copied.value(0).toLongLong();
    const Database::RowChanges changes = db.takeRowChanges("Item");
    if (changes.isWhole || copied.isEmpty()) {
        db.execute("DROP TABLE IF EXISTS temp.ItemFacts");
        db.execute("CREATE TEMP TABLE ItemFacts AS " + facts + "LIMIT 0");
        // Of a code that stands twice the later row counts, so ItemRow orders each code's entries.
        db.execute("CREATE INDEX temp.ItemFactsByCode ON ItemFacts (ItemCode, ItemRow)");
        // A category or a manufacturer tapped lists its own rows without reading all the others.
        db.execute("CREATE INDEX temp.ItemFactsByCategory ON ItemFacts (Category)");
        db.execute("CREATE INDEX temp.ItemFactsByManufacturer ON ItemFacts (Manifacturer)");
        // And a letter the rows whose names begin with it: LIKE, which ignores the case of Latin letters,
        // reads a prefix from an index that ignores it too.
        db.execute("CREATE INDEX temp.ItemFactsByName ON ItemFacts (SearchName COLLATE NOCASE)");
        last = 0;
    } else {
        if (isReassigned)
            db.execute("UPDATE ItemFacts SET Assigned = ItemCode IN (SELECT ItemCode FROM AssignedItems)");
        if (!changes.rows.isEmpty()) {
            const QString rows = jsonList(changes.rows);
            db.execute("DELETE FROM ItemFacts WHERE ItemRow IN (SELECT value FROM json_each(?))", {rows});
            db.execute("INSERT INTO ItemFacts " + facts +
                           "WHERE rowid IN (SELECT value FROM json_each(?)) AND rowid <= ? ORDER BY rowid",
                       {rows, last});
        }
    }

    const int added = db.execute("INSERT INTO ItemFacts " + facts + "WHERE rowid > ? ORDER BY rowid LIMIT ?",
                                 {last, limit});
    if (added > 0)
        last = db.value("SELECT ItemRow FROM ItemFacts ORDER BY rowid DESC LIMIT 1").toLongLong();
    db.tempVersion("ItemFacts") = {last};
    return added == limit;
}

} // namespace

void keepCurrent(Database &db, const QString &table, const QVariantList &version, const QString &select,
                 const Values &values)
{
    keepTable(db, table, version, select, values);
}

void keepItemsCurrent(Database &db)
{
    copyItems(db, std::numeric_limits<int>::max());
}

bool prepareItemLists(Database &db)
{
    return copyItems(db, itemsPerSlice);
}
