// HTTP requests towards the company's server.
#pragma once

#include <QNetworkReply>

#include <chrono>

namespace Http {

/// A request fails once the server has been silent for this long.
inline std::chrono::milliseconds silenceLimit = std::chrono::seconds(60);

/// Both replies delete themselves after finished().
QNetworkReply *get(const QUrl &url);
/// The body is sent at most once: a second copy of an upload would be a second order.
QNetworkReply *post(QNetworkRequest request, const QByteArray &body);

/// Whether a request is waiting for its answer.
bool isBusy();

/// Ends every request in flight, so that each caller hears that it failed and nothing outlives the
/// application.
void drain();

/// Why the reply failed, for the salesman and for whoever he calls.
QString failureText(const QNetworkReply &reply);

} // namespace Http
