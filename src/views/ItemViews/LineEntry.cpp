/*
 * Applies one entry to an order's lines, checks it against the stock and adds up the footer. The
 * caller's LineRules decide whether boxes count and where totals are cut, so AddItem() and
 * footerTotal() need the same rules for lines and footer to agree.
 */
#include "LineEntry.h"

namespace {

// Without the second unit, 3 at 2.5 is worth 7.5, whatever boxes the line holds.
double valueOf(const StockTrans &line, const LineRules &rules)
{
    return rules.hasSecondUnit ? lineValue(line) : denoised(line.QTY * line.Price);
}

void takeValues(StockTrans &line, const StockTrans &entry, const LineRules &rules)
{
    line.QTY = cut2(entry.QTY);
    line.Price = cut2(entry.Price);
    line.Remarks = entry.Remarks;
    if (rules.hasSecondUnit) {
        line.Equivalance = cut2(entry.Equivalance);
        line.QTY1 = cut2(entry.QTY1);
    }
}

bool removes(const StockTrans &entry, const StockTrans &line, const LineRules &rules)
{
    if (entry.QTY != 0 || entry.Bonos != 0)
        return false;
    // Where boxes can be entered, 0 pieces with 2 boxes is still a line.
    if (rules.hasSecondUnit)
        return entry.QTY1 == 0;
    // A line of boxes alone looks empty on this screen; changing its price or remark must not drop it.
    return line.QTY1 == 0 || line.QTY != 0 || line.Bonos != 0;
}

} // namespace

bool AddItem(OrderClass &order, const StockTrans &entry, const LineRules &rules)
{
    const qsizetype position = findLine(order, entry.ItemCode);
    if (position < 0) {
        StockTrans line = entry;
        if (removes(entry, {}, rules))
            return false;
        takeValues(line, entry, rules);
        line.Total = rules.cutsNewTotal ? cut2(valueOf(entry, rules)) : valueOf(entry, rules);
        line.ParentItem = rules.parentOfNewLines;
        addLine(order, line);
    } else if (removes(entry, order.Stock[position], rules)) {
        order.Stock.removeAt(position);
    } else {
        // Each line with this code takes the values, not only the first one found.
        for (StockTrans &line : order.Stock) {
            if (line.ItemCode != entry.ItemCode)
                continue;
            takeValues(line, entry, rules);
            line.Bonos = cut2(entry.Bonos);
            // Worked out last, from the values that were just cut.
            line.Total = rules.cutsChangedTotal ? cut2(valueOf(line, rules)) : valueOf(line, rules);
        }
    }
    return true;
}

bool CheQTY(const Header &document, double balance, const StockTrans &entry)
{
    // Orders and returns are not checked, and a balance of 0 sets no limit. Otherwise a balance of
    // 5 allows 4 and a bonus of 1, but not 4 and 2.
    if (document.Type == DocumentType::Order || document.Type == DocumentType::Return || balance == 0)
        return true;
    return !(denoised(balance) < denoised(entry.QTY + entry.Bonos));
}

void refuseLine(OrderClass &order, double itemCode)
{
    const qsizetype position = findLine(order, itemCode);
    if (position < 0)
        return;
    StockTrans &line = order.Stock[position];
    line.QTY = 0;
    line.Bonos = 0;
    line.Remarks = "";
}

double footerTotal(const OrderClass &order, const LineRules &rules)
{
    // Summed from the lines' quantities and prices, not from their stored Total, and cut at most
    // once, at the end.
    Sum total;
    for (const StockTrans &line : order.Stock)
        total += valueOf(line, rules);
    return rules.cutsFooter ? cut2(total.value()) : total.value();
}
