/*
 * Builds one row per customer from today's headers, in a single query. Document sums are joined to
 * the headers by code and type, then gathered by customer. A customer without activity still
 * appears, with 0 for Counting and Visit but NULL for Orders and Payment.
 */
#include "Chartmain.h"

#include "Clock.h"
#include "Database.h"

Chartmain::Chartmain() : RowsView({"Code", "Name", "Remrks", "Orders", "Counting", "Visit", "Payment"}) {}

Rows Chartmain::read() const
{
    // Sums holds one row per document, so the join cannot multiply the counts. It takes payments
    // of all days, but the join from Today keeps only today's. In FirstRemarks, SQLite takes
    // Remarks from the row that supplies min(Position): of visits at rowid 7 and 9, the remark of
    // 7 is shown.
    return database().rows(R"(
        WITH Today AS MATERIALIZED (
                SELECT rowid AS Position, Code, Type, Customer + 0 AS Customer, Remarks FROM Header WHERE Dat = :Datex),
            Sums AS MATERIALIZED (
                SELECT Code, Type, sum(QTY * Price) AS Value FROM StockTransactions
                WHERE Type = 'O' AND Code IN (SELECT Code FROM Today WHERE Type = 'O') GROUP BY Code
                UNION ALL
                SELECT Code, Type, sum(Amount) FROM TblTransactions WHERE Type = 'P' GROUP BY Code),
            Activity AS MATERIALIZED (
                SELECT CAST(Customer AS INTEGER) AS Customer,
                       round(sum(Value) FILTER (WHERE Type = 'O'), 2) AS Orders,
                       round(sum(Value) FILTER (WHERE Type = 'P'), 2) AS Payment,
                       count(*) FILTER (WHERE Type = 'C') AS Counting, count(*) FILTER (WHERE Type = 'V') AS Visit
                FROM Today LEFT JOIN Sums USING (Code, Type) GROUP BY 1),
            FirstRemarks AS MATERIALIZED (
                SELECT CAST(Customer AS INTEGER) AS Customer, Remarks, min(Position) FROM Today
                WHERE Type = 'V' AND Remarks <> '' GROUP BY 1)
        SELECT C.Code, C.Name, R.Remarks AS Remrks, Orders, ifnull(Counting, 0) AS Counting, ifnull(Visit, 0) AS Visit,
               Payment
        FROM Customers C LEFT JOIN Activity A ON A.Customer = C.Code LEFT JOIN FirstRemarks R ON R.Customer = C.Code
        ORDER BY C.rowid)",
                           {Clock::instance().todayText()});
}
