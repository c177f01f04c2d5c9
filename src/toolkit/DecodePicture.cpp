/*
 * Turns a stored value, either a picture's bytes or the address of its file, into an image.
 */
#include "DecodePicture.h"

#include <QBuffer>
#include <QImageReader>
#include <QUrl>

QImage decodePicture(const QVariant &stored, QSize room)
{
    // Declared before the reader, which holds a pointer to it and so has to be destroyed first.
    QBuffer bytes;
    QImageReader reader;
    if (stored.typeId() == QMetaType::QByteArray) {
        bytes.setData(stored.toByteArray());
        reader.setDevice(&bytes);
    } else if (const QString address = stored.toString(); !address.isEmpty()) {
        reader.setFileName(QUrl(address).isLocalFile() ? QUrl(address).toLocalFile() : address);
    } else {
        return {};
    }
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    // A 4000x3000 picture with a room of 800x800 is decoded at 800x600. An empty room leaves the
    // size alone.
    if (!room.isEmpty() && (full.width() > room.width() || full.height() > room.height()))
        reader.setScaledSize(full.scaled(room, Qt::KeepAspectRatio));
    return reader.read();
}
