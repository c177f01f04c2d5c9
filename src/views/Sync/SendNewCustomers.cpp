/*
 * Lists and uploads the customers still flagged as waiting, provided the device has its settings.
 */
#include "SendNewCustomers.h"

#include "Codes.h"
#include "Database.h"
#include "DeviceSettings.h"

SendNewCustomers::SendNewCustomers() : SendScreen("customers", {"Code", "Name"}) {}

void SendNewCustomers::activate()
{
    // Set before the read, so a failure leaves sending disabled; the base activation then fills
    // the list.
    m_canSend = false;
    tryRead([this] { m_canSend = !deviceInfo(database()).isEmpty(); });
    SendScreen::activate();
}

Rows SendNewCustomers::read() const
{
    return database().rows("SELECT Code, Name FROM Customers WHERE Sync = ? ORDER BY Code",
                           {CustomerSyncFlag::Waiting});
}

Upload SendNewCustomers::build() const
{
    return customersUpload(database());
}
