// A device in the middle of a day, and the roads that the fault rounds take through it.
#pragma once

#include "CompanyFile.h"
#include "DemoDevice.h"
#include "Errands.h"
#include "SyncDataFile.h"
#include "TestApp.h"

inline constexpr int demoDevice = 7;
inline const QString dataFileName = QStringLiteral("7.xml");

/// The demo company with only its first items and customers.
inline Company smallCompany(int items, int customers)
{
    Company company = Company::demo();
    company.items.erase(std::next(company.items.cbegin(), items), company.items.cend());
    company.customers.erase(std::next(company.customers.cbegin(), customers), company.customers.cend());
    return company;
}

/// Gives the device its company, the company's data file, six unsent documents of each type with three lines
/// each, and a customer who is still to be uploaded.
inline void stockDevice(const TestData &data, const Company &company)
{
    QFile file(data.dataDir() + '/' + dataFileName);
    file.open(QIODevice::WriteOnly);
    writeDataFile(company, demoDevice, file);
    file.close();

    prepareDemoDevice(data.dataDir(), "");
    applyDataFile(database(), file.fileName(), demoDevice);
    TestData::sql(R"(
        INSERT INTO Header (Code, Type, Customer, CustName, Dat, Status, Sign, Discount)
            SELECT n.column1, t.column1, c.Code, c.Name, '10/03/2026', 0, 's', 0
            FROM (VALUES (1), (2), (3), (4), (5), (6)) n, (VALUES ('O'), ('S'), ('X'), ('C'), ('P')) t,
                (SELECT * FROM Customers LIMIT 1) c;
        INSERT INTO StockTransactions (Code, Type, ItemCode, QTY, Price, Price2, Equivalance, Remarks)
            SELECT Code, Type, ItemCode, 2, 10, 1, 12, hex(zeroblob(100))
            FROM Header, (SELECT ItemCode FROM Item LIMIT 3) WHERE Type <> 'P';
        INSERT INTO TblTransactions (Code, Type, Amount)
            SELECT Code, Type, column1 FROM Header, (VALUES (40), (2.5), (7)) WHERE Type = 'P';
        INSERT INTO Customers (Code, Name, Sync) VALUES (900001, 'مخبز الريف', 1))");
}

/// Everything that exists nowhere but on the device.
inline QString salesmansWork()
{
    return TestData::query("SELECT * FROM Header") + TestData::query("SELECT * FROM StockTransactions") +
           TestData::query("SELECT * FROM TblTransactions") +
           TestData::query("SELECT * FROM Customers WHERE Sync = 1");
}

inline QString masterData()
{
    QString rows;
    for (const char *table : {"Item", "Customers", "Categories", "Manifacturer", "SalesManCustomers",
                              "SalesManItemTarget", "CTransactions", "ChequeTrans"})
        rows += TestData::query(QStringLiteral("SELECT * FROM ") + table);
    return rows;
}

/// From the home screen to the checkout of an order of three lines.
inline void fillOrder(Driver &app)
{
    visitFirstCustomer(app);
    chooseFromMenu(app, "طلبية جدول");
    app.tap("allitems");
    for (const char *row : {"Lstm/0", "Lstm/1", "Lstm/2"}) {
        app.tap(row);
        app.keyIn("TxtQty", "4");
    }
    app.tap("OpenChecoutView");
}

/// From the home screen to a receipt of three lines that is ready to be saved.
inline void fillReceipt(Driver &app)
{
    visitFirstCustomer(app);
    chooseFromMenu(app, "دفعات");
    for (const char *amount : {"5", "6", "7"}) {
        app.keyIn("TxtAmount", amount);
        app.tap("CmdAdd");
    }
}
