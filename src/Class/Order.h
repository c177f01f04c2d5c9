// The open sales document, and the rules for its lines that every screen shares.
#pragma once

#include "Codes.h"
#include "Header.h"
#include "Offers.h"
#include "StockTrans.h"

#include <QList>

struct OrderClass {
    /// A stored document was loaded for change.
    bool edit = false;
    Header Hdr;
    QList<StockTrans> Stock;
    QList<Offers> Offer;
    /// Set by sortLines(), and honoured by addLine() from then on.
    bool sortedBySerial = false;
};

namespace Order {
inline OrderClass Ord;
} // namespace Order

/// The value of both units' quantities; the bonus is free.
double lineValue(const StockTrans &line);

/// Uncut, and always worked out afresh from the lines' quantities and prices.
double orderTotal(const OrderClass &order);

/// The position of the item's first line, or -1.
qsizetype findLine(const OrderClass &order, double itemCode);

void addLine(OrderClass &order, const StockTrans &line);

/// Orders the lines by Serial for the rest of the document's life.
void sortLines(OrderClass &order);
