#include "OutgoingDocuments.h"

#include "Codes.h"
#include "Database.h"
#include "Documents.h"
#include "ItemFacts.h"

#include <QStringList>

#include <algorithm>

namespace {

/// A list of codes as one bound value, for json_each().
QString jsonList(const QList<int> &codes)
{
    QStringList texts;
    for (const int code : codes)
        texts.append(QString::number(code));
    return '[' + texts.join(',') + ']';
}

QString lineQuery(Database &db, const QString &type, ItemDetails details)
{
    const QString chosen = "WHERE Type = ? AND Code IN (SELECT value FROM json_each(?))";
    if (type == DocumentType::Receipt)
        return "SELECT * FROM TblTransactions " + chosen + " ORDER BY rowid";

    // In the order of the file: each document's lines are then put in the order of their numbers, which costs
    // less than having SQLite sort them all.
    const QString sql = R"(
        SELECT Code, Type, L.ItemCode, QTY, Bonos, L.Price, Price2, Equivalance, Remarks, %1 AS ItemName,
               %2 AS BarCode, iif(Price2 * Equivalance, ifnull(QTY, 0) + Price2 * Equivalance, QTY) AS WholeQTY,
               LiNumber
        FROM StockTransactions L %3
        %4 ORDER BY L.rowid)";
    if (details == ItemDetails::None)
        return sql.arg("NULL", "NULL", "", chosen);

    keepItemsCurrent(db);
    return sql.arg("I.ItemName",
                   details == ItemDetails::NamesAndBarCodes
                       ? "(SELECT BarCode FROM Item WHERE rowid = I.ItemRow)"
                       : "NULL",
                   R"(LEFT JOIN ItemFacts I
            ON I.rowid = (SELECT rowid FROM ItemFacts WHERE ItemCode = L.ItemCode ORDER BY ItemRow DESC LIMIT 1))",
                   chosen);
}

/// As ORDER BY LiNumber, rowid orders the lines that the file gives in the order of their rowids.
void sortByNumber(Rows &lines)
{
    if (lines.isEmpty())
        return;
    const qsizetype place = lines.first().indexOf("LiNumber");
    const auto number = [place](const Row &line) -> const QVariant & { return line.values().at(place); };
    // They are mostly stored in that order already.
    if (!std::ranges::is_sorted(lines, sortsBefore, number))
        std::ranges::stable_sort(lines, sortsBefore, number);
}

/// What the salesman entered, without what is looked up in other tables. The customer's code is left out: it
/// changes when his code is changed, and the document that the server holds is the same.
QVariantList contentOf(const OutgoingDocument &document)
{
    QVariantList content;
    for (const char *column : {"Dat", "Tim", "OutTime", "Remarks", "Discount", "Warehouse2"})
        content.append(document.header.value(column));
    for (const Row &line : document.lines) {
        for (const char *column :
             {"ItemCode", "QTY", "Bonos", "Price", "Price2", "Remarks", "Amount", "CheqNo"})
            content.append(line.value(column));
    }
    return content;
}

} // namespace

OutgoingDocuments loadOutgoing(Database &db, const QString &type, const QList<int> &codes,
                               ItemDetails details)
{
    QHash<int, OutgoingDocument> found;
    // Of a customer who stands twice the later row counts; only the customers of these documents are grouped.
    db.forEach(R"(
        SELECT H.*, C.Name, C.Telephone, C.Address,
               (SELECT Name FROM WareHouses WHERE Code = H.Warehouse2) AS WarehouseName
        FROM Header H
        LEFT JOIN (SELECT Code, Name, Telephone, Address, max(rowid) FROM Customers
                   WHERE Code IN (SELECT CAST(Customer AS INTEGER) FROM Header
                                  WHERE Type = ?1 AND Code IN (SELECT value FROM json_each(?2)) AND Status = ?3)
                   GROUP BY Code) C
               ON C.Code = CAST(H.Customer AS INTEGER)
        WHERE H.Type = ?1 AND H.Code IN (SELECT value FROM json_each(?2)) AND H.Status = ?3 ORDER BY H.rowid)",
               {type, jsonList(codes), DocumentStatus::Unsent},
               [&](const Row &header) { found[header.integer("Code")].header = header; });
    db.forEach(lineQuery(db, type, details), {type, jsonList(codes)}, [&](const Row &line) {
        if (const auto document = found.find(line.integer("Code")); document != found.end())
            document->lines.append(line);
    });

    OutgoingDocuments documents;
    for (const int code : codes) {
        if (found.contains(code)) {
            documents.append(found.take(code));
            if (type != DocumentType::Receipt)
                sortByNumber(documents.last().lines);
        }
    }
    return documents;
}

qsizetype dispose(Database &db, const QString &type, const OutgoingDocuments &delivered, Disposal disposal)
{
    QHash<int, QVariantList> contents;
    for (const OutgoingDocument &document : delivered)
        contents.insert(document.code(), contentOf(document));

    QList<int> unchanged;
    db.transaction([&] {
        for (const OutgoingDocument &stored : loadOutgoing(db, type, contents.keys(), ItemDetails::None)) {
            if (contentOf(stored) == contents.value(stored.code()))
                unchanged.append(stored.code());
        }
        const auto apply = [&](const QString &statement) {
            db.execute(statement + " WHERE Type = ? AND Code IN (SELECT value FROM json_each(?))",
                       {type, jsonList(unchanged)});
        };
        if (disposal == Disposal::Delete) {
            apply("DELETE FROM Header");
            apply("DELETE FROM " + lineTable(type));
        } else {
            apply(disposal == Disposal::Mark ? "UPDATE Header SET Status = 1, Sign = ''"
                                             : "UPDATE Header SET Status = 1");
        }
    });
    return unchanged.size();
}
