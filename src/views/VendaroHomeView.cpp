/*
 * Runs the home menu and prepares the item lists in the background while it is shown. initialize()
 * puts the login screen on top when nobody is logged in. activate() starts the idle timer, reads
 * the address, the device code and the notes picture again, and emits refreshed once for all
 * three.
 */
#include "VendaroHomeView.h"

#include "Assortment.h"
#include "BuildSettings.h"
#include "Connection.h"
#include "Database.h"
#include "DeviceSettings.h"
#include "ItemFilters.h"
#include "LocalizedStrings.h"
#include "LogIn.h"
#include "Numbers.h"
#include "Screen.h"
#include "ServiceAddress.h"

namespace {

constexpr auto withNotes = "assets/Note2(2).png";
constexpr auto withoutNotes = "assets/Note1(1).png";

} // namespace

VendaroHomeView::VendaroHomeView() : m_notesPicture(withoutNotes)
{
    // The timer keeps its default interval of 0, so each step runs when the event loop has no
    // events left to process. Filters are counted only when no list remains to prepare. Since more
    // starts as false, a failed read stops the timer instead of repeating, and the next activation
    // tries again.
    m_idle.callOnTimeout(this, [this] {
        bool more = false;
        tryRead([&] {
            more = prepareEntryLists(database());
            if (!more)
                keepItemFiltersCounted(database());
        });
        if (!more)
            m_idle.stop();
    });
}

QString VendaroHomeView::server() const
{
    QString address = m_address;
    for (const QString part : {BuildSettings::firstHostPrefix, BuildSettings::secondHostPrefix, "http",
                               "HTTP", "://", "/", "localhost", "Localhost", "/Service.asmx?WSDL"}) {
        if (const qsizetype at = address.indexOf(part); at >= 0)
            address.remove(at, part.size());
    }
    return address;
}

void VendaroHomeView::open(const QString &screen)
{
    ScreenData record;
    // Only this screen gets a record with a URL; the others are pushed with an empty one. Without
    // a device row the URL stays empty as well.
    if (screen == Screen::SendAll.name) {
        tryRead([&] {
            if (const Row device = deviceInfo(database()); !device.isEmpty())
                record.URL = valueText(device.value("WSDl"));
        });
    }
    push({qPrintable(screen)}, record);
}

void VendaroHomeView::initialize()
{
    if (!Connection::StaticLoged)
        push(ScreenId::of<LogIn>());
}

void VendaroHomeView::activate()
{
    m_idle.start();
    LocalizedStrings::useArabic();
    // Read again each time: the first home screen is made before the start screen, and outlives new settings.
    m_address = serviceAddress();
    // The device code and the notes picture are read separately, so a failure in one leaves its
    // former value and does not keep the other from being read.
    tryRead([this] {
        if (const Row device = deviceInfo(database()); !device.isEmpty())
            m_device = device.text("ID");
    });
    tryRead([this] {
        const bool hasNotes = database().value("SELECT EXISTS (SELECT 1 FROM MyCustomerNotes)").toBool();
        m_notesPicture = hasNotes ? withNotes : withoutNotes;
    });
    emit refreshed();
}
