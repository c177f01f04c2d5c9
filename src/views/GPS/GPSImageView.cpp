#include "GPSImageView.h"

#include "CustomerHost.h"
#include "Database.h"

void GPSImageView::activate()
{
    const auto *dashboard = hostAs<CustomerHost>();
    if (!dashboard)
        return;
    const QUrl stored(database()
                          .value("SELECT Picture FROM Customers WHERE Code = ? ORDER BY rowid DESC",
                                 {dashboard->customerCode()})
                          .toString());
    // Most customers hold a placeholder text, which is no address.
    m_picture = stored.isRelative() ? QUrl() : stored;
    emit pictureChanged();
}
