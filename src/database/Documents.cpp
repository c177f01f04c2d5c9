/*
 * Stores, reopens, deletes and re-marks documents that consist of a Header row and line rows
 * joined to it by Code and Type. Actions that depend on a document's state read its status inside
 * the same transaction that then writes, and return the outcome as Stored. New documents and
 * receipts first pass through takeFreeCode(), which may change the caller's header, and only then
 * is anything inserted under that code. Visits are header rows alone and bypass both the code
 * check and the status check.
 */
#include "Documents.h"

#include "Codes.h"
#include "Database.h"
#include "StockRegister.h"
#include "StoredDocuments.h"

QString lineTable(const QString &type)
{
    // Every type other than a receipt, known or not, maps to StockTransactions.
    return type == DocumentType::Receipt ? "TblTransactions" : "StockTransactions";
}

// With 7 as the highest header code and a stray line under 9, the result is 10. Over no rows max()
// is NULL, and ifnull turns that into 1.
int NextDocumentCode(Database &db, const QString &type)
{
    // Lines that lost their header, as an earlier version's clearing left them, would join a new document.
    return db
        .value(
            QStringLiteral("SELECT ifnull(max(Code) + 1, 1) FROM (SELECT Code FROM Header WHERE Type = :T1 "
                           "UNION ALL SELECT Code FROM %1 WHERE Type = :T1)")
                .arg(lineTable(type)),
            {type})
        .toInt();
}

void insertHeader(Database &db, const Header &header, const QString &sign, const QString &outTime)
{
    constexpr int nTime = 0;
    constexpr int payMethod = 1;
    // The values go in without column names, so their order has to follow the columns of Header.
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
    // storeDocument() and deleteUnsent() call this inside their own transaction, so it depends on
    // transaction() accepting a nested call.
    db.transaction([&] {
        for (const QString &table : {QStringLiteral("Header"), lineTable(type)})
            db.execute(QStringLiteral("DELETE FROM %1 WHERE Code = ? AND Type = ?").arg(table), {code, type});
    });
}

namespace {

/// The status of the last header row of the document; nothing when there is none.
std::optional<int> storedStatus(Database &db, const QString &type, int code)
{
    const QVariant status = db.value(
        "SELECT Status FROM Header WHERE Type = ? AND Code = ? ORDER BY rowid DESC LIMIT 1", {type, code});
    // A NULL Status reads the same as no header, so such a document counts as gone.
    return status.isNull() ? std::nullopt : std::optional(status.toInt());
}

Stored unsentOrNot(Database &db, const QString &type, int code)
{
    const std::optional<int> status = storedStatus(db, type, code);
    // Only the Sent status blocks a change; any other stored value counts as unsent.
    return !status ? Stored::Gone : *status == DocumentStatus::Sent ? Stored::Sent : Stored::Done;
}

/// A new document keeps its code unless another document, or lines without one, have taken it since it was
/// started.
void takeFreeCode(Database &db, Header &header)
{
    const bool hasLines = db.value(QStringLiteral("SELECT 1 FROM %1 WHERE Code = ? AND Type = ? LIMIT 1")
                                       .arg(lineTable(header.Type)),
                                   {header.Code, header.Type})
                              .toBool();
    // If a document was started with code 8 and another was stored as 8 meanwhile, it moves to 9
    // or higher. The new code is written into the caller's header, which all later inserts read.
    if (hasLines || storedStatus(db, header.Type, header.Code))
        header.Code = NextDocumentCode(db, header.Type);
}

} // namespace

