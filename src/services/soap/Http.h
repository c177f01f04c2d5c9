// HTTP requests towards the company's server.
#pragma once

#include <QNetworkReply>

namespace Http {

/// Both replies delete themselves after finished().
QNetworkReply *get(const QUrl &url);
/// The body is sent at most once: a second copy of an upload would be a second order.
QNetworkReply *post(QNetworkRequest request, const QByteArray &body);

/// Whether a run waits for an answer that it will write: a download's, an upload's or a file's; a lookup
/// writes nothing. A slow line may take minutes, and nothing gives up on it: the company would still act on
/// an upload whose answer the device had given up on.
bool isBusy();

/// Held by a run from its start until end(), which comes before it acts on how its last request ended.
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
