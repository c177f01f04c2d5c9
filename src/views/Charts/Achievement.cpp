/*
 * Sums the stored lines per item into TEMP tables, one for each Achieved value, and ties them to
 * the revision of StockTransactions and Header. achievedPerItem() brings one table up to date and
 * returns its name for use in a query. prepareAchievements() makes at most one table a call, so
 * its caller repeats it until it returns false.
 */
#include "Achievement.h"

#include "Database.h"
#include "ItemFacts.h"

#include <array>

namespace {

/// What the reports show when they open; a filter's sums are made when it is first chosen.
constexpr std::array shownFirst = {Achieved::QuantityWithBonus, Achieved::Value};

// The enum's number is part of the name: Quantity is 1, so its table is Achieved1.
QString tableOf(Achieved achieved)
{
    return QStringLiteral("Achieved%1").arg(static_cast<int>(achieved));
}

QString queryOf(Achieved achieved)
{
    const char *measure = achieved == Achieved::QuantityWithBonus ? "QTY + Bonos"
                          : achieved == Achieved::Quantity        ? "QTY"
                                                                  : "QTY * Price";
    // Code and Type are compared as a pair, so a line is not counted because of a header of
    // another type with the same code.
    const char *filter = achieved == Achieved::ValueOfAll
                             ? ""
                             : "WHERE (Code, Type) IN (SELECT Code, Type FROM Header WHERE Warehouse2 = 1)";
    return QStringLiteral("SELECT ItemCode, sum(%1) AS Collect FROM StockTransactions %2 GROUP BY ItemCode")
        .arg(measure, filter);
}

QVariantList versionOf(Database &db)
{
    return {db.revision({"StockTransactions", "Header"})};
}

} // namespace

QString achievedPerItem(Database &db, Achieved achieved)
{
    keepCurrent(db, tableOf(achieved), versionOf(db), queryOf(achieved));
    return "temp." + tableOf(achieved);
}

bool prepareAchievements(Database &db)
{
    const QVariantList version = versionOf(db);
    for (const Achieved achieved : shownFirst) {
        if (db.tempVersion(tableOf(achieved)) != version) {
            keepCurrent(db, tableOf(achieved), version, queryOf(achieved));
            return true;
        }
    }
    return false;
}
