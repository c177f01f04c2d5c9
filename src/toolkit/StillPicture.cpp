/*
 * Decodes a picture when its source changes, and paints it centred at the largest size that fits.
 */
#include "StillPicture.h"

#include "DecodePicture.h"

#include <QPainter>

namespace {

constexpr QSize largestKept(1280, 1280);

} // namespace

void StillPicture::setSource(const QVariant &source)
{
    if (m_source == source)
        return;
    m_source = source;
    m_image = decodePicture(source, largestKept);
    update();
    // Also announces isBlank, so the image must be decoded by now.
    emit sourceChanged();
}

void StillPicture::paint(QPainter *painter)
{
    // A 400 x 200 picture in a 100 x 100 item becomes 100 x 50, 25 from the top.
    QRectF place({}, QSizeF(m_image.size()).scaled(size(), Qt::KeepAspectRatio));
    place.moveCenter(boundingRect().center());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(place, m_image);
}
