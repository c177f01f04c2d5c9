/*
 * Sends the server the stock lines that it has not been told of, one report at a time for the
 * whole process, and calls the caller back when that is over. The guard object `unanswered` marks
 * a report under way; a call made meanwhile waits for its destruction and then starts again,
 * reading the stock afresh. Lines are registered before the guard goes, so that the next report
 * does not hold them again.
 */
#include "StockReport.h"

#include "Codes.h"
#include "Database.h"
#include "Messages.h"
#include "StockRegister.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

/// Lives for as long as a report is unanswered.
QPointer<QObject> unanswered;

void showFailure(const DatabaseError &error)
{
    Messages::showFailure(QCoreApplication::translate("StockReport", "تعذّر إبلاغ الخادم بالكميات."),
                          error.message());
}

void SavedQTY(const StockReport &report)
{
    try {
        registerReported(database(), report);
    } catch (const DatabaseError &error) {
        showFailure(error);
    }
}

} // namespace

void reportStock(Service &service, QObject *context, const std::function<void()> &onTaken,
                 const std::function<void()> &onFault)
{
    if (unanswered) {
        // If several callers wait, the first to run sets a new guard and the others queue behind
        // it again.
        QObject::connect(
            unanswered, &QObject::destroyed, context,
            [=, &service] { reportStock(service, context, onTaken, onFault); }, Qt::QueuedConnection);
        return;
    }

    StockReport report;
    try {
        report = unreportedStock(database());
    } catch (const DatabaseError &error) {
        // No guard exists yet at this point, so a failed read holds up no later report.
        showFailure(error);
        return onFault();
    }

    unanswered = new QObject(qApp);
    const auto finish = [] { std::exchange(unanswered, nullptr)->deleteLater(); };
    service.SaveItemQTY(report.document)
        .then(
            unanswered,
            [finish, report] {
                SavedQTY(report);
                finish();
            },
            [finish](const QString &) { finish(); })
        .then(context, onTaken, [onFault](const QString &) { onFault(); });
}
