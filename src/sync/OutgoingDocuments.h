// Stored documents as they leave the device, by upload or by export, and marking those that have arrived.
#pragma once

#include "Row.h"

#include <array>
#include <functional>
#include <optional>

class Database;
class StatementRow;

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

/// What loadOutgoing() reads, for a reader that keeps less of it: the headers by code, and each line where
/// the statement stands, in the order of the file. A document's lines go in the order of their numbers by
/// sortsBefore(), and of the file where those are equal; a receipt's lines have no number.
QHash<int, Row> outgoingHeaders(Database &db, const QString &type, const QList<int> &codes);
void forEachOutgoingLine(Database &db, const QString &type, const QList<int> &codes, ItemDetails details,
                         const std::function<void(const StatementRow &)> &visit);

struct NamedItem {
    /// The item's rowid in Item.
    qint64 row = 0;
    /// Where its name stands in ItemNames::text, in UTF-8; a null name stands nowhere.
    qsizetype from = -1;
    qsizetype size = 0;
};
/// The names in the items' copy by code, for many lines, whose items cost more to look up one by one than to
/// read all at once. Only whole-number codes, which no other code equals; of a code that stands twice the
/// later row counts.
struct ItemNames {
    QHash<qint64, NamedItem> byCode;
    /// The names one after the other, which cost much less to make and to free than a string each.
    QByteArray text;

    /// As a Row of the item's line shows it: the text, or null.
    std::optional<QByteArrayView> nameOf(qint64 code) const;
};
ItemNames itemNamesByCode(Database &db);

/// What the salesman entered, without what is looked up in other tables: these columns of the header, and
/// then of each line in order. The customer's code is left out: it changes when his code is changed, and the
/// document that the server holds is the same.
inline constexpr std::array headerContentColumns = {"Dat",     "Tim",      "OutTime",
                                                    "Remarks", "Discount", "Warehouse2"};
inline constexpr std::array lineContentColumns = {"ItemCode", "QTY",     "Bonos",  "Price",
                                                  "Price2",   "Remarks", "Amount", "CheqNo"};
/// By the documents' codes.
using DocumentContents = QHash<int, QVariantList>;
DocumentContents contentsOf(const OutgoingDocuments &documents);

enum class Disposal { Mark, MarkKeepingSignature, Delete };

/// Takes the documents off the unsent list, all or nothing. One that has been changed since its content was
/// read, or whose code another document has taken, stays: nobody has received that one. Returns how many were
/// taken off.
qsizetype dispose(Database &db, const QString &type, const DocumentContents &delivered, Disposal disposal);
qsizetype dispose(Database &db, const QString &type, const OutgoingDocuments &delivered, Disposal disposal);
