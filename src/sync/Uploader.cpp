/*
 * Passes an upload to the service and applies the server's reply to the database in one
 * transaction. A kind is busy from the start of send() until its outcome is known. The reply and
 * the fault both end in the same closure, which hands the outcome to the handler and to the
 * signal.
 */
#include "Uploader.h"

#include "Database.h"
#include "Http.h"
#include "Service.h"
#include "XmlElement.h"

Uploader &Uploader::instance()
{
    static Uploader uploader;
    return uploader;
}

void Uploader::send(const QString &kind, Service &service, const Upload &upload, const Handlers &handlers)
{
    m_busy.insert(kind);
    const auto awaited = std::make_shared<Http::Awaited>();
    // The kind is freed before the handler runs, so the handler may start the next upload of that
    // kind.
    const auto finish = [this, kind, handlers, awaited](const Outcome &outcome) {
        awaited->end();
        m_busy.remove(kind);
        handlers.finished(outcome);
        emit finished(kind, outcome);
    };
    const auto call = upload.operation == Upload::SaveOrders ? service.SaveOrders(upload.document)
                                                             : service.SaveNewCustomers(upload.document);
    call.then(
        this, [=](const QString &reply) { finish(apply(upload, reply, handlers)); },
        [=](const QString &fault) { finish({.sent = upload.count, .failure = fault}); });
}

Uploader::Outcome Uploader::apply(const Upload &upload, const QString &reply, const Handlers &handlers)
{
    if (handlers.answered)
        handlers.answered();

    Outcome outcome{.sent = upload.count};
    try {
        const XmlElement root = XmlElement::parse(reply);
        database().transaction([&] { outcome.accepted = upload.apply(database(), root); });
    } catch (const FormatError &) {
        // The reply's blanks are collapsed and its first 200 characters shown.
        outcome.failure = tr("رد الخادم غير مفهوم: %1").arg(reply.simplified().left(200));
    } catch (const DatabaseError &error) {
        outcome.failure = tr("وصل رد الخادم وتعذّر تسجيله على الجهاز: %1").arg(error.message());
    }
    return outcome;
}
