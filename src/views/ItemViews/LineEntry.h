// The rules by which an entry makes, changes and removes a line of the open document.
#pragma once

#include "Order.h"

/// The points in which the entry screens differ.
struct LineRules {
    /// Without it, a line's second unit is neither changed nor counted.
    bool hasSecondUnit = false;
    bool cutsNewTotal = false;
    bool cutsChangedTotal = true;
    bool cutsFooter = true;
    double parentOfNewLines = unsetNumber;
};

/// Writes the entered values into the item's line; an entry without any quantity removes it.
/// Says whether the document holds, or held, such a line.
bool AddItem(OrderClass &order, const StockTrans &entry, const LineRules &rules);

/// The stock check: whether the balance allows the entry's quantity and bonus.
bool CheQTY(const Header &document, double balance, const StockTrans &entry);

/// What a failed stock check does: the item's line stays, without quantity, bonus and remark.
void refuseLine(OrderClass &order, double itemCode);

double footerTotal(const OrderClass &order, const LineRules &rules);
