// An item's picture, shown large. PicturePopup and AlbumPopup draw it.
#pragma once

#include "Callout.h"
#include "Row.h"

class PictureZoom : public Callout {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its screen")
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString picture MEMBER m_picture NOTIFY changed)
    Q_PROPERTY(bool isEnlarged MEMBER m_enlarged NOTIFY changed)
public:
    using Callout::Callout;

    QString name() const { return m_item.text("ItemName"); }

    void show(const Row &item);
    /// Fills the screen, with the item's last album picture if it has one.
    Q_INVOKABLE void enlarge();

signals:
    void changed();

private:
    Row m_item;
    QString m_picture;
    bool m_enlarged = false;
};

/// The address of the picture of a row that carries ItemRow.
QVariant itemPicture(const Row &item);
