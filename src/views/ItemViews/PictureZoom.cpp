/*
 * Holds the picture pop-up of one item: show() opens it with the item's own picture, and enlarge()
 * turns to the album picture with the highest rowid.
 */
#include "PictureZoom.h"

#include "Database.h"
#include "PictureProvider.h"

QVariant itemPicture(const Row &item)
{
    // A blank row, drawn ahead, is no item's.
    if (item.isNull("ItemRow"))
        return QString();
    return PictureProvider::address(PictureProvider::ItemPicture, item.value("ItemRow"));
}

void PictureZoom::show(const Row &item)
{
    m_item = item;
    m_picture = itemPicture(item).toString();
    m_enlarged = false;
    emit changed();
    open();
}

void PictureZoom::enlarge()
{
    m_enlarged = true;
    try {
        const QVariant last = database().value("SELECT max(rowid) FROM ItemImages WHERE ItemCode = ?",
                                               {m_item.value("ItemCode")});
        // max() gives one row even when nothing matches, so a null value means that the item has
        // no album picture.
        if (!last.isNull())
            m_picture = PictureProvider::address(PictureProvider::AlbumPicture, last);
    } catch (const DatabaseError &) {
        // The item's own picture stays.
    }
    emit changed();
}
