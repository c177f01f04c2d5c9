/*
 * Lists the targeted items with target, achieved sum and progress, under one filter at a time.
 * Choosing a manufacturer or a kind unmarks the other list and reloads; read() then derives the
 * filter from whichever list has a current row. The subclass's achieved() decides from that filter
 * which sums are joined.
 */
#include "TargetReport.h"

#include "DashCust.h"
#include "Database.h"
#include "ItemFacts.h"
#include "Numbers.h"

namespace {

enum Kind { Strategic = 1, General = 2, Every = 3 };

QVariant amountLeft(const Row &item)
{
    // Never negative: a target of 10 with 12 collected leaves 0.
    return computedText(std::max(0.0, item.number("TargetAmount") - item.number("Collect")));
}

QVariant progress(const Row &item)
{
    const double target = item.number("TargetAmount");
    // A fraction that may pass 1, as 12 of 10 gives 1.2. A target of 0 gives 0 instead of a
    // division by zero.
    return target > 0 ? item.number("Collect") / target : 0;
}

} // namespace

TargetReport::TargetReport()
    : RowsView({"ItemCode",
                "ItemName",
                "TargetAmount",
                {"Collect", computedText},
                "Value",
                {"AmountLeft", amountLeft},
                {"Progress", progress}})
{
    for (const DashCust &kind :
         {DashCust{{}, tr("اهداف استراتيجية"), Strategic}, DashCust{{}, tr("اهداف عامة"), General},
          DashCust{{}, tr("كافة الاصناف"), Every}})
        m_kinds.append(kind.toRow());
}

void TargetReport::chooseManufacturer(int row)
{
    m_kinds.setCurrentRow(-1);
    m_manufacturers.setCurrentRow(row);
    reload();
}

void TargetReport::chooseKind(int row)
{
    m_manufacturers.setCurrentRow(-1);
    m_kinds.setCurrentRow(row);
    reload();
}

void TargetReport::activate()
{
    m_manufacturers.clear();
    // Unmarks both lists, so each activation starts with the unfiltered report.
    chooseKind(-1);
    m_manufacturers.setRows(database().rows("SELECT Code, Name FROM Manifacturer"));
}

Rows TargetReport::read() const
{
    Filter filter = Filter::None;
    QString restriction;
    Values values;
    if (m_manufacturers.currentRow() >= 0) {
        filter = Filter::Manufacturer;
        restriction = "WHERE I.Manifacturer = ?";
        values = {m_manufacturers.current().value("Code")};
    } else if (m_kinds.currentRow() >= 0) {
        filter = Filter::Kind;
        // Every adds no restriction, yet the filter stays Kind, which can change the sums:
        // TargetsAmount then takes ValueOfAll, not Value as with no filter.
        if (const int kind = m_kinds.current().integer("Code"); kind != Every) {
            restriction = "JOIN ItemTargets K ON K.ItemCode = T.ItemCode WHERE K.Special = ?";
            // Strategic selects Special = 1 and General selects Special = 0.
            values = {kind == Strategic};
        }
    }
    keepItemsCurrent(database());
    // The restriction goes in after the last join, so it may begin with either JOIN or WHERE.
    const QString sql = R"(
        SELECT T.ItemCode, I.ItemName, T.TargetAmount, ifnull(A.Collect, 0) AS Collect,
               round(ifnull(A.Collect, 0), 2) AS Value
        FROM SalesManItemTarget T CROSS JOIN ItemFacts I ON I.ItemCode = T.ItemCode
        LEFT JOIN %1 A ON A.ItemCode = T.ItemCode %2)";
    return database().rows(sql.arg(achievedPerItem(database(), achieved(filter)), restriction), values);
}
