#include "GPSImageView.h"

#include "CustomerHost.h"
#include "CustomerRows.h"
#include "Database.h"

void GPSImageView::activate()
{
    const auto *dashboard = hostAs<CustomerHost>();
    if (!dashboard)
        return;
    const QUrl stored(customerRow(database(), dashboard->customerCode()).text("Picture"));
    // Most customers hold a placeholder text, which is no address.
    m_picture = stored.isRelative() ? QUrl() : stored;
    emit pictureChanged();
}
