/*
 * Prepares a data folder: it creates the database and schema, stores the server's address, and on
 * first use adds device settings and sample offers. The presence of an offer marks a folder as
 * prepared.
 */
#include "DemoDevice.h"

#include "Company.h"
#include "Database.h"
#include "Dates.h"
#include "Numbers.h"
#include "Schema.h"

#include <QDir>

namespace {

void writeOffers(Database &db)
{
    const std::pair<const char *, QList<int>> offers[] = {
        {"عرض العصائر المشكّلة", {1001, 1007, 1013}},
        {"سلة التموين", {1051, 1057, 1069, 1105}},
        {"عرض النظافة", {1158, 1164, 1170}},
    };
    const Company company = Company::demo();
    const QDate today = QDate::currentDate();
    constexpr int quantity = 12;

    int code = 0;
    for (const auto &[name, items] : offers) {
        ++code;
        Sum total;
        for (int line = 1; const int item : items) {
            // Ten percent off the item's price. A code that the demo company lacks would give the
            // price 0 and no error.
            const double price = cut2(company.items[item]["Price"].toDouble() * 0.9);
            db.insert("OfferTrans", {code, item, quantity, price, 0, line++, 1});
            total += quantity * price;
        }
        // Written after its lines, because the total is summed up from them.
        db.insert("OfferHeader", {code, name, dateText(today), dateText(today.addMonths(1)), 1, 0, "", 1, "",
                                  total.value()});
    }
}

} // namespace

void prepareDemoDevice(const QString &dataDir, const QString &address)
{
    QDir().mkpath(dataDir);
    Database db(QDir(dataDir).filePath("Vendaro.db"));
    BuildDB(db);
    db.transaction([&] {
        db.execute("UPDATE DeviceInfo SET WSDl = ?", {address});
        // Leaves just the lambda. The new address stands, while the device's ID and offers are
        // kept.
        if (db.value("SELECT count(*) FROM OfferHeader").toInt() > 0)
            return;
        db.execute("UPDATE DeviceInfo SET ID = 7, DeleteAfterSend = 0, ExportFile = 0, Master = 0");
        writeOffers(db);
    });
}
