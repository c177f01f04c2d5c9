/*
 * Builds one page out of nested tables: an outer one that takes the documents one below the other,
 * and for each a header table followed by its goods or receipt lines. Database text goes through
 * value, which hands it to xmlText, while table and tableRow join what they get unchanged, so a
 * cell may carry its own tags.
 */
#include "HtmlExport.h"

#include "Codes.h"
#include "Numbers.h"
#include "XmlText.h"

#include <QStringList>

namespace {

QString value(const Row &row, const char *column)
{
    return xmlText(valueText(row.value(column)));
}

/// An order's remarks are red.
QString remarks(const QString &type, const Row &row)
{
    const QString text = value(row, "Remarks");
    return type == DocumentType::Order ? R"(<font color="red">)" + text + "</font>" : text;
}

// widths is either empty or at least as long as cells, since it is read at the same index.
QString tableRow(const QStringList &cells, const QList<int> &widths = {})
{
    QString html = "<tr>";
    for (qsizetype i = 0; i < cells.size(); ++i)
        html += (widths.isEmpty() ? "<td>" : QStringLiteral(R"(<td width="%1%">)").arg(widths[i])) +
                cells[i] + "</td>";
    return html + "</tr>";
}

QString table(const QString &rows)
{
    return R"(<table width="100%" border="1">)" + rows + "</table>";
}

QString headerTable(const QString &type, const Row &header)
{
    QString name = value(header, "CustName");
    // An order whose warehouse has no row still says whose it is.
    if (type == DocumentType::Order && !header.isNull("CustName"))
        name += "---" + value(header, "WarehouseName");
    const bool hasRemarks = type == DocumentType::Order || type == DocumentType::Count;

    return table(R"(<tr><td colspan="4"> )" + QString(109, u'-') + "</td></tr>" +
                 tableRow({"Customer Name", name, hasRemarks ? "Remarks" : "",
                           hasRemarks ? remarks(type, header) : ""},
                          {30, 30, 20, 20}) +
                 tableRow({"Customer Code", value(header, "Customer"), "Date", value(header, "Dat")}));
}

QString goodsTable(const QString &type, const Rows &lines)
{
    QString rows = tableRow({"Item Code", "Item Name", "QTY", "Bonus", "Remarks"}, {20, 49, 10, 10, 10});
    for (const Row &line : lines) {
        // Only returns show the item's own code; the BarCode column is NULL unless the documents
        // were loaded with it.
        rows += tableRow({value(line, type == DocumentType::Return ? "ItemCode" : "BarCode"),
                          value(line, "ItemName"), value(line, "WholeQTY"), value(line, "Bonos"),
                          remarks(type, line)});
    }
    return table(rows);
}

QString receiptTable(const Rows &lines)
{
    QString rows =
        tableRow({"Amount", "Payment Type", "Cheque No", "Due Date", "Bank"}, {20, 20, 20, 20, 20});
    for (const Row &line : lines) {
        // Any payment type but a cheque is shown as cash.
        rows += tableRow({value(line, "Amount"),
                          line.integer("PaymentType") == PaymentLineType::Cheque ? "Cheque" : "Cash",
                          value(line, "CheqNo"), value(line, "DueDate"), value(line, "Bank")});
    }
    return table(rows);
}

} // namespace

HtmlExportFile htmlExport(const QString &type, const OutgoingDocuments &documents)
{
    QString cells = R"(<tr><td align="center">)";
    for (const OutgoingDocument &document : documents) {
        cells += headerTable(type, document.header);
        cells +=
            type == DocumentType::Receipt ? receiptTable(document.lines) : goodsTable(type, document.lines);
        // Closes this document's cell and opens the next one with a gap at its top. The last one
        // opened is closed after the loop, so the page ends in an empty row, and no documents at
        // all still give one empty cell.
        cells += "</td></tr><tr><td><br><br>";
    }
    // The page names no character set, so the byte-order mark tells a browser that it is UTF-8.
    return {type == DocumentType::Return ? "ReturedSales.HTML" : "Orders.HTML",
            "\xEF\xBB\xBF" + table(cells + "</td></tr>").toUtf8()};
}
