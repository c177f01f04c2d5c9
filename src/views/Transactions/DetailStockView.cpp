/*
 * Shows one stored document and can mark it unsent again. It reports three outcomes apart: a
 * failed write, a document no longer stored, and success.
 */
#include "DetailStockView.h"

#include "Database.h"
#include "DocumentHost.h"
#include "Documents.h"
#include "Messages.h"

void DetailStockView::markUnsent()
{
    if (!documents())
        return;
    Stored marked = Stored::Gone;
    if (!tryWrite(tr("تعذّر تغيير حالة المستند."), [&] {
            // The leading colons call the free function; without them the name would mean this
            // method.
            marked = ::markUnsent(database(), documents()->chosenType(), documents()->chosenCode());
        }))
        return;
    if (marked == Stored::Gone)
        Messages::showFailure(tr("لم يعد هذا المستند محفوظاً على الجهاز."));
    else
        Messages::showSuccess(tr("سيظهر المستند في قائمة الإرسال."));
}

void DetailStockView::activate()
{
    // The list entry screen hid it while the document was being changed.
    if (host())
        host()->setActionBarVisible(true);
    // The base class does the rest of the activation.
    StoredDocument::activate();
}
