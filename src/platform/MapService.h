// The online map service: its z/x/y tiles and its geocoder. A failure is never reported: no answer comes.
#pragma once

#include <QImage>
#include <QNetworkAccessManager>

#include <functional>

struct GeoPosition {
    double latitude = 0;
    double longitude = 0;
};

/// Destroying it abandons the requests that are under way.
class MapService {
public:
    /// An address of the build's settings that has no host is resolved against `server`.
    explicit MapService(QUrl server) : m_server(std::move(server)) {}

    void fetchTile(int zoom, QPoint tile, std::function<void(const QImage &)> done);
    void geocode(GeoPosition position, std::function<void(const QList<GeoPosition> &)> done);

private:
    void get(QString address, std::function<void(const QByteArray &)> done);

    QUrl m_server;
    QNetworkAccessManager m_network;
};
