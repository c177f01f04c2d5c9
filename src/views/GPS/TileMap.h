// A street map of square tiles with markers, which a finger drags.
#pragma once

#include "MapService.h"

#include <QCache>
#include <QQuickPaintedItem>

/// Lives as long as its pane is shown, so every showing starts afresh and leaving abandons its requests.
class TileMap : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double latitude MEMBER m_latitude REQUIRED)
    Q_PROPERTY(double longitude MEMBER m_longitude REQUIRED)
    Q_PROPERTY(QColor markerColor MEMBER m_markerColor)
    Q_PROPERTY(int zoom MEMBER m_zoom NOTIFY changed)
    Q_PROPERTY(int markerCount READ markerCount NOTIFY changed)
public:
    explicit TileMap(QQuickItem *parent = nullptr);

    int markerCount() const { return static_cast<int>(m_markers.size()); }

    void paint(QPainter *painter) override;

signals:
    void changed();

protected:
    void componentComplete() override;
    void updatePolish() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void showPlaces(const QList<Position> &places);
    /// Where a point of the world, in the unit square, is drawn.
    QPointF toItem(QPointF point) const;
    /// Calls `visit` with each tile in sight and the place where it is drawn.
    void forEachTile(const std::function<void(QPoint tile, QPointF corner)> &visit) const;
    QString keyOf(QPoint tile) const;
    double worldSize() const;

    double m_latitude = 0;
    double m_longitude = 0;
    QColor m_markerColor;
    int m_zoom = 3;
    QPointF m_centre;
    QPointF m_lastTouch;
    QList<QPointF> m_markers;
    /// A null image is a tile that has been asked for.
    QCache<QString, QImage> m_tiles{128};
    MapService m_service;
};
