/*
 * Sends requests through one process-wide QNetworkAccessManager and counts the runs that wait for
 * an answer. post() streams its body from a device that can be read only once. An Awaited raises
 * the count that isBusy() reads and lowers it in end(). drain() aborts what is still running, and
 * failureText() words a failed reply.
 */
#include "Http.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

/// Qt silently sends a request again when the connection drops before the answer, unless it cannot rewind the
/// body.
class OneShotBody : public QIODevice {
public:
    explicit OneShotBody(const QByteArray &bytes) : m_bytes(bytes) { open(ReadOnly | Unbuffered); }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return m_bytes.size() - m_sent; }

protected:
    qint64 readData(char *data, qint64 room) override
    {
        const qint64 count = std::min(room, bytesAvailable());
        std::copy_n(m_bytes.constData() + m_sent, count, data);
        m_sent += count;
        // -1 reports the end, where 0 would mean that more may follow: 10 bytes read 4 at a time
        // give 4, 4, 2, -1.
        return count > 0 ? count : -1;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_sent = 0;
};

int awaitedCount = 0;

/// One for the process, so that a request outlives the screen that made it.
QNetworkAccessManager &network()
{
    // The manager goes with qApp; the pointer then turns null, and a later application gets a new
    // one.
    static QPointer<QNetworkAccessManager> manager;
    if (!manager) {
        manager = new QNetworkAccessManager(qApp);
        manager->setAutoDeleteReplies(true);
    }
    return *manager;
}

} // namespace

QNetworkReply *Http::get(const QUrl &url)
{
    return network().get(QNetworkRequest(url));
}

QNetworkReply *Http::post(QNetworkRequest request, const QByteArray &body)
{
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    // Otherwise Qt gathers a sequential body in a buffer of its own, which it can rewind and send
    // again. Without that buffer it needs the length set above.
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    auto *device = new OneShotBody(body);
    QNetworkReply *reply = network().post(request, device);
    // Qt reads the body while the reply runs, so the two have to live equally long.
    device->setParent(reply);
    return reply;
}

bool Http::isBusy()
{
    return awaitedCount > 0;
}

Http::Awaited::Awaited()
{
    ++awaitedCount;
}

void Http::Awaited::end()
{
    // An explicit end() followed by the destructor lowers the count once.
    if (!std::exchange(m_ended, true))
        --awaitedCount;
}

void Http::drain()
{
    for (QNetworkReply *reply : network().findChildren<QNetworkReply *>()) {
        if (reply->isRunning())
            reply->abort();
    }
    // The callers hear of it in queued calls, and the replies go by deleteLater().
    QCoreApplication::sendPostedEvents();
    // Asked for by type, because the call above leaves deferred deletions to an event loop; it
    // comes second so that queued handlers still find their replies.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString Http::awaitedText()
{
    return QCoreApplication::translate("Http",
                                       "ينتظر الجهاز رداً من الخادم على طلب سابق. أعد المحاولة بعد وصوله.");
}

QString Http::failureText(const QNetworkReply &reply)
{
    // Without an HTTP answer the attribute is missing and gives 0, which leads to the error codes
    // below; so does a 200 whose body broke off.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300) {
        return QCoreApplication::translate("Http", "رفض الخادم الطلب: HTTP %1 %2")
            .arg(status)
            .arg(reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    }
    switch (reply.error()) {
    case QNetworkReply::OperationCanceledError:
        return QCoreApplication::translate("Http", "أُغلق التطبيق قبل وصول رد الخادم.");
    case QNetworkReply::TimeoutError:
        return QCoreApplication::translate("Http", "انتهت المهلة دون رد من الخادم.");
    // This error arises when Qt wants to repeat a request and the body's reset() refuses.
    case QNetworkReply::ContentReSendError:
    case QNetworkReply::RemoteHostClosedError:
        return QCoreApplication::translate("Http", "انقطع الاتصال بالخادم قبل اكتمال الرد.");
    default:
        return QCoreApplication::translate("Http", "تعذّر الاتصال بالخادم: %1").arg(reply.errorString());
    }
}
