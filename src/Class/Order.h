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
    /// The salesman has said that he leaves it unsaved.
    bool left = false;
};

namespace Order {
inline OrderClass Ord;
} // namespace Order

/// An order, return, invoice or count that is open and that the salesman has not left. A visit is none.
bool isBeingEntered(const OrderClass &order);

/// The value of both units' quantities; the bonus is free.
double lineValue(const StockTrans &line);

/// Uncut, and always worked out afresh from the lines' quantities and prices.
double orderTotal(const OrderClass &order);

/// The position of the item's first line, or -1.
qsizetype findLine(const OrderClass &order, double itemCode);

/// The position of the item's own line, the one that the entry screens change, or -1. An offer's lines of
/// the item stand beside it and follow the offer alone.
qsizetype findEntryLine(const OrderClass &order, double itemCode);

void addLine(OrderClass &order, const StockTrans &line);

/// Orders the lines by Serial for the rest of the document's life.
void sortLines(OrderClass &order);

/// Whether the line holds a quantity, boxes or a bonus. A line of nothing is not kept, and never stored.
bool holdsGoods(const StockTrans &line);

/// The lines that storing a document writes, in their order.
QList<StockTrans> storableLines(const OrderClass &order);

/// The one way a line changes: it takes the entry's numbers and remark, and is removed when it is left
/// holding nothing. Says whether it stays.
bool changeLine(OrderClass &order, qsizetype position, const StockTrans &entry);

/// What an entry screen does with an item's entry: the item's own lines take it, or a new line is added when
/// it holds goods; an offer's lines are left alone. Says whether the item has its own line afterwards.
bool enterLine(OrderClass &order, const StockTrans &entry);

/// The pieces that the line takes from stock: its quantity, its bonus and the pieces in its boxes.
double goodsOf(const StockTrans &line);

/// Whether entries into the document are held to the salesman's stock: counts and invoices are.
bool checksStock(const Header &document);

/// The stock check: whether the balance, the salesman's stock without the document's own stored lines,
/// allows all that the entry takes. A balance of 0 is no stock that is known, and lets it pass.
bool CheQTY(const Header &document, double balance, const StockTrans &entry);

/// What a failed stock check does: the item's own lines keep no quantity, bonus, boxes and remark.
void refuseLine(OrderClass &order, double itemCode);
