// The tables of Vendaro.db. The file is a format: names, column order and column count are binding,
// because most inserts, a data file's among them, give their values by position.
#pragma once

#include <span>

struct Table {
    const char *name;
    const char *columns;
};

/// Every table in its latest shape, in creation order.
std::span<const Table> tables();

/// A stored line's quantity with the pieces of its boxes, whose number Price2 holds; NULL where QTY is and
/// there are no boxes.
inline constexpr const char *wholeQuantity =
    "iif(Price2 * Equivalance, ifnull(QTY, 0) + Price2 * Equivalance, QTY)";
