/*
 * Draws a tiled map with all positions held as points of a unit square, which toItem() scales and
 * shifts around m_centre. Whatever moves or resizes the view calls polish(); updatePolish() then
 * requests the tiles not yet in m_tiles, and paint() draws those that have arrived. The geocoder's
 * answer sets the markers and the zoom.
 */
#include "TileMap.h"

#include "ServiceAddress.h"

#include <QPainter>
#include <QtMath>

namespace {

constexpr int tileSize = 256;
constexpr int lowestZoom = 2;
constexpr int highestZoom = 18;

/// The spherical Mercator projection onto the unit square.
QPointF project(Position position)
{
    // Mercator's y grows without bound towards the poles; at about this latitude it reaches the
    // edge of the square.
    constexpr double farthestLatitude = 85.05;
    if (!qIsFinite(position.latitude) || !qIsFinite(position.longitude))
        position = {};
    const double latitude =
        qDegreesToRadians(std::clamp(position.latitude, -farthestLatitude, farthestLatitude));
    // The remainder folds longitudes into one turn: 190 becomes -170, which gives x = 0.028.
    return {std::remainder(position.longitude, 360) / 360 + 0.5,
            0.5 - std::asinh(std::tan(latitude)) / (2 * M_PI)};
}

} // namespace

TileMap::TileMap(QQuickItem *parent) : QQuickPaintedItem(parent), m_service(QUrl(serviceAddress()))
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void TileMap::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    m_centre = project({m_latitude, m_longitude});
    m_service.geocode({m_latitude, m_longitude},
                      [this](const QList<Position> &places) { showPlaces(places); });
    // Asks for the tiles around the given position without waiting for the geocoder.
    polish();
}

void TileMap::showPlaces(const QList<Position> &places)
{
    if (places.isEmpty())
        return;
    for (const Position &place : places)
        m_markers.append(project(place));

    const auto inSight = [this](QPointF marker) { return boundingRect().contains(toItem(marker)); };
    // Starts at the closest zoom and steps out until all markers fit around the unchanged centre.
    // toItem() reads m_zoom, so each test uses the new scale. At the lowest zoom it stops even if
    // a marker is still outside.
    m_zoom = highestZoom;
    while (m_zoom > lowestZoom && !std::ranges::all_of(m_markers, inSight))
        --m_zoom;
    polish();
    emit changed();
}

void TileMap::updatePolish()
{
    forEachTile([this](QPoint tile, QPointF) {
        const QString key = keyOf(tile);
        if (m_tiles.object(key))
            return;
        // Entered before the request, so that another polish during a drag finds the key and does
        // not ask again.
        m_tiles.insert(key, new QImage);
        // The key is captured by value, so an answer that arrives after a change of zoom is still
        // stored under its own zoom.
        m_service.fetchTile(m_zoom, tile, [this, key](const QImage &image) {
            m_tiles.insert(key, new QImage(image));
            update();
        });
    });
    update();
}

void TileMap::paint(QPainter *painter)
{
    forEachTile([&](QPoint tile, QPointF corner) {
        if (const QImage *image = m_tiles.object(keyOf(tile)))
            painter->drawImage(QRect(corner.toPoint(), QSize(tileSize, tileSize)), *image);
    });

    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(Qt::white, 4));
    painter->setBrush(m_markerColor);
    for (const QPointF &marker : std::as_const(m_markers))
        painter->drawEllipse(toItem(marker), 12, 12);
}

void TileMap::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    polish();
}

void TileMap::mousePressEvent(QMouseEvent *event)
{
    m_lastTouch = event->position();
}

void TileMap::mouseMoveEvent(QMouseEvent *event)
{
    // The centre moves against the finger, so the map follows it: 64 pixels to the right at zoom
    // 3, where the world is 2048 wide, lower x by 0.03125.
    m_centre += (std::exchange(m_lastTouch, event->position()) - event->position()) / worldSize();
    // Only y is bounded, because forEachTile() repeats the columns sideways.
    m_centre.setY(std::clamp(m_centre.y(), 0.0, 1.0));
    polish();
}

QPointF TileMap::toItem(QPointF point) const
{
    return (point - m_centre) * worldSize() + boundingRect().center();
}

void TileMap::forEachTile(const std::function<void(QPoint, QPointF)> &visit) const
{
    const int count = 1 << m_zoom;
    const QPointF origin = toItem({0, 0});
    const int lastRow = std::min(count - 1, qFloor((height() - origin.y()) / tileSize));
    for (int y = std::max(0, qFloor(-origin.y() / tileSize)); y <= lastRow; ++y) {
        // Columns wrap but keep their unwrapped place on screen: at zoom 3, x = -1 visits tile 7,
        // drawn left of tile 0.
        for (int x = qFloor(-origin.x() / tileSize); origin.x() + x * tileSize < width(); ++x)
            visit({(x % count + count) % count, y}, origin + QPointF(x, y) * tileSize);
    }
}

QString TileMap::keyOf(QPoint tile) const
{
    return QStringLiteral("%1/%2/%3").arg(m_zoom).arg(tile.x()).arg(tile.y());
}

double TileMap::worldSize() const
{
    return std::ldexp(tileSize, m_zoom);
}
