/*
 * Reads stored documents back from Header and their line tables, and rebuilds one as an open order
 * for change. The readers by day, customer, status and code go through documentsWhere, which runs
 * readDocumentsWhere within one db.reading call: headers first, then customer names by
 * takeCustomers, then the totals, added up here. loadForChange needs the lines as well and takes
 * them from documentLines, which brings ItemFacts up to date before it joins them.
 */
#include "StoredDocuments.h"

#include "Database.h"
#include "Documents.h"
#include "ItemFacts.h"

namespace {

/// As SQLite's sum() adds them: whole while every value is, and NULL without any.
class SqlSum {
public:
    // Null values return before m_isEmpty is cleared, so a document whose line values are all null
    // gets a null total, not 0.
    void add(const StatementRow &row, qsizetype column)
    {
        switch (row.kind(column)) {
        case StatementRow::Null:
            return;
        case StatementRow::Integer: {
            const qint64 value = row.integer(column);
            // The real sum runs along from the first value, so a later fraction can switch to it
            // without losing anything: 2, 3 and 0.5 leave 5 in m_whole but 5.5 in m_real, and 5.5
            // is the result.
            m_real += static_cast<double>(value);
            // An overflow makes the result real for good; m_whole is neither added to nor read
            // after that.
            m_isWhole = m_isWhole && !qAddOverflow(m_whole, value, &m_whole);
            break;
        }
        default:
            m_real += row.real(column);
            m_isWhole = false;
        }
        m_isEmpty = false;
    }

    QVariant value() const
    {
        if (m_isEmpty)
            return {};
        return m_isWhole ? QVariant(m_whole) : QVariant(m_real);
    }

private:
    qint64 m_whole = 0;
    double m_real = 0;
    bool m_isWhole = true;
    bool m_isEmpty = true;
};

// `column` and `order` become part of the SQL text, so they must be names fixed in the code; only
// `type` and `value` are bound. With max(rowid) in a grouped query, SQLite takes the other columns
// from the row that has the maximum: if rows 4 and 9 both match with code 12, one document comes
// out, with the status and customer of row 9. Header declares Customer as TEXT, and the cast turns
// a text like "17.0" into the 17 that takeCustomers can look up.
Rows readDocumentsWhere(Database &db, const QString &type, const char *column, const QVariant &value,
                        Units units, const char *order)
{
    // CurrentName holds the customer's number until his name is found.
    const QString sql = QStringLiteral(R"(
        WITH Chosen AS MATERIALIZED (
            SELECT Code, Status, Customer, CustName, Dat, Remarks, max(rowid) AS Position
            FROM Header WHERE Type = :type AND %1 = :value GROUP BY Code)
        SELECT Code, Status, CustName, CAST(Customer AS INTEGER) AS CurrentName, Dat, Remarks, NULL AS Total
        FROM Chosen H ORDER BY %2)");
    Rows documents = db.rows(sql.arg(column, order), {type, value});
    // This clears the number from CurrentName even where no customer is found, which is how the
    // loop below knows when to fall back on the stored name.
    takeCustomers(db, documents, "CurrentName", "Name AS CurrentName");
    for (Row &document : documents) {
        if (document.isNull("CurrentName"))
            document.set("CurrentName", document.value("CustName"));
    }

    // Added up here: SQLite would sort all the lines by their document first, which costs several times more.
    // Documents are numbered by whole numbers.
    QHash<qint64, SqlSum> totals;
    for (const Row &document : documents) {
        if (const QVariant code = document.value("Code"); code.typeId() == QMetaType::LongLong)
            totals.insert(code.toLongLong(), {});
    }
    // Without a code there is no smallest and largest one: minmax must not be given an empty list.
    if (totals.isEmpty())
        return documents;
    // With QTY 3, Price2 2, Equivalance 12 and Price 5, both units give (3 + 24) * 5 = 135, the
    // first alone 15. Without ifnull, a line with no second unit would become null and drop out of
    // the sum.
    const QString goods =
        units == Units::Both ? "(QTY + ifnull(Price2 * Equivalance, 0)) * Price" : "QTY * Price";
    const QList<qint64> codes = totals.keys();
    // The range only narrows the scan. For documents 3 and 900 it also reads the lines of those
    // between, which the lookup in `totals` passes over.
    const auto [first, last] = std::ranges::minmax(codes);
    db.forEachInPlace(QStringLiteral(R"(
        SELECT Code, %1 FROM %2 WHERE Code BETWEEN ? AND ? AND Type = ?)")
                          .arg(type == DocumentType::Receipt ? "Amount" : goods, lineTable(type)),
                      {first, last, type}, [&](const StatementRow &line) {
                          // A real code such as 3.5 can lie within the range too, and must not be
                          // counted for document 3.
                          if (line.kind(0) != StatementRow::Integer)
                              return;
                          if (const auto total = totals.find(line.integer(0)); total != totals.end())
                              total->add(line, 1);
                      });
    for (Row &document : documents) {
        if (const QVariant code = document.value("Code"); code.typeId() == QMetaType::LongLong)
            document.set("Total", totals.value(code.toLongLong()).value());
    }
    return documents;
}

Rows documentsWhere(Database &db, const QString &type, const char *column, const QVariant &value, Units units,
                    const char *order)
{
    Rows documents;
    // The documents and their lines as they stand together.
    db.reading([&] { documents = readDocumentsWhere(db, type, column, value, units, order); });
    return documents;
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
    // The total is worked out from the fields set above, so it has to come after them.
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

void takeCustomers(Database &db, Rows &rows, const char *numberColumn, const QString &columns)
{
    // One pass over the customers, which costs much less than joining them to the rows.
    QHash<qint64, QList<qsizetype>> rowsOf;
    for (qsizetype place = 0; place < rows.size(); ++place) {
        // The number is read before its column is cleared, and several rows may share a customer,
        // so each number keeps a list of places.
        if (const QVariant number = rows[place].value(numberColumn); !number.isNull())
            rowsOf[number.toLongLong()].append(place);
        rows[place].set(numberColumn, {});
    }
    if (rowsOf.isEmpty())
        return;
    QHash<qint64, Row> latest;
    db.forEachInPlace(
        "SELECT Code, " + columns + " FROM Customers ORDER BY rowid", {}, [&](const StatementRow &customer) {
            // The rows come in rowid order, so a later one with the same code replaces the
            // earlier.
            if (customer.kind(0) == StatementRow::Integer && rowsOf.contains(customer.integer(0)))
                latest.insert(customer.integer(0), customer.toRow());
        });
    for (const auto &[number, customer] : latest.asKeyValueRange()) {
        for (const qsizetype place : rowsOf.value(number)) {
            // After Code, the columns asked for.
            for (qsizetype field = 1; field < customer.columns().size(); ++field)
                rows[place].set(customer.columns()[field].constData(), customer.values()[field]);
        }
    }
}

// The subquery picks a single ItemFacts row, the one with the highest ItemRow, so an item that
// stands there twice does not double its line.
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
    // Only the customer, his name, date, time, remarks, discount and second warehouse come from
    // the stored header. The rest is set afresh, whatever the row holds.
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
