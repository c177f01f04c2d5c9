/*
 * Looks the address up in the device row at each call; a missing row, an empty value and a
 * DatabaseError lead to the default instead of a failure.
 */
#include "ServiceAddress.h"

#include "Database.h"
#include "DeviceSettings.h"
#include "Numbers.h"

QString serviceAddress()
{
    try {
        const Row device = deviceInfo(database());
        const QString address = device.isEmpty() ? QString() : valueText(device.value("WSDl"));
        return address.isEmpty() ? defaultServiceAddress : address;
    } catch (const DatabaseError &) {
        return defaultServiceAddress;
    }
}
