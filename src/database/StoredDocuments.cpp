#include "StoredDocuments.h"

#include "Database.h"
#include "Documents.h"
#include "ItemFacts.h"

namespace {

Rows documentsWhere(Database &db, const QString &type, const char *column, const QVariant &value, Units units,
                    const char *order)
{
    const QString goods =
        units == Units::Both ? "(QTY + ifnull(Price2 * Equivalance, 0)) * Price" : "QTY * Price";
    const QString lineValue = type == DocumentType::Receipt ? "Amount" : goods;
    const QString sql = QStringLiteral(R"(
        WITH Chosen AS MATERIALIZED (
            SELECT Code, Status, Customer, CustName, Dat, Remarks, max(rowid) AS Position
            FROM Header WHERE Type = :type AND %1 = :value GROUP BY Code)
        SELECT H.Code, H.Status, H.CustName, ifnull(C.Name, H.CustName) AS CurrentName, H.Dat, H.Remarks, L.Total
        FROM Chosen H
        LEFT JOIN (SELECT Code, Name, max(rowid) FROM Customers GROUP BY Code) C
               ON C.Code = CAST(H.Customer AS INTEGER)
        LEFT JOIN (SELECT Code, sum(%2) AS Total FROM %4
                   WHERE Type = :type AND Code IN (SELECT Code FROM Chosen) GROUP BY Code) L
               ON L.Code = H.Code
        ORDER BY %3)");
    return db.rows(sql.arg(column, lineValue, order, lineTable(type)), {type, value});
}

StockTrans lineFrom(const Row &stored)
{
    StockTrans line{.ItemCode = stored.number("ItemCode"),
                    .ItemName = stored.text("ItemName"),
                    .QTY = stored.number("QTY"),
                    .Bonos = stored.number("Bonos"),
                    .Price = stored.number("Price"),
                    .Remarks = stored.text("Remarks"),
                    .Equivalance = stored.number("Equivalance"),
                    .Serial = stored.integer("Serial"),
                    .QTY1 = stored.number("Price2")};
    line.Total = lineValue(line);
    return line;
}

} // namespace

Rows documentsOfDay(Database &db, const QString &type, const QString &day, Units units)
{
    return documentsWhere(db, type, "Dat", day, units, "H.Position");
}

Rows documentsOfCustomer(Database &db, const QString &type, double customer, Units units)
{
    return documentsWhere(db, type, "Customer", customer, units, "H.Code DESC");
}

Rows unsentDocuments(Database &db, const QString &type)
{
    return documentsWhere(db, type, "Status", DocumentStatus::Unsent, Units::Both, "H.Position");
}

Row documentSummary(Database &db, const QString &type, int code, Units units)
{
    return documentsWhere(db, type, "Code", code, units, "H.Code").value(0);
}

Rows documentLines(Database &db, const QString &type, int code)
{
    keepItemsCurrent(db);
    return db.rows(R"(
        SELECT L.*, ifnull(I.ItemName, L.ItemCode) AS ItemName, I.Serial
        FROM StockTransactions L
        LEFT JOIN ItemFacts I
            ON I.rowid = (SELECT rowid FROM ItemFacts WHERE ItemCode = L.ItemCode ORDER BY ItemRow DESC LIMIT 1)
        WHERE L.Type = ? AND L.Code = ? ORDER BY L.LiNumber)",
                   {type, code});
}

std::optional<OrderClass> loadForChange(Database &db, const QString &type, int code)
{
    const Rows headers = db.rows("SELECT * FROM Header WHERE Type = ? AND Code = ?", {type, code});
    if (headers.isEmpty())
        return {};

    const Row &stored = headers.last();
    OrderClass order{
        .edit = true,
        .Hdr = {.Code = code,
                .Type = type,
                .Customer = stored.number("Customer"),
                .Dat = stored.text("Dat"),
                .Remarks = stored.text("Remarks"),
                .Tim = stored.text("Tim"),
                .Status = DocumentStatus::Open,
                .Device = 1,
                .VAT = 0,
                .WareHouse = 1,
                .CustName = stored.text("CustName"),
                .Rate = 1,
                .Curr = 1,
                .Discount = stored.number("Discount"),
                // Saved untouched, it must go to the warehouse it was stored for.
                .Warehouse2 = stored.isNull("Warehouse2") ? unsetNumber : stored.number("Warehouse2")}};
    for (const Row &line : documentLines(db, type, code))
        order.Stock.append(lineFrom(line));
    return order;
}
