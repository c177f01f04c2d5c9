/*
 * Serves stored pictures to QML under an address made of kind, key and table revision.
 * requestImage() looks the whole address and the wanted size up in a cache and, on a miss, has
 * storedValue() read the bytes, then decodes them. As the revision is part of the cache key, a
 * changed table leads to new entries, and the old ones fall out as the cache fills.
 */
#include "PictureProvider.h"

#include "Database.h"
#include "DecodePicture.h"

#include <array>

namespace {

constexpr qsizetype cacheBytes = 24 * 1024 * 1024;

struct Source {
    const char *table;
    const char *column;
    const char *key;
};

/// By PictureProvider::Kind.
constexpr std::array<Source, 4> sources{{
    {"Item", "Picture", "rowid"},
    {"ItemImages", "Pic", "rowid"},
    {"OfferHeader", "Pic", "rowid"},
    {"Manifacturer", "Logo", "Code"},
}};

} // namespace

PictureProvider::PictureProvider(QString databasePath)
    : QQuickImageProvider(Image, ForceAsynchronousImageLoading), m_databasePath(std::move(databasePath)),
      m_imageCache(cacheBytes)
{
}

QString PictureProvider::address(Kind kind, const QVariant &key)
{
    try {
        return QStringLiteral("image://%1/%2/%3/%4")
            .arg(name)
            .arg(kind)
            .arg(key.toLongLong())
            .arg(database().revision({sources[kind].table}));
    } catch (const DatabaseError &) {
        return {};
    }
}

QImage PictureProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const QString key =
        QStringLiteral("%1/%2x%3").arg(id).arg(requestedSize.width()).arg(requestedSize.height());
    // Held through the query and the decoding as well, so concurrent requests wait for each other.
    const QMutexLocker lock(&m_mutex);

    QImage image;
    // Copied under the lock, since a later insert may delete the cached object.
    if (const QImage *cached = m_imageCache.object(key))
        image = *cached;
    else if (image = decodePicture(storedValue(id), requestedSize); !image.isNull())
        m_imageCache.insert(key, new QImage(image), image.sizeInBytes());

    if (image.isNull()) {
        image = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    *size = image.size();
    return image;
}

QVariant PictureProvider::storedValue(const QString &id) const
{
    const size_t kind = id.section(u'/', 0, 0).toUInt();
    // The kind is read from the address text, so it is checked before it serves as an index: 4
    // yields nothing.
    if (kind >= sources.size())
        return {};
    const auto &[table, column, key] = sources[kind];
    try {
        return Database(m_databasePath, Database::ReadOnly)
            .value(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(column, table, key),
                   {id.section(u'/', 1, 1).toLongLong()});
    } catch (const DatabaseError &) {
        return {};
    }
}
