/*
 * Turns tiles and coordinates into GET requests and hands the decoded answer to a callback.
 * fetchTile() and geocode() fill in their placeholders, then get() adds the key, sends the request
 * and passes on the body if there was no error. A body that cannot be decoded still reaches the
 * caller, as a null image or an empty list.
 */
#include "MapService.h"

#include "BuildSettings.h"
#include "Numbers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>

#include <cmath>

namespace {

/// Geocoders write degrees as numbers or as text.
double degrees(const QJsonValue &value)
{
    return value.isString() ? toNumber(value.toString()) : value.toDouble(unsetNumber);
}

} // namespace

void MapService::fetchTile(int zoom, QPoint tile, std::function<void(const QImage &)> done)
{
    get(QString(BuildSettings::mapTileAddress)
            .replace("{z}", QString::number(zoom))
            .replace("{x}", QString::number(tile.x()))
            .replace("{y}", QString::number(tile.y())),
        [done](const QByteArray &body) { done(QImage::fromData(body)); });
}

void MapService::geocode(Position position, std::function<void(const QList<Position> &)> done)
{
    const QString query = numberText(position.latitude) + ',' + numberText(position.longitude);
    get(QString(BuildSettings::mapGeocoderAddress).replace("{query}", query), [done](const QByteArray &body) {
        QList<Position> places;
        for (const QJsonValue place : QJsonDocument::fromJson(body).array()) {
            const Position found{degrees(place["lat"]), degrees(place["lon"])};
            // A missing or unreadable degree is unsetNumber, a NaN, for which the comparison is
            // false, so the place is dropped.
            if (std::abs(found.latitude) <= 90 && std::abs(found.longitude) <= 180)
                places.append(found);
        }
        done(places);
    });
}

void MapService::get(QString address, std::function<void(const QByteArray &)> done)
{
    QNetworkRequest request(m_server.resolved(address.replace("{key}", BuildSettings::mapKey)));
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("Vendaro/%1").arg(BuildSettings::version));
    // A silent server is given up on after Qt's default time, which ends the reply with an error.
    request.setTransferTimeout();
    QNetworkReply *reply = m_network.get(request);
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done] {
        // Deletion waits for the event loop, so the body can still be read below.
        reply->deleteLater();
        if (reply->error() == QNetworkReply::NoError)
            done(reply->readAll());
    });
}
