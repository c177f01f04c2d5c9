/*
 * Names the open document by its type; a type not tested for here gets the last name.
 */
#include "EntryExits.h"

QString EntryExits::documentName() const
{
    const QString &type = Order::Ord.Hdr.Type;
    if (type == DocumentType::Return)
        return tr("مرتجع");
    if (type == DocumentType::Count)
        return tr("تعداد");
    return type == DocumentType::Invoice ? tr("فاتورة") : tr("طلبية");
}
