// A small company, and an open document of its one customer.
#pragma once

#include "Order.h"
#include "Screen.h"
#include "TestApp.h"

/// Items by Serial: 101 tea (box of 6, 3 in stock, last ordered at 1.25), 102 coffee (out of stock), 103 Rice
/// (a child of 101), 104 (deleted), 105 (another salesman's). Category 10 has the children 11 and 12.
inline const QString smallCompany = R"(
    INSERT INTO Categories (Code, Name, Parent) VALUES (10, 'مواد غذائية', -1), (11, 'مشروبات', 10), (12, 'حبوب', 10),
        (20, 'منظفات', -1);
    INSERT INTO Manifacturer VALUES (1, 'شركة النيل', NULL, 1), (2, 'مطاحن الشمال', NULL, 1);
    INSERT INTO Item (ItemCode, ItemName, Price, Category, Parent1, Parent2, Active, Manifacturer, Serial, ParentItem,
        Balance, OutofStock, Box, Picture) VALUES
        (103, 'Rice', 1.15, 12, 10, 12, 1, 2, 3, '101', 0, 0, NULL, x'00112233'),
        (101, 'شاي أسود فاخر', 1.5, 11, 10, 11, 1, 1, 1, '-1', 0, 0, 6, NULL),
        (102, 'قهوة عربية', 4, 11, 10, 11, 1, 1, 2, '101', 0, 1, 12, 'file:///gone.png'),
        (104, 'شاي قديم', 2, 11, 10, 11, -1, 1, 4, '101', 0, 0, 0, NULL),
        (105, 'شاي أخضر', 2, 11, 10, 11, 1, 1, 5, '101', 0, 0, 0, NULL);
    INSERT INTO SalesManItemTarget (ItemCode) VALUES (101), (102), (103), (104);
    INSERT INTO Customers (Code, Name) VALUES (7, 'بقالة الأمل');
    INSERT INTO Header (Code, Type, Customer) VALUES (1, 'O', 7), (5, 'X', 8);
    INSERT INTO StockTransactions (Code, Type, ItemCode, QTY, Bonos, Price, InOut) VALUES
        (1, 'O', 101, 2.5, 1, 1.25, 0), (5, 'X', 101, 3, NULL, 9, 1);
)";

// Makes document 9 the open one and then shows the screen, so the screen finds the header filled
// in. Order::Ord is shared by the whole program and is replaced completely, so no lines of an
// earlier document remain. The document exists in memory alone: smallCompany stores only the
// headers 1 and 5.
inline void startDocument(TestApp &app, const QString &type, ScreenId screen)
{
    Order::Ord = {};
    Order::Ord.Hdr = {
        .Code = 9, .Type = type, .Customer = 7, .Status = DocumentStatus::Open, .CustName = "بقالة الأمل"};
    app.push(screen);
}

/// "item:quantity+bonus@price=total" for each line.
inline QString lines()
{
    QStringList texts;
    for (const StockTrans &line : std::as_const(Order::Ord.Stock)) {
        texts << QStringLiteral("%1:%2+%3@%4=%5")
                     .arg(numberText(line.ItemCode), numberText(line.QTY), numberText(line.Bonos),
                          numberText(line.Price), numberText(line.Total));
    }
    return texts.join(' ');
}

// The item codes in the order shown, separated by spaces, so a test can compare a filter and its
// sorting in one go. The current screen must have the list Lstm.
inline QString listed(TestApp &app)
{
    return app.column("Lstm", "itemCode").join(' ');
}

inline void tapLetter(TestApp &app, const QString &letter)
{
    // Rows are tapped by position, so the letter is first looked up among those shown. It must be
    // there: indexOf() gives -1 for a missing letter, and no row has that number.
    app.tap(QStringLiteral("Lett/%1").arg(app.column("Lett", "letterName").indexOf(letter)));
}
