/*
 * Loads unsent documents for delivery and afterwards deletes or marks those that have not changed
 * since. loadOutgoing joins the headers and the lines of one read; dispose loads the same codes
 * again and compares each with the content that contentsOf took from the delivered documents, so
 * one edited in between is left alone. itemNamesByCode stands apart and gathers the item names
 * into one lookup.
 */
#include "OutgoingDocuments.h"

#include "Codes.h"
#include "Database.h"
#include "Documents.h"
#include "ItemFacts.h"
#include "StoredDocuments.h"
#include "Tables.h"

#include <algorithm>

namespace {

// The placeholders are bound in this order: lowest code, highest code, the list as JSON, the type.
QString lineQuery(Database &db, const QString &type, ItemDetails details)
{
    // The codes first, and before them their range: they leave out most lines, and a range costs less than a
    // list, which costs less than comparing the type.
    const QString chosen =
        "WHERE Code BETWEEN ? AND ? AND Code IN (SELECT value FROM json_each(?)) AND Type = ?";
    if (type == DocumentType::Receipt)
        return "SELECT * FROM TblTransactions " + chosen + " ORDER BY rowid";

    // In the order of the file: each document's lines are then put in the order of their numbers, which costs
    // less than having SQLite sort them all.
    const QString sql = QStringLiteral(R"(
        SELECT Code, Type, L.ItemCode, QTY, Bonos, L.Price, Price2, Equivalance, Remarks, %1 AS ItemName,
               %2 AS BarCode, )") +
                        wholeQuantity + R"( AS WholeQTY, LiNumber
        FROM StockTransactions L %3
        %4 ORDER BY L.rowid)";
    // The name and bar code columns stay in the result as NULL, so goods lines have the same
    // columns whatever the details.
    if (details == ItemDetails::None)
        return sql.arg("NULL", "NULL", "", chosen);

    keepItemsCurrent(db);
    // The join picks the highest ItemRow for a code, so an item stored at rows 4 and 9 gives its
    // line once, with the name from row 9. A line whose item is unknown is kept, with a NULL name.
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

// Flat, with the header's columns first and then each line's in order, so an added or removed line
// makes two lists differ just as a changed value does.
QVariantList contentOf(const OutgoingDocument &document)
{
    QVariantList content;
    for (const char *column : headerContentColumns)
        content.append(document.header.value(column));
    for (const Row &line : document.lines) {
        for (const char *column : lineContentColumns)
            content.append(line.value(column));
    }
    return content;
}

} // namespace

// Codes that are missing or already sent get no entry. Of two headers with one code the later
// rowid stays, as insert replaces.
QHash<int, Row> outgoingHeaders(Database &db, const QString &type, const QList<int> &codes)
{
    // Name holds the customer's number until his name is found.
    Rows rows = db.rows(R"(
        SELECT H.*, CAST(H.Customer AS INTEGER) AS Name, NULL AS Telephone, NULL AS Address,
               (SELECT Name FROM WareHouses WHERE Code = H.Warehouse2) AS WarehouseName
        FROM Header H
        WHERE H.Type = ? AND H.Code IN (SELECT value FROM json_each(?)) AND H.Status = ? ORDER BY H.rowid)",
                        {type, jsonList(codes), DocumentStatus::Unsent});
    takeCustomers(db, rows, "Name", "Name, Telephone, Address");
    QHash<int, Row> headers;
    for (const Row &header : rows)
        headers.insert(header.integer("Code"), header);
    return headers;
}

void forEachOutgoingLine(Database &db, const QString &type, const QList<int> &codes, ItemDetails details,
                         const std::function<void(const StatementRow &)> &visit)
{
    // minmax needs at least one element. Codes 12, 5 and 9 give the range 5 to 12; no codes give 0
    // to 0, and the empty list then matches nothing.
    const auto [first, last] = std::ranges::minmax(codes.isEmpty() ? QList{0} : codes);
    db.forEachInPlace(lineQuery(db, type, details), {first, last, jsonList(codes), type}, visit);
}

ItemNames itemNamesByCode(Database &db)
{
    keepItemsCurrent(db);
    ItemNames names;
    names.byCode.reserve(db.value("SELECT count(*) FROM ItemFacts").toLongLong());
    db.forEachInPlace("SELECT ItemCode, ItemRow, ItemName FROM ItemFacts", {}, [&](const StatementRow &item) {
        if (item.kind(0) != StatementRow::Integer)
            return;
        const qint64 row = item.integer(1);
        auto named = names.byCode.find(item.integer(0));
        // The query sets no order, so the row number decides: row 9 wins over row 4, whichever is
        // read first.
        if (named == names.byCode.end())
            named = names.byCode.insert(item.integer(0), {});
        else if (named->row >= row)
            return;
        *named = {row};
        // The entry has been reset to the newer row by now, so a newer NULL name hides an older
        // one.
        if (item.kind(2) == StatementRow::Null)
            return;
        // An offset rather than a pointer, since text may move as it grows. A replaced name's
        // bytes stay behind unused.
        named->from = names.text.size();
        // A name is text; anything else is written as a Row of it shows it.
        if (item.kind(2) == StatementRow::Text)
            names.text.append(item.text(2));
        else
            names.text.append(valueText(item.value(2)).toUtf8());
        named->size = names.text.size() - named->from;
    });
    return names;
}

// The view points into text, so it holds only as long as this object lives unchanged.
std::optional<QByteArrayView> ItemNames::nameOf(qint64 code) const
{
    const auto item = byCode.constFind(code);
    if (item == byCode.cend() || item->from < 0)
        return {};
    return QByteArrayView(text).sliced(item->from, item->size);
}

OutgoingDocuments loadOutgoing(Database &db, const QString &type, const QList<int> &codes,
                               ItemDetails details)
{
    QHash<int, OutgoingDocument> found;
    // The headers and the lines as they stand together.
    db.reading([&] {
        for (const auto &[code, header] : outgoingHeaders(db, type, codes).asKeyValueRange())
            found[code].header = header;
        forEachOutgoingLine(db, type, codes, details, [&](const StatementRow &read) {
            const Row line = read.toRow();
            // Lines are selected without regard to status, so those of a sent document find no
            // header here and are dropped.
            if (const auto document = found.find(line.integer("Code")); document != found.end())
                document->lines.append(line);
        });
    });

    OutgoingDocuments documents;
    for (const int code : codes) {
        if (found.contains(code)) {
            // take removes the document, so a code given twice yields it once. The result follows
            // the order of codes.
            documents.append(found.take(code));
            if (type != DocumentType::Receipt)
                sortByNumber(documents.last().lines);
        }
    }
    return documents;
}

DocumentContents contentsOf(const OutgoingDocuments &documents)
{
    DocumentContents contents;
    for (const OutgoingDocument &document : documents)
        contents.insert(document.code(), contentOf(document));
    return contents;
}

qsizetype dispose(Database &db, const QString &type, const OutgoingDocuments &delivered, Disposal disposal)
{
    return dispose(db, type, contentsOf(delivered), disposal);
}

qsizetype dispose(Database &db, const QString &type, const DocumentContents &contents, Disposal disposal)
{
    QList<int> unchanged;
    // Comparing and changing share one transaction, so that no edit comes between them.
    db.transaction([&] {
        // Documents already sent are not loaded, and so neither change nor count; the returned
        // number can be lower than the number delivered.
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
