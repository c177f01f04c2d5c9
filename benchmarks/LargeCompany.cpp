/*
 * Fills the shared database with rows computed from one temporary table of numbers, so that each
 * run measures the same company. An insert takes the numbers up to the count it needs and spreads
 * them over customers, categories or days by remainders. The items have a statement of their own,
 * because their picture is bound as a parameter, and the table of numbers goes last, once they
 * have read it.
 */
#include "LargeCompany.h"

#include "TestData.h"

#include <QBuffer>
#include <QImage>

namespace {

QByteArray pictureOf20Kilobytes()
{
    QImage image(400, 400, QImage::Format_RGB32);
    // Gradients in red and green, and in blue a chequer of 16-pixel squares, give the encoder some
    // detail. The halved coordinates end at 199, within a colour's range.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x / 2, y / 2, (x / 16 + y / 16) % 2 * 120));
    }
    QBuffer buffer;
    image.save(&buffer, "JPEG");
    // A decoder stops at the picture's end mark.
    return buffer.data().leftJustified(20000, '\0');
}

} // namespace

void fillLargeCompany()
{
    TestData::sql(R"(
        CREATE TEMP TABLE Numbers AS
            WITH RECURSIVE counting(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM counting WHERE n < 40000)
            SELECT n FROM counting;
        INSERT INTO Categories SELECT n, 'فئة ' || n, -1, -1, -1, -1, -1, -1, -1 FROM Numbers WHERE n <= 100;
        INSERT INTO Manifacturer SELECT n, 'مصنع ' || n, NULL, 1 FROM Numbers WHERE n <= 50;
        INSERT INTO SalesManItemTarget SELECT 1, n, 100, '', '', 0, 0, 0, 0, 0 FROM Numbers WHERE n <= 10000;
        INSERT INTO Customers (Code, Name, Telephone, Balance, Sts, Sync)
            SELECT n, 'بقالة رقم ' || n, '079' || (1000000 + n), n * 1.25, 0, 0 FROM Numbers WHERE n <= 2000;
        INSERT INTO SalesManCustomers SELECT 1, n, n % 7 = 0, n % 7 = 1, n % 7 = 2, n % 7 = 3, n % 7 = 4, n % 7 = 5,
            n % 7 = 6 FROM Numbers WHERE n <= 2000;
        INSERT INTO Aging SELECT n, '2026-02-01', '2026-03-01', 1, n, n, 0, 0, n % 9 FROM Numbers WHERE n <= 2000;
        INSERT INTO CTransactions
            SELECT n, 'فاتورة', n % 2000 + 1, '', n % 500, date('2026-01-01', (n % 60) || ' days'), 1 FROM Numbers;
        INSERT INTO ChequeTrans SELECT '101', '5500', '7', n, '2026-05-01', '2026-02-01', 250, '', n % 2000 + 1
            FROM Numbers WHERE n <= 6000;
        INSERT INTO MyCustomerNotes SELECT n, 'ملاحظة ' || n, '01/03/2026', n FROM Numbers WHERE n <= 2000;
        INSERT INTO Header SELECT n, 'O', n % 200 + 1, printf('%02d/03/2026', n % 10 + 1), '', '09:00:00', 0, 1, 1, 1,
            'بقالة رقم ' || (n % 200 + 1), 1, 0, hex(zeroblob(1500)), 0, 0, '09:10:00', 0, 0, 1, 1
            FROM Numbers WHERE n <= 2000;
        INSERT INTO StockTransactions SELECT (n - 1) / 20 + 1, 'O', n * 37 % 10000 + 1, n % 9 + 1, 0, 1.25, '', 0, 0,
            (n - 1) % 20 + 1, 0, 0, 0, NULL, 0 FROM Numbers;
        INSERT INTO Header SELECT n, 'P', n % 200 + 1, printf('%02d/03/2026', n % 10 + 1), '', '09:00:00', 0, 1, 1, 1,
            'بقالة رقم ' || (n % 200 + 1), 1, 0, hex(zeroblob(1500)), 0, 0, '09:10:00', 0, 0, 1, 1
            FROM Numbers WHERE n <= 300;
        INSERT INTO TblTransactions SELECT (n + 1) / 2, 'P', n % 90 + 10, n % 2, iif(n % 2, 4000 + n, NULL),
            iif(n % 2, '01/05/2026', NULL), iif(n % 2, 'بنك', NULL), '', '', 1, 1 FROM Numbers WHERE n <= 600)");
    // Numbers is visible only to the connection that made it, so this must run on the same one.
    // The remainder by 13 picks the first letter of a name, and prices run from 1 to 10.75: item 5
    // costs 1 + 5 * 0.25 = 2.25.
    database().execute(R"(
        INSERT INTO Item (ItemCode, ItemName, Price, Picture, Category, Parent1, Active, Manifacturer, Serial,
            ParentItem, Balance, OutofStock, Box)
        SELECT n, substr('أبتجدرسعفكلمن', n % 13 + 1, 1) || 'صنف رقم ' || n, 1 + n % 40 * 0.25, ?, n % 100 + 1,
            n % 100 + 1, 1, n % 50 + 1, n, -1, 0, 0, 12 FROM Numbers WHERE n <= 10000)",
                       {pictureOf20Kilobytes()});
    TestData::sql("DROP TABLE Numbers");
}
