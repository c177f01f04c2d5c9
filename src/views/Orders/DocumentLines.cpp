/*
 * Turns the stock lines of the shared document Order::Ord into grid rows, all at once in load or
 * one at a time in refresh.
 */
#include "DocumentLines.h"

#include "Order.h"

namespace {

Row rowOf(const StockTrans &line)
{
    // Names and values are paired by position, so both lists must change together.
    static const QByteArrayList columns{"ItemCode", "ItemName", "QTY",     "Bonos",
                                        "Price",    "QTY1",     "Remarks", "Total"};
    return {columns,
            {line.ItemCode, line.ItemName, line.QTY, line.Bonos, line.Price, line.QTY1, line.Remarks,
             lineValue(line)}};
}

} // namespace

DocumentLines::DocumentLines()
    : RowModel{"ItemCode", "ItemName", "QTY", "Bonos", "Price", "QTY1", "Remarks", {"Total", cutText}}
{
}

void DocumentLines::load()
{
    // Sorts the document itself, so grid row n stays Stock[n], which refresh relies on.
    sortLines(Order::Ord);
    Rows rows;
    for (const StockTrans &line : std::as_const(Order::Ord.Stock))
        rows.append(rowOf(line));
    setRows(std::move(rows));
}

void DocumentLines::refresh(int row)
{
    setRow(row, rowOf(Order::Ord.Stock.at(row)));
}