Stored storeDocument(Database &db, const OrderClass &document, Header &header, const QString &sign,
                     const QString &outTime)
{
    Stored result = Stored::Done;
    db.transaction([&] {
        if (document.edit) {
            result = unsentOrNot(db, header.Type, header.Code);
            // This leaves only the lambda: the transaction ends with nothing written, and the
            // caller learns the reason from the result.
            if (result != Stored::Done)
                return;
            // The register entry is kept here, unlike for a new document, so that
            // unreportedStock() reports only what the changed document takes beyond the goods
            // already reported.
            deleteDocument(db, header.Code, header.Type);
        } else {
            takeFreeCode(db, header);
            // The code may have been a deleted document's, whose lines the stock query has already reported.
            forgetReported(db, header.Type, header.Code);
        }
        insertHeader(db, header, sign, outTime);

        constexpr int showInReport = 0;
        // One placeholder per column of StockTransactions, in table order; a column added there
        // needs a value here too.
        Statement insert =
            db.prepare("INSERT INTO StockTransactions VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        // Lines are numbered from 1 in the order of storableLines().
        int lineNumber = 0;
        for (const StockTrans &line : storableLines(document)) {
            insert.execute({header.Code, header.Type, line.ItemCode, line.QTY, line.Bonos, line.Price,
                            line.Remarks, StockDirection(header.Type), line.QTY1, ++lineNumber, line.Unit,
                            line.Equivalance, line.Discount, line.ExpDate, showInReport});
        }
    });
    return result;
}

void storeReceipt(Database &db, Header &header, const QList<TblTrans> &lines, const QString &outTime)
{
    db.transaction([&] {
        // Has to precede the inserts, since header and payment lines must share the final code. No
        // register entry needs clearing, because the stock query reads StockTransactions and
        // receipts keep their lines in TblTransactions.
        takeFreeCode(db, header);
        insertHeader(db, header, "", outTime);
        constexpr int currency = 1;
        for (const TblTrans &line : lines) {
            db.insert("TblTransactions",
                      {header.Code, header.Type, line.Amount, line.PaymentType, line.CheqNo, line.DueDate,
                       line.Bank, line.Branch, line.Remarks, CreditDebitSign, currency});
        }
    });
}

Stored reopenDocument(Database &db, const QString &type, int code, OrderClass &opened)
{
    Stored result = Stored::Done;
    db.transaction([&] {
        // `opened` is replaced only on Done; after Sent or Gone it still holds what the caller
        // passed in.
        result = unsentOrNot(db, type, code);
        if (result == Stored::Done)
            opened = *loadForChange(db, type, code);
    });
    return result;
}

Stored deleteUnsent(Database &db, const QString &type, int code)
{
    Stored result = Stored::Done;
    db.transaction([&] {
        result = unsentOrNot(db, type, code);
        if (result == Stored::Done)
            deleteDocument(db, code, type);
    });
    return result;
}

qsizetype markSent(Database &db, const QString &type, const QList<int> &codes)
{
    qsizetype marked = 0;
    db.transaction([&] {
        // The condition on the old status makes the count exact: for codes 4, 4 and 5, where 5 was
        // sent before, the second 4 and the 5 match nothing and the result is 1.
        Statement mark =
            db.prepare("UPDATE Header SET Status = ? WHERE Type = ? AND Code = ? AND Status = ?");
        for (const int code : codes)
            marked += mark.execute({DocumentStatus::Sent, type, code, DocumentStatus::Unsent});
    });
    return marked;
}

void storeVisit(Database &db, const Header &visit)
{
    // The visit keeps its own code, and its Tim also fills the outTime column.
    insertHeader(db, visit, VisitSignMarker, visit.Tim);
}

bool deleteOpenVisit(Database &db, double customer, int code)
{
    // Picking a single rowid keeps a second row with the same type, customer and code from being
    // deleted along with the first.
    return db.execute(R"(
        DELETE FROM Header WHERE rowid = (
            SELECT rowid FROM Header WHERE Type = ? AND Customer = ? AND Code = ? LIMIT 1))",
                      {DocumentType::Visit, customer, code}) > 0;
}

Stored markUnsent(Database &db, const QString &type, int code)
{
    Stored result = Stored::Done;
    db.transaction([&] {
        if (!storedStatus(db, type, code))
            result = Stored::Gone;
        else
            db.execute("UPDATE Header SET Status = ? WHERE Code = ? AND Type = ?",
                       {DocumentStatus::Unsent, code, type});
    });
    return result;
}

void deleteAllDocuments(Database &db)
{
    // The register in ItemQTY is left alone. Codes start again at 1 afterwards, and
    // storeDocument() clears the old entry as each code is taken again.
    db.transaction([&] {
        for (const QString table : {"Header", "StockTransactions", "TblTransactions"})
            db.execute("DELETE FROM " + table);
    });
}
