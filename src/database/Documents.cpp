#include "Documents.h"

#include "Codes.h"
#include "Database.h"

QString lineTable(const QString &type)
{
    return type == DocumentType::Receipt ? "TblTransactions" : "StockTransactions";
}

int NextDocumentCode(Database &db, const QString &type)
{
    return db.value("SELECT ifnull(max(Code) + 1, 1) FROM Header WHERE Type = ?", {type}).toInt();
}

void insertHeader(Database &db, const Header &header, const QString &sign, const QString &outTime)
{
    constexpr int nTime = 0;
    constexpr int payMethod = 1;
    db.insert("Header", {header.Code,
                         header.Type,
                         header.Customer,
                         header.Dat,
                         header.Remarks,
                         header.Tim,
                         DocumentStatus::Unsent,
                         header.Device,
                         header.Curr,
                         header.Rate,
                         header.CustName,
                         header.WareHouse,
                         header.VAT,
                         sign,
                         header.Discount,
                         nTime,
                         outTime,
                         header.XGPS,
                         header.YGPS,
                         payMethod,
                         header.Warehouse2});
}

void deleteDocument(Database &db, int code, const QString &type)
{
    db.transaction([&] {
        for (const QString &table : {QStringLiteral("Header"), lineTable(type)})
            db.execute(QStringLiteral("DELETE FROM %1 WHERE Code = ? AND Type = ?").arg(table), {code, type});
    });
}
