// The online map service: its z/x/y tiles and its geocoder. A failure is never reported: no answer comes.
#pragma once

#include "Position.h"

#include <QImage>
#include <QNetworkAccessManager>

#include <functional>

/// Destroying it abandons the requests that are under way.
class MapService {
public:
    /// An address of the build's settings that has no host is resolved against `server`.
    explicit MapService(QUrl server) : m_server(std::move(server)) {}

    void fetchTile(int zoom, QPoint tile, std::function<void(const QImage &)> done);
    void geocode(Position position, std::function<void(const QList<Position> &)> done);

private:
    void get(QString address, std::function<void(const QByteArray &)> done);

    QUrl m_server;
    QNetworkAccessManager m_network;
};
