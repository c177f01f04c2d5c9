#include "StockReport.h"

#include "Codes.h"
#include "Database.h"
#include "Messages.h"
#include "XmlText.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

/// Lives for as long as a report is unanswered.
QPointer<QObject> unanswered;

struct Report {
    QString document;
    /// The orders that the document holds, {Code, Lines}. One stored later waits for the next report.
    Rows orders;
};

/// Unregistered orders with the lines of their code as the report gives them. An order that is deleted and
/// stored anew under its code while the report is unanswered shows other lines.
Rows unreportedOrders(Database &db)
{
    // A NULL in the register would make NOT IN hide every line from then on.
    // One pass over the lines: the file has no index, and a pass per order took seconds.
    return db.rows(R"(
        SELECT H.Code, L.Lines
        FROM (SELECT DISTINCT Code FROM Header WHERE Type = ? AND Code IS NOT NULL
              AND Code NOT IN (SELECT Code FROM ItemQTY)) H
        LEFT JOIN (SELECT Code, group_concat(ifnull(ItemCode, '') || ':' || ifnull(QTY, '') || ':' ||
                                             ifnull(Bonos, ''), ',') AS Lines
                   FROM (SELECT * FROM StockTransactions ORDER BY rowid) GROUP BY Code) L ON L.Code = H.Code)",
                   {DocumentType::Order});
}

Report GetUnsendtData(Database &db)
{
    QString document = " <Header>";
    db.forEach(
        "SELECT ItemCode, QTY, Bonos FROM StockTransactions WHERE Code NOT IN (SELECT Code FROM ItemQTY)", {},
        [&](const Row &line) {
            const auto text = [&](const char *column) { return xmlText(valueText(line.value(column))); };
            document += QStringLiteral("<Item><Code>%1</Code><QTY>%2</QTY><Bounce>%3</Bounce>"
                                       "<InOut>-1</InOut><Eqiv>1</Eqiv></Item>")
                            .arg(text("ItemCode"), text("QTY"), text("Bonos"));
        });
    return {document + "</Header>", unreportedOrders(db)};
}

void showFailure(const DatabaseError &error)
{
    Messages::showFailure(QCoreApplication::translate("StockReport", "تعذّر إبلاغ الخادم بالكميات."),
                          error.message());
}

void SavedQTY(const Rows &orders)
{
    try {
        database().transaction([&] {
            QList<QVariantList> now;
            for (const Row &order : unreportedOrders(database()))
                now.append(order.values());
            Statement insert = database().prepare("INSERT INTO ItemQTY VALUES (?)");
            for (const Row &order : orders) {
                if (now.contains(order.values()))
                    insert.execute({order.value("Code")});
            }
        });
    } catch (const DatabaseError &error) {
        showFailure(error);
    }
}

} // namespace

void reportStock(Service &service, QObject *context, const std::function<void()> &onTaken,
                 const std::function<void()> &onFault)
{
    if (unanswered) {
        QObject::connect(
            unanswered, &QObject::destroyed, context,
            [=, &service] { reportStock(service, context, onTaken, onFault); }, Qt::QueuedConnection);
        return;
    }

    Report report;
    try {
        report = GetUnsendtData(database());
    } catch (const DatabaseError &error) {
        showFailure(error);
        return onFault();
    }

    unanswered = new QObject(qApp);
    const auto finish = [] { std::exchange(unanswered, nullptr)->deleteLater(); };
    service.SaveItemQTY(report.document)
        .then(
            unanswered,
            [finish, orders = report.orders] {
                SavedQTY(orders);
                finish();
            },
            [finish](const QString &) { finish(); })
        .then(context, onTaken, [onFault](const QString &) { onFault(); });
}
