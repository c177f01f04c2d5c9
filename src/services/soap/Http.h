// HTTP requests towards the company's server.
#pragma once

#include <QNetworkReply>

namespace Http {

/// Both replies delete themselves after finished().
QNetworkReply *get(const QUrl &url);
/// The body is sent at most once: a second copy of an upload would be a second order.
QNetworkReply *post(QNetworkRequest request, const QByteArray &body);

/// Whether a call to the server, or a file download, waits for its answer; a service description is no
/// answer. A slow line may take minutes, and nothing gives up on it: the company would still act on an
/// upload whose answer the device had given up on.
bool isBusy();

/// Makes isBusy() true from a request's start until end(), which comes before its caller hears how it ended.
class Awaited {
public:
    Awaited();
    ~Awaited() { end(); }
    Awaited(const Awaited &) = delete;
    Awaited &operator=(const Awaited &) = delete;

    void end();

private:
    bool m_ended = false;
};
/// Why a download, an upload, a data file or a renumbering of the rows does not start while isBusy(): the
/// late answer would find its rows written again, renumbered or sent twice.
QString awaitedText();

/// Ends every request in flight, so that each caller hears that it failed and nothing outlives the
/// application.
void drain();

/// Why the reply failed, for the salesman and for whoever he calls.
QString failureText(const QNetworkReply &reply);

} // namespace Http
