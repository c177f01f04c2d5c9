// The rules by which an offer and its item lines enter and leave the open document.
#pragma once

#include "Order.h"
#include "Row.h"

/// Null when the document does not hold the offer.
const Offers *findOffer(const OrderClass &order, double code);

/// Takes or changes the offer. Its lines hold the quantities and bonuses of `items`, the rows of
/// offerItems(), times the offer's quantity.
void takeOffer(OrderClass &order, const Offers &offer, const Rows &items);

/// Removes the offer with all its lines.
void dropOffer(OrderClass &order, double code);

/// The value of the chosen offers at their own prices; lines are not counted.
double offersTotal(const OrderClass &order);
