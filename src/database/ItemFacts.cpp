#include "ItemFacts.h"

namespace {

/// Few enough not to hold up a frame.
constexpr int itemsPerSlice = 250;

/// Copies up to `limit` further rows of Item, without their pictures. Says whether any may be left.
bool copyItems(Database &db, int limit)
{
    static const QString facts = R"(
        SELECT rowid AS ItemRow, ItemCode, ItemName, Price, Category, Active, Manifacturer, Serial, ParentItem,
               Balance, OutofStock, Box, Parent1, Parent2, Parent3, Parent4, Parent5, Parent6,
               ItemCode IN (SELECT ItemCode FROM AssignedItems) AS Assigned
        FROM Item )";

    const QVariantList version{db.revision({"Item", "SalesManItemTarget"})};
    keepCurrent(db, "AssignedItems", version, "SELECT ItemCode FROM SalesManItemTarget");
    keepCurrent(db, "ItemFacts", version, facts + "LIMIT 0");
    const qint64 lastCopied =
        db.value("SELECT ItemRow FROM ItemFacts ORDER BY rowid DESC LIMIT 1").toLongLong();
    return db.execute("INSERT INTO ItemFacts " + facts + "WHERE rowid > ? ORDER BY rowid LIMIT ?",
                      {lastCopied, limit}) == limit;
}

} // namespace

void keepCurrent(Database &db, const QString &table, const QVariantList &version, const QString &select,
                 const Values &values)
{
    static QHash<QString, QVariantList> versions;
    if (versions.value(table) == version)
        return;
    versions.remove(table);
    db.execute("DROP TABLE IF EXISTS temp." + table);
    db.execute(QStringLiteral("CREATE TEMP TABLE %1 AS %2").arg(table, select), values);
    db.execute(QStringLiteral("CREATE INDEX temp.%1ByCode ON %1 (ItemCode)").arg(table));
    versions.insert(table, version);
}

void keepItemsCurrent(Database &db)
{
    copyItems(db, std::numeric_limits<int>::max());
}

bool prepareItemLists(Database &db)
{
    return copyItems(db, itemsPerSlice);
}
