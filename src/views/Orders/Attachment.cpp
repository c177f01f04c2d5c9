/*
 * Holds the address of the last photograph and stores it on request as a CustomerImages row of the
 * visited customer.
 */
#include "Attachment.h"

#include "CustomerHost.h"
#include "Database.h"
#include "Messages.h"

Attachment::Attachment()
{
    connect(&m_viewfinder, &Viewfinder::taken, this, &Attachment::show);
}

void Attachment::save()
{
    if (m_picture.isEmpty())
        return Messages::showFailure(tr("لا صورة لتُحفظ. افتح الكاميرا وصوّر أولاً."));
    const auto *dashboard = hostAs<CustomerHost>();
    // The row needs a customer's code, which only the surrounding dashboard can give.
    if (!dashboard) {
        Messages::showFailure(tr("لم تُحفظ الصورة: صوّر من داخل زيارة الزبون."));
        return;
    }
    const auto keep = [&] { database().insert("CustomerImages", {dashboard->customerCode(), m_picture, 0}); };
    if (tryWrite(tr("تعذّر حفظ الصورة."), keep)) {
        // Cleared only after a successful write, so a failed one can be tried again.
        clear();
        Messages::showSuccess(tr("حُفظت الصورة."));
    }
}

void Attachment::show(const QUrl &file)
{
    m_picture = file.toString();
    emit pictureChanged();
}
