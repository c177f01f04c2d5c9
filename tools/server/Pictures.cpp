/*
 * Draws packs and logos with QPainter and returns them as PNG bytes. Both kinds of picture pass a
 * painting function to draw(), which sets up a white canvas with a centred origin and encodes the
 * result. A pack's shape comes from outlineOf(), and the same colouring steps then serve for the
 * different shapes.
 */
#include "Pictures.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace {

constexpr int side = 240;

/// The drawing has its origin in the middle and reaches 100 each way.
QByteArray draw(const std::function<void(QPainter &)> &paint)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The canvas reaches 120 each way, which leaves 20 around a drawing of 100.
    painter.translate(side / 2.0, side / 2.0);
    paint(painter);
    // The painter must let go of the image before it is encoded.
    painter.end();

    QBuffer png;
    image.save(&png, "PNG");
    return png.data();
}

struct Outline {
    QPainterPath body;
    QRectF lid;
};

Outline outlineOf(Pack pack)
{
    QPainterPath body;
    switch (pack) {
    case Pack::Bottle:
        body.addRoundedRect(QRectF(-40, -52, 80, 152), 24, 24);
        body.addRect(-15, -84, 30, 50);
        // The neck reaches down to -34 and the body begins at -52. Under the default odd-even rule
        // this overlap would be a hole.
        body.setFillRule(Qt::WindingFill);
        return {body, {-19, -100, 38, 20}};
    case Pack::Can:
        body.addRoundedRect(QRectF(-54, -62, 108, 162), 10, 10);
        return {body, {-57, -70, 114, 14}};
    case Pack::Box:
        body.addRoundedRect(QRectF(-72, -80, 144, 180), 4, 4);
        return {body, {-72, -88, 144, 22}};
    case Pack::Bag:
        body.addPolygon(QList<QPointF>{{-58, -80}, {58, -80}, {76, 70}, {66, 100}, {-66, 100}, {-76, 70}});
        return {body, {-62, -90, 124, 14}};
    case Pack::Jar:
        body.addRoundedRect(QRectF(-64, -46, 128, 146), 30, 30);
        return {body, {-50, -68, 100, 26}};
    }
    Q_UNREACHABLE();
}

} // namespace

QByteArray packPicture(Pack pack, int hue, int size)
{
    return draw([=](QPainter &painter) {
        // The remainder keeps a large hue within the colour circle: 725 becomes 5. The hue must
        // not be negative.
        const QColor colour = QColor::fromHsv(hue % 360, 170, 215);
        const Outline outline = outlineOf(pack);
        const QRectF bounds = outline.body.boundingRect();
        // Sizes 0, 1 and 2 give the factors 0.8, 0.92 and 1.04. Even the largest keeps the shadow,
        // which ends at 108, inside the canvas at about 112.
        painter.scale(0.8 + 0.12 * size, 0.8 + 0.12 * size);

        painter.setBrush(QColor(0, 0, 0, 28));
        painter.drawEllipse(QPointF(0, 101), bounds.width() * 0.6, 7);
        painter.fillPath(outline.body, colour);
        painter.setBrush(colour.darker(170));
        painter.drawRoundedRect(outline.lid, 4, 4);

        // From here on painting stays within the body, so the label may be wider than the pack.
        // The shadow and lid lie partly outside and have to come first.
        painter.setClipPath(outline.body);
        painter.fillRect(QRectF(-100, -8, 200, 76), QColor(255, 250, 238));
        painter.fillRect(QRectF(bounds.left() + 10, -100, 9, 200), QColor(255, 255, 255, 70));
        // Still uses the lid's dark brush, as fillRect() with a colour leaves the brush alone.
        painter.drawEllipse(QPointF(0, 20), 17, 17);
        painter.setBrush(colour);
        painter.drawRoundedRect(QRectF(-24, 46, 48, 7), 3, 3);
    });
}

QByteArray logoPicture(int hue, int points)
{
    return draw([=](QPainter &painter) {
        painter.setBrush(QColor::fromHsv(hue % 360, 190, 160));
        painter.drawEllipse(QPointF(), 104, 104);
        painter.setBrush(Qt::white);
        // The rotations add up: with 6 points, each petal is turned 60 degrees from the last. With
        // 0 points the loop does not run, and nothing is divided by zero.
        for (int petal = 0; petal < points; ++petal) {
            painter.drawEllipse(QPointF(0, -46), 17, 32);
            painter.rotate(360.0 / points);
        }
    });
}
