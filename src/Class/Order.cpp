/*
 * Finds, adds, changes and drops the lines of a document in memory, and works out their value and
 * the goods they take. An entry comes in through enterLine, which adds a line with addLine or
 * hands each matching line to changeLine; refuseLine also ends in changeLine. There holdsGoods
 * decides whether the line stays. Positions hold only until the next insertion or removal.
 */
#include "Order.h"

#include <algorithm>
#include <cmath>
#include <iterator>

// Price is per first unit: QTY 2, QTY1 1, Equivalance 12 and Price 5 give 10 + 60 = 70.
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

namespace {

bool isEntryLineOf(const StockTrans &line, double itemCode)
{
    return line.ItemCode == itemCode && std::isnan(line.Offer);
}

} // namespace

qsizetype findEntryLine(const OrderClass &order, double itemCode)
{
    const auto line = std::ranges::find_if(
        order.Stock, [itemCode](const StockTrans &at) { return isEntryLineOf(at, itemCode); });
    return line == order.Stock.end() ? -1 : line - order.Stock.begin();
}

void addLine(OrderClass &order, const StockTrans &line)
{
    const auto &lines = std::as_const(order.Stock);
    // A line goes behind those of equal Serial: into 1, 3, 3, 5 a new 3 enters at position 3. The
    // binary search needs the order that sortLines made.
    const auto place = order.sortedBySerial
                           ? std::ranges::upper_bound(lines, line.Serial, {}, &StockTrans::Serial)
                           : lines.end();
    order.Stock.insert(place, line);
}

void sortLines(OrderClass &order)
{
    // Stable, so lines of equal Serial keep the order in which they were added.
    std::ranges::stable_sort(order.Stock, {}, &StockTrans::Serial);
    order.sortedBySerial = true;
}

bool holdsGoods(const StockTrans &line)
{
    const auto holds = [](double number) { return !std::isnan(number) && number != 0; };
    return holds(line.QTY) || holds(line.QTY1) || holds(line.Bonos);
}

bool isBeingEntered(const OrderClass &order)
{
    const QString &type = order.Hdr.Type;
    return order.Hdr.Status == DocumentStatus::Open && !order.left &&
           (type == DocumentType::Order || type == DocumentType::Return || type == DocumentType::Invoice ||
            type == DocumentType::Count);
}

QList<StockTrans> storableLines(const OrderClass &order)
{
    QList<StockTrans> lines;
    std::ranges::copy_if(order.Stock, std::back_inserter(lines), holdsGoods);
    return lines;
}

bool changeLine(OrderClass &order, qsizetype position, const StockTrans &entry)
{
    StockTrans &line = order.Stock[position];
    line.QTY = entry.QTY;
    line.Bonos = entry.Bonos;
    line.Price = entry.Price;
    line.QTY1 = entry.QTY1;
    line.Remarks = entry.Remarks;
    // An entry without a box size keeps the line's own; Total is worked out after this because it
    // depends on it.
    if (entry.Equivalance != 0)
        line.Equivalance = entry.Equivalance;
    line.Total = cut2(lineValue(line));
    if (holdsGoods(line))
        return true;
    // The reference line is dead from here, and later lines move down one position.
    order.Stock.removeAt(position);
    return false;
}

bool enterLine(OrderClass &order, const StockTrans &entry)
{
    if (findEntryLine(order, entry.ItemCode) < 0) {
        if (!holdsGoods(entry))
            return false;
        StockTrans line = entry;
        line.Total = cut2(lineValue(line));
        addLine(order, line);
        return true;
    }
    // Runs from the end because changeLine may remove the line, which shifts only positions
    // already visited.
    for (qsizetype position = order.Stock.size() - 1; position >= 0; --position) {
        if (isEntryLineOf(order.Stock.at(position), entry.ItemCode))
            changeLine(order, position, entry);
    }
    return findEntryLine(order, entry.ItemCode) >= 0;
}

double goodsOf(const StockTrans &line)
{
    // Unset numbers count as nothing here: QTY 5, unset Bonos, QTY1 2 and Equivalance 12 take 29.
    const auto number = [](double value) { return std::isnan(value) ? 0 : value; };
    return denoised(number(line.QTY) + number(line.Bonos) + number(line.QTY1) * number(line.Equivalance));
}

bool checksStock(const Header &document)
{
    return document.Type != DocumentType::Order && document.Type != DocumentType::Return;
}

bool CheQTY(const Header &document, double balance, const StockTrans &entry)
{
    if (!checksStock(document) || balance == 0)
        return true;
    // Taking exactly the balance passes; a negative balance refuses any entry that takes goods.
    return !(denoised(balance) < goodsOf(entry));
}

void refuseLine(OrderClass &order, double itemCode)
{
    for (qsizetype position = order.Stock.size() - 1; position >= 0; --position) {
        StockTrans entry = order.Stock.at(position);
        if (!isEntryLineOf(entry, itemCode))
            continue;
        // With all three amounts at zero, changeLine removes the line.
        entry.QTY = 0;
        entry.Bonos = 0;
        entry.QTY1 = 0;
        entry.Remarks = "";
        changeLine(order, position, entry);
    }
}
