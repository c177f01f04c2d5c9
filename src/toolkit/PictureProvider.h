// Reads and scales the stored pictures of the tiles that are drawn. StoredPicture shows them.
#pragma once

#include <QCache>
#include <QMutex>
#include <QQuickImageProvider>

/// Works off the user-interface thread, on a connection of its own.
class PictureProvider : public QQuickImageProvider {
public:
    static constexpr const char *name = "pictures";

    /// A manufacturer's key is its code; every other key is the row's rowid.
    enum Kind { ItemPicture, AlbumPicture, OfferPicture, ManufacturerLogo };

    explicit PictureProvider(QString databasePath);

    /// The address changes with the table, so no cache shows a picture that has been replaced.
    static QString address(Kind kind, const QVariant &key);

    /// A picture that is missing or broken is a single clear pixel.
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    QVariant storedValue(const QString &id) const;

    const QString m_databasePath;
    QMutex m_mutex;
    QCache<QString, QImage> m_imageCache;
};
