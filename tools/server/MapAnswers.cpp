/*
 * Answers map requests without a map service: it draws a tile from its coordinates and returns a
 * queried position as the one place found.
 */
#include "MapAnswers.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRandomGenerator>

QByteArray mapTile(int x, int y)
{
    constexpr int size = 256;
    constexpr int block = 64;
    QImage tile(size, size, QImage::Format_RGB32);
    tile.fill(Qt::white);

    QPainter painter(&tile);
    // The seed depends on the coordinates alone, so a tile looks the same at each request. Tile 2,
    // 3 has the seed 65.
    QRandomGenerator random(static_cast<quint32>(x) * 31 + static_cast<quint32>(y));
    for (int top = 0; top < size; top += block) {
        // Squares of 56 pixels in a grid of 64 leave gaps of 8. About one in seven is green.
        for (int left = 0; left < size; left += block)
            painter.fillRect(left + 4, top + 4, block - 8, block - 8,
                             QColor(random.bounded(7) ? 0xE9E5DC : 0xCDE5C4));
    }
    painter.fillRect(0, 0, size, 8, QColor(0xFBE3A6));
    painter.fillRect(0, 0, 8, size, QColor(0xFBE3A6));
    painter.end();

    QBuffer png;
    tile.save(&png, "PNG");
    return png.data();
}

QByteArray mapPlaces(const QString &query)
{
    const QJsonObject place{{"lat", query.section(',', 0, 0)}, {"lon", query.section(',', 1)}};
    return QJsonDocument(QJsonArray{place}).toJson();
}
