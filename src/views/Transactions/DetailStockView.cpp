#include "DetailStockView.h"

#include "Database.h"
#include "DocumentHost.h"
#include "Messages.h"

void DetailStockView::markUnsent()
{
    const auto mark = [this] {
        database().execute("UPDATE Header SET Status = ? WHERE Code = ? AND Type = ?",
                           {DocumentStatus::Unsent, documents()->chosenCode(), documents()->chosenType()});
    };
    if (documents() && tryWrite(tr("تعذّر تغيير حالة المستند."), mark))
        Messages::showSuccess(tr("سيظهر المستند في قائمة الإرسال."));
}

void DetailStockView::activate()
{
    // The list entry screen hid it while the document was being changed.
    if (host())
        host()->setActionBarVisible(true);
    StoredDocument::activate();
}
