#include "Order.h"

#include <algorithm>

double lineValue(const StockTrans &line)
{
    return denoised(line.QTY * line.Price + line.QTY1 * line.Equivalance * line.Price);
}

double orderTotal(const OrderClass &order)
{
    Sum total;
    for (const StockTrans &line : order.Stock)
        total += lineValue(line);
    return total.value();
}

qsizetype findLine(const OrderClass &order, double itemCode)
{
    const auto line = std::ranges::find(order.Stock, itemCode, &StockTrans::ItemCode);
    return line == order.Stock.end() ? -1 : line - order.Stock.begin();
}

void addLine(OrderClass &order, const StockTrans &line)
{
    const auto &lines = std::as_const(order.Stock);
    const auto place = order.sortedBySerial
                           ? std::ranges::upper_bound(lines, line.Serial, {}, &StockTrans::Serial)
                           : lines.end();
    order.Stock.insert(place, line);
}

void sortLines(OrderClass &order)
{
    std::ranges::stable_sort(order.Stock, {}, &StockTrans::Serial);
    order.sortedBySerial = true;
}
