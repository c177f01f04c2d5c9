#include "StillPicture.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace {

constexpr QSize largestKept(1280, 1280);

QImage readPicture(const QVariant &source)
{
    QBuffer bytes;
    QImageReader reader;
    if (source.typeId() == QMetaType::QByteArray) {
        bytes.setData(source.toByteArray());
        reader.setDevice(&bytes);
    } else if (const QUrl address(source.toString()); address.isLocalFile()) {
        reader.setFileName(address.toLocalFile());
    } else {
        return {};
    }
    reader.setAutoTransform(true);
    if (const QSize size = reader.size(); size.boundedTo(largestKept) != size)
        reader.setScaledSize(size.scaled(largestKept, Qt::KeepAspectRatio));
    return reader.read();
}

} // namespace

void StillPicture::setSource(const QVariant &source)
{
    if (m_source == source)
        return;
    m_source = source;
    m_image = readPicture(source);
    update();
    emit sourceChanged();
}

void StillPicture::paint(QPainter *painter)
{
    QRectF place({}, QSizeF(m_image.size()).scaled(size(), Qt::KeepAspectRatio));
    place.moveCenter(boundingRect().center());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(place, m_image);
}
