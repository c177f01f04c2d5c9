// Stored documents as they leave the device, by upload or by export, and marking those that have arrived.
#pragma once

#include "Row.h"

class Database;

struct OutgoingDocument {
    /// The columns of Header, with the customer's Name, Telephone and Address and the WarehouseName.
    Row header;
    /// The line table's columns that leave the device. Goods lines also have ItemName, BarCode and WholeQTY,
    /// the quantity of both units in first units.
    Rows lines;

    int code() const { return header.integer("Code"); }
};

using OutgoingDocuments = QList<OutgoingDocument>;

/// What the lines bring of their items. Names need the items' copy, and bar codes lie behind the items'
/// pictures, which are slow to read.
enum class ItemDetails { None, Names, NamesAndBarCodes };

/// The unsent documents with these codes, in that order. Each is there once with all its lines, whatever rows
/// its customer, items and warehouse have; what has no row gives NULL.
OutgoingDocuments loadOutgoing(Database &db, const QString &type, const QList<int> &codes,
                               ItemDetails details = ItemDetails::Names);

enum class Disposal { Mark, MarkKeepingSignature, Delete };

/// Takes the documents off the unsent list, all or nothing. One that has been changed since it was loaded, or
/// whose code another document has taken, stays: nobody has received that one. Returns how many were taken
/// off.
qsizetype dispose(Database &db, const QString &type, const OutgoingDocuments &delivered, Disposal disposal);
